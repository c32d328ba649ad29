#pragma once

#include <cstdint>

namespace ravo {

/// In device-independent pixels.
struct CPoint {
  int x = 0;
  int y = 0;

  bool operator==(const CPoint&) const = default;
};

struct CSize {
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const CSize&) const = default;
};

/// `right` and `bottom` lie just outside.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

/// 0xBBGGRR.
using Color = std::uint32_t;

// The mouse pointer, in screen coordinates.
CPoint GetCursorPos();
void SetCursorPos(CPoint point);

}  // namespace ravo
