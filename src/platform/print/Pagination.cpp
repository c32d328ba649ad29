#include "platform/print/Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

#include "platform/common/Files.h"
#include "platform/print/PdfPictures.h"
#include "platform/print/PrintResolution.h"
#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

constexpr int kFontPixels = 13;
/// Stands for a picture in rich text.
constexpr QChar kPictureMark = QChar::ObjectReplacementCharacter;
/// The share of the body that a picture, or a piece of a long band, gets at least.
constexpr double kSmallestShare = 0.4;

/// What all layouts share. Paragraphs keep the leading blanks of their values.
constexpr const char* kStyle = R"(
  p { white-space: pre-wrap; margin: 0 }
  p.zone { font-size: 19px; font-weight: bold }
  p.side { font-size: 16px; font-weight: bold }
  p.hanging { margin-left: 22px; text-indent: -22px }
  p.setting { font-size: 17px; font-weight: bold }
  table { border-collapse: collapse }
  td { padding: 4px 6px }
  td.heading { padding: 10px 0 6px 0 }
  td.column { background-color: #333333; color: white; font-weight: bold }
  td.group { background-color: #e2e2e2; font-weight: bold }
  td.row { border-bottom: 1px solid #b0b0b0; vertical-align: middle }
)";

QString picturePath(const QTextImageFormat& format) {
  return format.name().isEmpty() ? QString() : toQt(nativePath(fromQt(format.name())));
}

/// The preview keeps the pictures of all pages, and drops thin lines when it has to shrink one by much.
QImage previewPicture(const QImage& picture, QSizeF size) {
  constexpr double kDetail = 1.5;
  return picture.scaled((kDetail * size).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A picture with more than twice the pixels that the print resolution asks for at its place, such as 600 to
/// the inch, is scaled down to that resolution: the printer would not show them, and they cost time.
constexpr double kMostPixelsForPrint = 2.0;

bool hasTooManyPixels(QSize picture, QSizeF size) {
  const QSizeF most = kMostPixelsForPrint * kPrintPixelsPerLayoutPixel * size;
  return picture.width() > most.width() || picture.height() > most.height();
}

/// The picture to paint for print: the file's, or that scaled to the print resolution.
QImage printPicture(const QString& path, QSizeF size) {
  QImage picture(path);
  if (picture.isNull() || !hasTooManyPixels(picture.size(), size)) return picture;
  const QSize wanted = (kPrintPixelsPerLayoutPixel * size).toSize().expandedTo({2, 1});
  return picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Gives each picture the largest size that its box allows, and takes out those that cannot be read. The box
/// is the picture's width and height in the layout, else `box`. Only painting reads the pictures themselves.
void fitPictures(QTextDocument& text, QSizeF box, PictureUse use, PdfPictures* pdf) {
  int count = 0;
  for (QTextCursor cursor = text.find(kPictureMark); !cursor.isNull();
       cursor = text.find(kPictureMark, cursor)) {
    QTextImageFormat format = cursor.charFormat().toImageFormat();
    if (!format.isValid()) continue;
    const QString path = picturePath(format);
    const QSize pixels = pictureFileSize(path);
    if (pixels.isEmpty()) {
      cursor.removeSelectedText();
      continue;
    }
    const QSizeF limit = format.width() > 0 ? QSizeF(format.width(), format.height()) : box;
    const QSizeF size = QSizeF(pixels).scaled(limit, Qt::KeepAspectRatio);
    format.setWidth(std::floor(size.width()));
    format.setHeight(std::floor(size.height()));
    // Qt would read the path as a URL, in which "#" and "%" mean something else.
    format.setName(QString("picture:%1").arg(++count));
    cursor.setCharFormat(format);
    if (use == PictureUse::Measure) continue;

    QImage picture;
    if (use == PictureUse::Pdf && !hasTooManyPixels(pixels, size)) picture = pdf->standIn(path);
    if (picture.isNull()) {
      picture = use == PictureUse::Preview ? QImage(path) : printPicture(path, size);
      // One as narrow as a stand-in would pass for one.
      if (use == PictureUse::Pdf && picture.width() == PdfPictures::kStandInWidth)
        picture = picture.scaled(2 * PdfPictures::kStandInWidth, picture.height());
    }
    if (picture.isNull()) {
      cursor.removeSelectedText();
      continue;
    }
    text.addResource(QTextDocument::ImageResource, format.name(),
                     use == PictureUse::Preview ? previewPicture(picture, size) : picture);
  }
}

}  // namespace

QFont printFont() {
  QFont font(QStringList{"Arial", "Liberation Sans"});
  font.setPixelSize(kFontPixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

bool wantsLandscape(const FilledLayout& layout) {
  constexpr double kWide = 1.5;
  if (!layout.turnable) return false;
  for (const Band& band : layout.bands) {
    if (band.kind != Band::Kind::Picture) continue;
    QTextDocument text;
    text.setHtml(toQt(band.html));
    const QSize picture = pictureFileSize(picturePath(text.find(kPictureMark).charFormat().toImageFormat()));
    if (!picture.isEmpty()) return picture.width() > kWide * picture.height();
  }
  return false;
}

Pagination::Pagination(FilledLayout layout, QSizeF body)
    : layout_(std::move(layout)), body_(body), pages_(1) {
  QTextDocument preamble;
  preamble.setHtml(toQt(layout_.preamble));
  title_ = preamble.metaInformation(QTextDocument::DocumentTitle);

  const double smallestPicture = kSmallestShare * body_.height();
  texts_.resize(layout_.bands.size());
  for (std::size_t band = 0; band < layout_.bands.size(); ++band) {
    if (layout_.bands[band].kind == Band::Kind::Picture) {
      heights_.push_back(smallestPicture);
      continue;
    }
    std::unique_ptr<QTextDocument> text = setText(band, smallestPicture, PictureUse::Measure);
    heights_.push_back(text->size().height());
    if (text->find(kPictureMark).isNull()) texts_[band] = std::move(text);
  }
  for (std::size_t band = 0; band < layout_.bands.size(); ++band) add(band);
}

Pagination::~Pagination() = default;

void Pagination::paint(QPainter& painter, int page, QPointF origin, PdfPictures* pdf) const {
  const bool preview = painter.paintEngine()->type() == QPaintEngine::Picture;
  const PictureUse use = preview ? PictureUse::Preview : pdf ? PictureUse::Pdf : PictureUse::Print;
  for (const Place& place : pages_[static_cast<std::size_t>(page)]) {
    const bool isPicture = layout_.bands[place.band].kind == Band::Kind::Picture;
    std::unique_ptr<QTextDocument> withPictures;
    QTextDocument* text = texts_[place.band].get();
    if (!text) {
      withPictures =
          setText(place.band, isPicture ? place.height : kSmallestShare * body_.height(), use, pdf);
      text = withPictures.get();
    }

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(origin + QPointF(0, place.top));
    if (place.slice >= 0) {
      text->setPageSize({body_.width(), place.height});
      context.clip = {0, place.slice * place.height, body_.width(), place.height};
      painter.translate(-context.clip.topLeft());
      painter.setClipRect(context.clip);
    }
    text->documentLayout()->draw(&painter, context);
    painter.restore();
  }
}

std::unique_ptr<QTextDocument> Pagination::setText(std::size_t band, double pictureHeight, PictureUse use,
                                                   PdfPictures* pdf) const {
  auto text = std::make_unique<QTextDocument>();
  text->setUndoRedoEnabled(false);
  text->setUseDesignMetrics(true);
  text->setDocumentMargin(0);
  text->setDefaultFont(printFont());
  text->setDefaultStyleSheet(kStyle);
  text->setHtml(toQt(layout_.preamble + layout_.bands[band].html));
  fitPictures(*text, {body_.width(), pictureHeight}, use, pdf);
  text->setTextWidth(body_.width());
  return text;
}

double Pagination::roomLeft() const {
  const std::vector<Place>& page = pages_.back();
  return body_.height() - (page.empty() ? 0.0 : page.back().top + page.back().height);
}

void Pagination::add(std::size_t band) {
  const double height = heights_[band];
  switch (layout_.bands[band].kind) {
    case Band::Kind::Page:
      repeated_ = {band};
      if (!pages_.back().empty()) pages_.emplace_back();
      return put(band, height);
    case Band::Kind::Head: {
      std::erase_if(repeated_, [&](std::size_t old) { return layout_.bands[old].kind == Band::Kind::Head; });
      const bool hasRows = band + 1 < heights_.size() && layout_.bands[band + 1].kind == Band::Kind::Body;
      turnPageUnlessItHolds(height + (hasRows ? heights_[band + 1] : 0.0));
      repeated_.push_back(band);
      return put(band, height);
    }
    case Band::Kind::Picture: turnPageUnlessItHolds(height); return putPicture(band);
    case Band::Kind::Body:
      turnPageUnlessItHolds(height);
      return height <= roomLeft() ? put(band, height) : putInSlices(band);
  }
}

void Pagination::put(std::size_t band, double height, int slice) {
  pages_.back().push_back({band, body_.height() - roomLeft(), height, slice});
}

void Pagination::putInSlices(std::size_t band) {
  const double height = std::floor(std::max(roomLeft(), kSmallestShare * body_.height()));
  const auto text = setText(band, kSmallestShare * body_.height(), PictureUse::Measure);
  text->setPageSize({body_.width(), height});
  for (int slice = 0; slice < text->pageCount(); ++slice) {
    if (slice > 0) turnPage();
    put(band, height, slice);
  }
}

void Pagination::putPicture(std::size_t band) {
  double below = 0.0;
  for (std::size_t next = band + 1; next < heights_.size(); ++next) {
    if (layout_.bands[next].kind == Band::Kind::Page) break;
    below += heights_[next];
  }
  // What would leave the picture too little goes to the next page.
  const double shared = std::floor(roomLeft() - below);
  put(band, shared >= heights_[band] ? shared : roomLeft());
}

void Pagination::turnPageUnlessItHolds(double height) {
  const bool hasContent = pages_.back().size() > repeated_.size();
  if (hasContent && height > roomLeft()) turnPage();
}

void Pagination::turnPage() {
  pages_.emplace_back();
  for (const std::size_t band : repeated_) put(band, heights_[band]);
}

}  // namespace ravo
