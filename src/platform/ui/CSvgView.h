#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/HostPage.h"
#include "platform/ui/SvgDocument.h"

namespace ravo {

/// A page that shows an SVG file, scrolls it and reports the clicks on its links. Positions are pixels of the
/// document unless they say otherwise.
class CSvgView : public HostPage {
 public:
  ~CSvgView() override;

  /// Reads the file anew, at once; a notice stands in for one that cannot be read. OnDocumentComplete()
  /// follows from the event loop, once for all navigations until then.
  void Navigate(std::string_view path);
  const SvgDocument& document() const { return document_; }

  // Change the document in place; false when no element has the id.
  bool setStroke(std::string_view id, std::string_view color);
  bool setText(std::string_view id, std::string_view text);

  /// The room that a document without scroll bars has. Never empty.
  CSize GetViewSize() const;
  CPoint GetScrollPosition() const;
  /// Goes as far as the document reaches.
  void ScrollTo(CPoint position);
  CPoint DocumentToScreen(CPoint point) const;
  CPoint ScreenToDocument(CPoint point) const;

  /// Queues a left click on whatever the view's window shows at the screen point.
  void PostClick(CPoint at);

 protected:
  CSvgView();

  virtual void OnDocumentComplete() {}

  // The user's actions. Each may open modal windows and navigate.

  /// `anchor` is what follows the "#" of the link, as it is written.
  virtual void OnLinkClicked(const std::string& /*anchor*/) {}
  /// `at` is a screen point.
  virtual void OnContextMenu(CPoint /*at*/) {}
  /// Ctrl with plus, minus or the wheel. The view itself never zooms.
  virtual void OnZoomGesture() {}

  bool PreTranslateMessage(const KeyEvent& event) override;

 private:
  class Canvas;

  SvgDocument document_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace ravo
