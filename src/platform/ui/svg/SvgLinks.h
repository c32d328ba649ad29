#pragma once

#include <QDomElement>
#include <QPainterPath>
#include <optional>
#include <vector>

namespace ravo {

/// Where the links of a flattened SVG document lie, in pixels.
class SvgLinks {
 public:
  SvgLinks(const QDomElement& root, QSizeF size);

  /// The anchor of the topmost link at the point.
  std::optional<QString> at(QPointF point) const;

 private:
  struct Target {
    QString anchor;
    QPainterPath area;
  };

  /// In the order of painting.
  std::vector<Target> targets_;
};

}  // namespace ravo
