#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/common/Status.h"

class QByteArray;
class QPagedPaintDevice;

namespace ravo {

class CDataTree;
class CTranslationModule;
class PdfPictures;
struct FilledLayout;

/// Puts a data tree on A4 pages by a layout file; docs/printing.md describes those. Each page has a head with
/// the title and the current project's name, and a page number. Printing needs a running Qt application.
class CPrintEngine {
 public:
  explicit CPrintEngine(const CTranslationModule& translation) : translation_(translation) {}
  static std::unique_ptr<CPrintEngine> newInstance(const CTranslationModule& translation) {
    return std::make_unique<CPrintEngine>(translation);
  }

  /// False when the file cannot be read or is no layout; the engine then has none, and that is its fault.
  bool SetMaskFilePath(std::string_view path);
  /// Why the item that this engine prints could not be prepared or filled whole: its layout cannot be read,
  /// or a picture of it could not be written. Success when it was, or when it just has nothing to print.
  const Status& fault() const { return fault_; }
  /// The first fault since the last `forgetFault` stays.
  void reportFault(Status fault) {
    if (fault_) fault_ = std::move(fault);
  }
  void forgetFault() { fault_ = {}; }
  /// The tree is read each time the engine prints, so it may be filled after this call.
  void SetDataPtr(const CDataTree* data) { data_ = data; }
  const CDataTree* GetDataPtr() const { return data_; }

  /// Gives a printer the paper that the layout and its data ask for.
  void setUpPaper(QPagedPaintDevice& device) const;
  /// Prints the pages of the device's range, scaled to its paper.
  Status print(QPagedPaintDevice& device) const;
  Status writePdf(std::string_view path) const;
  /// The PDF file that `writePdf` writes.
  Status makePdf(std::string& content) const;

 private:
  Status print(QPagedPaintDevice& device, PdfPictures* pdf) const;
  /// The PDF as Qt paints it; with `pictures`, each picture file is a stand-in to be replaced by its own
  /// bytes.
  Status paintPdf(QByteArray& pdf, PdfPictures* pictures) const;
  /// Nothing without a layout or data.
  std::optional<FilledLayout> fill() const;

  const CTranslationModule& translation_;
  std::string layout_;
  const CDataTree* data_ = nullptr;
  Status fault_;
};

}  // namespace ravo
