#pragma once
// TPoint: a pixel position (x, y) in whole pixels, as the whirl table and the mouse use it.

#include <cstdint>

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};
