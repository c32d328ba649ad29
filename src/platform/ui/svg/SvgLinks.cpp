#include "platform/ui/svg/SvgLinks.h"

#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <ranges>

#include "platform/ui/svg/SvgMarkup.h"

namespace ravo {
namespace {

/// How many pixels beside a line still hit it.
constexpr double kSlack = 3.0;

struct Shape {
  QString anchor;
  QDomElement element;
};

bool isShape(const QDomElement& element) {
  static const QStringList names{"rect",    "circle", "ellipse", "line",  "polyline",
                                 "polygon", "path",   "text",    "image", "use"};
  return names.contains(element.tagName());
}

void collectShapes(const QDomElement& element, QString anchor, std::vector<Shape>& shapes) {
  if (element.tagName() == "defs") return;
  if (element.tagName() == "a" && hrefOf(element).startsWith('#')) anchor = hrefOf(element).mid(1);
  if (isShape(element) && !anchor.isEmpty()) shapes.push_back({anchor, element});
  for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
    collectShapes(child, anchor, shapes);
  }
}

/// The corners of a shape that is only a line of straight pieces; nothing for any other.
std::vector<double> cornersOf(const QDomElement& shape) {
  static const QRegularExpression straightPath(R"(^\s*M[-+\d\s.,L]*$)");
  if (shape.hasAttribute("transform")) return {};
  if (shape.tagName() == "line") {
    const auto coordinate = [&](const char* name) { return shape.attribute(name).toDouble(); };
    return {coordinate("x1"), coordinate("y1"), coordinate("x2"), coordinate("y2")};
  }
  if (propertyOf(shape, "fill") != "none") return {};
  if (shape.tagName() == "polyline") return numbersIn(shape.attribute("points"));
  const QString data = shape.attribute("d");
  return straightPath.match(data).hasMatch() ? numbersIn(data) : std::vector<double>();
}

/// A line is hit along its course, every other shape within its bounds.
QPainterPath areaOf(const QDomElement& shape, const QSvgRenderer& renderer) {
  const QString id = shape.attribute("id");
  const QTransform toPixels = renderer.transformForElement(id);
  const std::vector<double> corners = cornersOf(shape);
  QPainterPath path;
  if (corners.size() < 4) {
    path.addRect(renderer.boundsOnElement(id));
    return toPixels.map(path);
  }
  path.moveTo(corners[0], corners[1]);
  for (std::size_t index = 2; index + 1 < corners.size(); index += 2)
    path.lineTo(corners[index], corners[index + 1]);

  const std::vector<double> strokeWidth = numbersIn(propertyOf(shape, "stroke-width"));
  QPainterPathStroker stroker;
  stroker.setWidth(toPixels.map(QLineF(0, 0, strokeWidth.empty() ? 1.0 : strokeWidth[0], 0)).length() +
                   2 * kSlack);
  stroker.setCapStyle(Qt::FlatCap);
  return stroker.createStroke(toPixels.map(path));
}

}  // namespace

SvgLinks::SvgLinks(const QDomElement& root, QSizeF size) {
  // The renderer measures by id, and ids repeat or are missing, so a copy gets new ones.
  const QDomElement copy = root.cloneNode().toElement();
  std::vector<Shape> shapes;
  collectShapes(copy, {}, shapes);
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    shapes[index].element.setAttribute("id", QString("link-shape-%1").arg(index));
  }
  const QSvgRenderer renderer(toSvgFile(copy, size));
  for (const Shape& shape : shapes) targets_.push_back({shape.anchor, areaOf(shape.element, renderer)});
}

std::optional<QString> SvgLinks::at(QPointF point) const {
  // The topmost target is the last one drawn.
  for (const Target& target : std::ranges::reverse_view(targets_)) {
    if (target.area.contains(point)) return target.anchor;
  }
  return std::nullopt;
}

}  // namespace ravo
