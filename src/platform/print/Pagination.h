#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "platform/print/Layout.h"

class QPainter;
class QPointF;
class QTextDocument;

namespace ravo {

class PdfPictures;

QFont printFont();
/// Whether the layout is turnable, and its first picture band so wide that it comes out larger that way.
bool wantsLandscape(const FilledLayout& layout);

/// What the pictures of a text are read for: only their size, the preview, a printer, or a PDF that takes
/// them as their files hold them.
enum class PictureUse { Measure, Preview, Print, Pdf };

/// Distributes the bands of a layout over pages. It keeps their places and the texts of the bands without
/// pictures, and sets the others again for painting: the pictures of a large project would not fit in memory
/// together.
class Pagination {
 public:
  Pagination(FilledLayout layout, QSizeF body);
  ~Pagination();
  Pagination(const Pagination&) = delete;
  Pagination& operator=(const Pagination&) = delete;

  /// At least 1.
  int count() const { return static_cast<int>(pages_.size()); }
  const QString& title() const { return title_; }
  /// With `pdf`, pictures that a PDF can take as they are go there, and the page has stand-ins for them.
  void paint(QPainter& painter, int page, QPointF origin, PdfPictures* pdf = nullptr) const;

 private:
  struct Place {
    std::size_t band = 0;
    double top = 0.0;
    double height = 0.0;
    /// Which piece of a band that runs over several pages; -1 for a whole band.
    int slice = -1;
  };

  std::unique_ptr<QTextDocument> setText(std::size_t band, double pictureHeight, PictureUse use,
                                         PdfPictures* pdf = nullptr) const;
  double roomLeft() const;
  void add(std::size_t band);
  void put(std::size_t band, double height, int slice = -1);
  void putInSlices(std::size_t band);
  void putPicture(std::size_t band);
  void turnPageUnlessItHolds(double height);
  void turnPage();

  FilledLayout layout_;
  QSizeF body_;
  QString title_;
  std::vector<double> heights_;
  /// For each band without pictures its text as measured; painting a piece of a long band sets its page size.
  std::vector<std::unique_ptr<QTextDocument>> texts_;
  std::vector<std::vector<Place>> pages_;
  /// The page band and the head that a further page begins with.
  std::vector<std::size_t> repeated_;
};

}  // namespace ravo
