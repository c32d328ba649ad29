/*
 * Loads an SVG drawing into a DOM, lets single elements be recoloured or reworded by id, and
 * paints it, saves it as a picture or finds the link at a point. `load` flattens the markup and
 * indexes its ids; the indexed elements share their nodes with the stored document, so an edit
 * through them changes what is painted. The renderer and the link areas are derived from the
 * markup on first use and kept until an edit resets them. Without a loaded drawing the size is
 * empty, and painting, saving and link search stop at that.
 */
#include "platform/ui/SvgDocument.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/svg/PngBild.h"
#include "platform/ui/svg/SvgLinks.h"
#include "platform/ui/svg/SvgMarkup.h"

namespace ravo {
namespace {

/// As a quality of formats other than PNG: the lowest level of compression, which is the fastest.
constexpr int kQuickCompression = 85;

/// The factor, at most 1, with which a picture can still be painted, and read again by Qt, and fits the
/// bound.
double pictureScale(CSize size, CSize bound) {
  constexpr double kMaxPixels = 30e6;
  constexpr double kMaxSide = 32000.0;
  // Multiplied as double, because the product of two large sides can exceed an int. The size must
  // not be empty, or the divisions below have a zero under them.
  const double pixels = static_cast<double>(size.width) * size.height;
  // The root spreads the reduction over both sides: 12000 x 10000 is 120e6 pixels, so the factor
  // is sqrt(0.25) = 0.5 and the picture 6000 x 5000, just 30e6.
  double scale =
      std::min({1.0, std::sqrt(kMaxPixels / pixels), kMaxSide / std::max(size.width, size.height)});
  // An empty bound means no bound. Taking the smaller ratio keeps the proportions.
  if (!bound.empty()) {
    scale = std::min({scale, static_cast<double>(bound.width) / size.width,
                      static_cast<double>(bound.height) / size.height});
  }
  return scale;
}

// An empty result stands for failure, which `savePicture` checks for.
QByteArray encode(const QImage& picture, const QByteArray& format) {
  if (format.compare("png", Qt::CaseInsensitive) == 0) return encodePng(picture);
  QBuffer encoded;
  if (!encoded.open(QIODevice::WriteOnly) || !picture.save(&encoded, format.constData(), kQuickCompression)) {
    return {};
  }
  return encoded.data();
}

}  // namespace

struct SvgDocument::Content {
  QDomDocument markup;
  QSizeF size{0.0, 0.0};
  QHash<QString, QDomElement> elementsById;
  // Made from the markup on first need.
  std::optional<QSvgRenderer> renderer;
  std::optional<SvgLinks> links;
};

SvgDocument::SvgDocument() : content_(std::make_unique<Content>()) {}

// Defined here because Content is complete only in this file, and deleting it needs that.
SvgDocument::~SvgDocument() = default;

Status SvgDocument::load(std::string_view path) {
  // Starting afresh means that a failed load leaves an empty document, not the previous drawing.
  content_ = std::make_unique<Content>();
  std::string bytes;
  if (Status read = readFile(path, bytes); !read) return read;

  QDomDocument markup;
  const bool wellFormed = markup.setContent(QByteArray::fromStdString(bytes));
  const QDomElement root = markup.documentElement();
  // Has to be read before `flatten`, which takes width, height and viewBox off the root.
  const QSizeF size = viewportSize(root);
  if (!wellFormed || root.tagName() != "svg" || size.isEmpty()) {
    return Status::failure(std::string(path) + ": no SVG drawing");
  }
  // Comes before the index is built, so that removed elements cannot be found by id.
  flatten(root);
  content_->markup = markup;
  content_->size = size;
  for (const QDomElement& element : subtreeOf(root)) {
    const QString id = element.attribute("id");
    // Of several elements with the same id, the first in document order is the one that can be
    // edited.
    if (!id.isEmpty() && !content_->elementsById.contains(id)) content_->elementsById.insert(id, element);
  }
  return {};
}

CSize SvgDocument::size() const {
  // Rounded up so that a fraction of a pixel still has room: 200.3 becomes 201.
  return {truncateToInt(std::ceil(content_->size.width())),
          truncateToInt(std::ceil(content_->size.height()))};
}

bool SvgDocument::hasElement(std::string_view id) const { return content_->elementsById.contains(toQt(id)); }

bool SvgDocument::setStroke(std::string_view id, std::string_view color) {
  const QDomElement element = content_->elementsById.value(toQt(id));
  if (element.isNull()) return false;
  setProperty(element, "stroke", toQt(color));
  // The link areas stay valid here, since they depend on a line's course and width but not on its
  // colour.
  content_->renderer.reset();
  return true;
}

bool SvgDocument::setText(std::string_view id, std::string_view text) {
  QDomElement element = content_->elementsById.value(toQt(id));
  if (element.isNull()) return false;
  while (element.hasChildNodes()) element.removeChild(element.firstChild());
  element.appendChild(content_->markup.createTextNode(toQt(text)));
  content_->renderer.reset();
  // Another text has other bounds, so the area of a link around it must be measured again.
  content_->links.reset();
  return true;
}

std::optional<std::string> SvgDocument::linkAt(CPoint point) const {
  if (size().empty()) return std::nullopt;
  // Filled on demand although the method is const; constness does not reach through the pointer to
  // the content.
  std::optional<SvgLinks>& cached = content_->links;
  const SvgLinks& links =
      cached ? *cached : cached.emplace(content_->markup.documentElement(), content_->size);
  // Tests the middle of the pixel: (10, 4) is looked up at (10.5, 4.5).
  const std::optional<QString> anchor = links.at({point.x + 0.5, point.y + 0.5});
  return anchor ? std::optional(fromQt(*anchor)) : std::nullopt;
}

void SvgDocument::paint(QPainter& painter) const {
  if (size().empty()) return;
  std::optional<QSvgRenderer>& cached = content_->renderer;
  QSvgRenderer& renderer =
      cached ? *cached : cached.emplace(toSvgFile(content_->markup.documentElement(), content_->size));
  // The target has the same size as the viewBox that `toSvgFile` writes, so any scaling comes from
  // the painter's own transform.
  renderer.render(&painter, QRectF({}, content_->size));
}

Status SvgDocument::savePicture(std::string_view path, CSize bound) const {
  Status failure = Status::failure(std::string(path) + ": the picture cannot be written");
  if (size().empty()) return failure;
  const double scale = pictureScale(size(), bound);
  // A very flat drawing could round to no height at all: 4000 x 2 at 0.1 gives 400 x 0, which
  // would be a null image, so each side gets at least one pixel.
  QImage picture((QSizeF(size().width, size().height) * scale).toSize().expandedTo({1, 1}),
                 QImage::Format_RGB32);
  if (picture.isNull()) return failure;
  // A new QImage holds uninitialised memory, and the drawing need not cover all of it.
  picture.fill(Qt::white);
  {
    // The block ends the painter before the picture is encoded.
    QPainter painter(&picture);
    painter.scale(scale, scale);
    paint(painter);
  }
  // Written as a whole file, with the format that the path's ending names.
  const QByteArray encoded = encode(picture, QFileInfo(toQt(path)).suffix().toLatin1());
  if (encoded.isEmpty()) return failure;
  return writeFile(path, {encoded.constData(), static_cast<std::size_t>(encoded.size())});
}

}  // namespace ravo
