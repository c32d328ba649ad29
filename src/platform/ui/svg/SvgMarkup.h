#pragma once

#include <QDomElement>
#include <QSizeF>
#include <vector>

// Work on the markup of an SVG document, before Qt SVG gets to see it.

namespace ravo {

/// The element and all below it, in document order.
std::vector<QDomElement> subtreeOf(const QDomElement& element);
std::vector<double> numbersIn(const QString& text);
/// The target of a link or reference.
QString hrefOf(const QDomElement& element);
/// A presentation property as the element itself states it, in its style or as an attribute.
QString propertyOf(const QDomElement& element, const QString& name);
void setProperty(QDomElement element, const QString& name, const QString& value);

/// The size in pixels that an <svg> element takes; that of its viewBox where it states none.
QSizeF viewportSize(const QDomElement& svg);
/// Removes scripts and references to other files, and turns every <svg> element, the root included, into a
/// group: Qt SVG drops everything from a nested one onwards.
void flatten(const QDomElement& root);
/// A flattened root as a file again, in which one user unit is one pixel.
QByteArray toSvgFile(const QDomElement& root, QSizeF size);

}  // namespace ravo
