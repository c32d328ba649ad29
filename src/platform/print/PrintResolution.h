#pragma once

#include "platform/ui/Geometry.h"

namespace ravo {

/// The resolution at which pictures go onto paper. Office printers print 300 or 600 dots to the inch, and at
/// 300 the thinnest line of a plan is still two pixels wide; more makes a file larger and a print slower and
/// shows nothing more on the page.
inline constexpr double kPrintPixelsPerInch = 300.0;
/// Lengths in the layouts are CSS pixels.
inline constexpr double kLayoutPixelsPerInch = 96.0;
inline constexpr double kPrintPixelsPerLayoutPixel = kPrintPixelsPerInch / kLayoutPixelsPerInch;

/// The most pixels that a picture of a page needs: the body of an A4 page, upright or on its side, at the
/// print resolution.
CSize pagePictureBound();

}  // namespace ravo
