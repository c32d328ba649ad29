#pragma once

#include <string>
#include <vector>

// The text of a layout file: a Mustache template that gives bands of rich text. See docs/printing.md.

namespace ravo {

class CDataTree;

/// A strip across the page that is not torn apart unless it is higher than the page.
struct Band {
  enum class Kind {
    Body,
    /// Begins a page, and stands again at the top of the pages that follow.
    Page,
    /// Stays with the next band, and stands again below the page band.
    Head,
    /// Its picture takes the room that the other bands leave on the page.
    Picture
  };

  Kind kind = Kind::Body;
  std::string html;
};

struct FilledLayout {
  /// What stands before the first band: the title and styles.
  std::string preamble;
  std::vector<Band> bands;
  /// Whether the paper lies on its side for a wide picture.
  bool turnable = false;
};

bool isValidLayout(const std::string& layout);
FilledLayout fillLayout(const std::string& layout, const CDataTree& top);

}  // namespace ravo
