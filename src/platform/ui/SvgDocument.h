#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common/Status.h"
#include "platform/ui/Geometry.h"

class QPainter;

namespace ravo {

/// An SVG file in memory: it can be painted, changed by element id and asked for the link at a point. It runs
/// no scripts and loads nothing that the file refers to. Of several elements with one id the first counts.
class SvgDocument {
 public:
  /// Empty, with the size 0.
  SvgDocument();
  ~SvgDocument();

  /// A file that is missing or no SVG leaves the document empty.
  Status load(std::string_view path);
  /// In whole pixels, rounded up.
  CSize size() const;

  bool hasElement(std::string_view id) const;
  // Each gives false when no element has the id.
  bool setStroke(std::string_view id, std::string_view color);
  bool setText(std::string_view id, std::string_view text);

  /// What follows the "#" in the topmost link at the point. The inside of a rectangle counts whether it is
  /// filled or not, and a line is hit from a few pixels away.
  std::optional<std::string> linkAt(CPoint point) const;

  /// With its top left corner at the painter's origin.
  void paint(QPainter& painter) const;
  /// Saves all of it on white, in the format of the path's extension. A huge picture is scaled down, and so
  /// is one larger than a bound that is not empty, keeping its proportions.
  Status savePicture(std::string_view path, CSize bound = {}) const;

 private:
  struct Content;
  std::unique_ptr<Content> content_;
};

}  // namespace ravo
