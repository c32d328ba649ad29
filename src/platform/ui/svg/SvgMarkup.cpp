/*
 * Reworks SVG markup in a DOM so that Qt SVG can draw all of it. `flatten` goes through a list of
 * the elements taken beforehand, drops active and external ones and replaces the viewport of each
 * <svg> by a transform; `toSvgFile` then wraps the result in a single new <svg> measured in
 * pixels. Lengths, number lists and style declarations are parsed here by hand. `viewportSize`
 * must be asked before flattening, because the attributes it reads are gone afterwards. DOM
 * elements are shared handles, so even one passed by value changes the document.
 */
#include "platform/ui/svg/SvgMarkup.h"

#include <QRectF>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/common/Text.h"
#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

void collect(const QDomElement& element, std::vector<QDomElement>& found) {
  found.push_back(element);
  for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
    collect(child, found);
  }
}

// CSS counts 96 pixels to the inch, so "25.4mm" and "72pt" both give 96. Any other ending, px
// included, leaves the number as it is.
double lengthInPixels(const QDomElement& element, const char* attribute, double fallback) {
  constexpr double kInch = 96.0;
  constexpr std::pair<const char*, double> kUnits[] = {
      {"mm", kInch / 25.4}, {"cm", kInch / 2.54}, {"in", kInch}, {"pt", kInch / 72.0}};

  const QString text = element.attribute(attribute).trimmed();
  // A percentage refers to surroundings that are not known here, so it counts as not stated:
  // width="100%" with a viewBox 400 wide gives 400.
  if (text.isEmpty() || text.endsWith('%')) return fallback;
  const double number = toDouble(fromQt(text));
  for (const auto& [unit, pixels] : kUnits) {
    if (text.endsWith(unit)) return number * pixels;
  }
  return number;
}

std::optional<QRectF> viewBoxOf(const QDomElement& svg) {
  const std::vector<double> box = numbersIn(svg.attribute("viewBox"));
  // The sides must be positive because `viewportTransform` divides by them.
  if (box.size() != 4 || box[2] <= 0.0 || box[3] <= 0.0) return std::nullopt;
  return QRectF(box[0], box[1], box[2], box[3]);
}

/// Where a viewBox of another shape than its place goes: 0 at the start, 0.5 centred, 1 at the end.
struct Alignment {
  double x = 0.5;
  double y = 0.5;
  bool stretch = false;
  // Scales by the larger factor, so that the place is covered and the excess hangs over, rather
  // than by the smaller one, which fits everything in.
  bool slice = false;
};

Alignment alignmentOf(const QDomElement& svg) {
  const QString value = svg.attribute("preserveAspectRatio").simplified();
  // "xMidYMax meet" names neither xMin nor xMax, which gives 0.5, and then YMax, which gives 1. A
  // missing attribute ends up centred and fitted, the default of SVG.
  const auto share = [&](const char* start, const char* end) {
    return value.contains(start) ? 0.0 : value.contains(end) ? 1.0 : 0.5;
  };
  return {.x = share("xMin", "xMax"),
          .y = share("YMin", "YMax"),
          .stretch = value.startsWith("none"),
          .slice = value.endsWith("slice")};
}

/// The transform that the element's place, size, viewBox and preserveAspectRatio imply.
QString viewportTransform(const QDomElement& svg) {
  QPointF origin(lengthInPixels(svg, "x", 0.0), lengthInPixels(svg, "y", 0.0));
  double scaleX = 1.0;
  double scaleY = 1.0;
  if (const std::optional<QRectF> box = viewBoxOf(svg)) {
    const QSizeF size = viewportSize(svg);
    const Alignment alignment = alignmentOf(svg);
    scaleX = size.width() / box->width();
    scaleY = size.height() / box->height();
    if (!alignment.stretch) {
      scaleX = scaleY = alignment.slice ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    }
    // The space left over is shared out by the alignment, and the box's own corner is moved to the
    // origin. A place of 200 x 100 with viewBox "0 0 50 50" has factors 4 and 2; fitted, it takes
    // 2 and leaves 100 in width, so centring gives matrix(2 0 0 2 50 0). With slice it takes 4,
    // and y becomes (100 - 200) * 0.5 = -50.
    origin += QPointF((size.width() - box->width() * scaleX) * alignment.x - box->x() * scaleX,
                      (size.height() - box->height() * scaleY) * alignment.y - box->y() * scaleY);
  }
  return QString("matrix(%1 0 0 %2 %3 %4)")
      .arg(toQt(toText(scaleX)), toQt(toText(scaleY)), toQt(toText(origin.x())), toQt(toText(origin.y())));
}

void turnIntoGroup(QDomElement svg) {
  // The element's own transform stands first and so acts outside the viewport's. The viewport must
  // be read before the loop below removes its attributes, which would mean nothing on a group.
  svg.setAttribute("transform", (svg.attribute("transform") + ' ' + viewportTransform(svg)).trimmed());
  for (const char* attribute : {"x", "y", "width", "height", "viewBox", "preserveAspectRatio"}) {
    svg.removeAttribute(attribute);
  }
  svg.setTagName("g");
}

bool isActiveOrExternal(const QDomElement& element) {
  // Compares without the namespace prefix, so "svg:script" is found too.
  const QString name = element.tagName().section(':', -1);
  if (name == "script" || name == "foreignObject") return true;
  if (name != "image") return false;
  const QDomNamedNodeMap attributes = element.attributes();
  for (int index = 0; index < attributes.count(); ++index) {
    const QDomNode attribute = attributes.item(index);
    // Matches href under any prefix. Only a picture embedded as data stays; an image without a
    // reference stays as well.
    if (attribute.nodeName().endsWith("href") && !attribute.nodeValue().startsWith("data:")) return true;
  }
  return false;
}

/// Such an instruction can name a style sheet in another file.
void removeProcessingInstructions(QDomElement element) {
  for (QDomNode child = element.firstChild(); !child.isNull();) {
    // The next sibling is fetched first, because a removed node no longer has one.
    const QDomNode node = std::exchange(child, child.nextSibling());
    if (node.isProcessingInstruction()) element.removeChild(node);
  }
}

// Compares the whole name, so that "stroke" does not match "stroke-width:2".
bool declares(const QString& declaration, const QString& name) {
  return declaration.section(':', 0, 0).trimmed() == name;
}

}  // namespace

// The list holds handles to the nodes, so a caller may remove or rename elements while going
// through it.
std::vector<QDomElement> subtreeOf(const QDomElement& element) {
  std::vector<QDomElement> found;
  collect(element, found);
  return found;
}

std::vector<double> numbersIn(const QString& text) {
  // Numbers may run together, as in path data: "10-5.5.5" gives 10, -5.5 and 0.5. Letters, commas
  // and units between them are skipped.
  static const QRegularExpression number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
  std::vector<double> numbers;
  for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
    numbers.push_back(match.captured().toDouble());
  }
  return numbers;
}

QString hrefOf(const QDomElement& element) {
  return element.attribute("href", element.attribute("xlink:href"));
}

QString propertyOf(const QDomElement& element, const QString& name) {
  // The style is searched first because it outranks an attribute of the same name. All after the
  // first colon is the value, so a value may contain colons itself.
  for (const QString& declaration : element.attribute("style").split(';')) {
    if (declares(declaration, name)) return declaration.section(':', 1).trimmed();
  }
  return element.attribute(name);
}

void setProperty(QDomElement element, const QString& name, const QString& value) {
  QStringList style = element.attribute("style").split(';', Qt::SkipEmptyParts);
  // Removing the old declaration leaves just one: "fill:none;stroke:red" with stroke set to blue
  // becomes "fill:none;stroke:blue". Other declarations keep their order.
  style.removeIf([&](const QString& declaration) { return declares(declaration, name); });
  style.append(name + ':' + value);
  element.setAttribute("style", style.join(';'));
  element.removeAttribute(name);
}

QSizeF viewportSize(const QDomElement& svg) {
  const QRectF box = viewBoxOf(svg).value_or(QRectF());
  // Each side falls back on its own. With neither attributes nor a valid viewBox the size is
  // empty, which `SvgDocument::load` refuses.
  return {lengthInPixels(svg, "width", box.width()), lengthInPixels(svg, "height", box.height())};
}

void flatten(const QDomElement& root) {
  for (const QDomElement& element : subtreeOf(root)) {
    // Instructions beside the root need no removal, since `toSvgFile` writes only the root.
    removeProcessingInstructions(element);
    // Elements below a removed one are still visited, which is harmless: they keep their parent
    // within the detached part.
    if (isActiveOrExternal(element)) element.parentNode().removeChild(element);
    if (element.tagName() == "svg") turnIntoGroup(element);
  }
}

QByteArray toSvgFile(const QDomElement& root, QSizeF size) {
  constexpr int kNoAddedWhitespace = -1;
  QByteArray file;
  QTextStream stream(&file);
  stream << QString(R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 %1 %2">)")
                .arg(toQt(toText(size.width())), toQt(toText(size.height())));
  // Indentation would add white space inside text elements and could shift what is drawn.
  root.save(stream, kNoAddedWhitespace);
  // The stream buffers its text, so without the flush the end could be missing from the returned
  // bytes.
  stream << "</svg>" << Qt::flush;
  return file;
}

}  // namespace ravo
