#pragma once
// A view of a picture of 32-bit pixels owned elsewhere (a TWImage, a window's picture), and a
// rectangle of it, for the present path: the frame copy and the full-screen scaler.

#include <cstdint>

struct TPixels32 {
  uint8_t* bits = nullptr;
  int width = 0, height = 0;
  int stride = 0; // bytes
  uint32_t* Row(int y) const {
    return reinterpret_cast<uint32_t*>(bits + static_cast<int64_t>(y) * stride);
  }
};

/// [left, right) × [top, bottom).
struct TSpanRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  bool operator==(const TSpanRect&) const = default;
};
