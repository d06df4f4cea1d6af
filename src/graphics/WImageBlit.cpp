// TWImage's platform-style drawing: the block copy, the stretching draw and the transparent draw.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/WImage.h"

namespace {

// A TColor (red in the lowest byte) as the low three bytes of a BGRX pixel word.
uint32_t PixelKey(TColor c) { return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16); }

void Require32(const TWImage& image, const char* what) {
  if (image.PixelFormat() != TPixelFormat::pf32bit)
    throw std::runtime_error(std::string(what) + " needs pictures of 32 bits per pixel");
}

// The offsets o in [0, size) for which both from + o and to + o lie inside their pictures.
struct TSpan {
  int64_t lo, hi;
};
TSpan Overlap(int64_t size, int64_t from, int64_t fromLimit, int64_t to, int64_t toLimit) {
  return {std::max<int64_t>({0, -from, -to}),
          std::min<int64_t>({size, fromLimit - from, toLimit - to})};
}

// Copies src's pixels at the given source columns into one destination row, leaving out the
// key colour when one is given.
void CopyPixels(const uint8_t* srcRow, const std::vector<int>& columns, uint8_t* dstRow, bool keyed,
                uint32_t key) {
  for (size_t i = 0; i < columns.size(); ++i) {
    uint32_t px;
    std::memcpy(&px, srcRow + 4 * static_cast<size_t>(columns[i]), 4);
    if (keyed && (px & 0xFFFFFF) == key)
      continue;
    std::memcpy(dstRow + 4 * i, &px, 4);
  }
}

} // namespace

void TWImage::BlockCopy(int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                        TWImage& imag2) const {
  if (PixelFormat() != imag2.PixelFormat())
    throw std::runtime_error("BlockCopy: source and destination differ in pixel format");
  const TSpan xs = Overlap(Width, SorceLeft, width_, Left, imag2.Width());
  const TSpan ys = Overlap(Height, SourceTop, height_, Top, imag2.Height());
  if (xs.lo >= xs.hi || ys.lo >= ys.hi)
    return;
  const size_t bpp = BytesPerPixel();
  const size_t bytes = static_cast<size_t>(xs.hi - xs.lo) * bpp;
  // Within one picture a copy downwards must start at the bottom so no row is read after it
  // was overwritten; memmove handles the overlap inside a row.
  const bool upwards = this == &imag2 && Top > SourceTop;
  // Whole rows of pictures of one width lie end to end: one memmove, overlap included.
  if (xs.hi - xs.lo == width_ && width_ == imag2.Width()) {
    const uint8_t* from = ScanLine(static_cast<int>(SourceTop + ys.lo));
    uint8_t* to = imag2.ScanLine(static_cast<int>(Top + ys.lo));
    std::memmove(to, from, bytes * static_cast<size_t>(ys.hi - ys.lo));
    return;
  }
  for (int64_t i = 0; i < ys.hi - ys.lo; ++i) {
    const int64_t o = upwards ? ys.hi - 1 - i : ys.lo + i;
    const uint8_t* from = ScanLine(static_cast<int>(SourceTop + o)) + (SorceLeft + xs.lo) * bpp;
    uint8_t* to = imag2.ScanLine(static_cast<int>(Top + o)) + (Left + xs.lo) * bpp;
    std::memmove(to, from, bytes);
  }
}

void TWImage::StretchDraw(TWImage& dst, int x1, int y1, int x2, int y2) const {
  Require32(*this, "StretchDraw");
  Require32(dst, "StretchDraw");
  if (Empty() || x2 <= x1 || y2 <= y1)
    return;
  const int64_t spanX = int64_t{x2} - x1, spanY = int64_t{y2} - y1;
  const int64_t left = std::max(x1, 0), right = std::min(x2, dst.Width());
  const int64_t top = std::max(y1, 0), bottom = std::min(y2, dst.Height());
  if (left >= right || top >= bottom)
    return;
  std::vector<int> columns(static_cast<size_t>(right - left));
  for (int64_t x = left; x < right; ++x)
    columns[x - left] = static_cast<int>((x - x1) * width_ / spanX);
  const uint32_t key = PixelKey(EffectiveTransparentColor());
  for (int64_t y = top; y < bottom; ++y) {
    const int sy = static_cast<int>((y - y1) * height_ / spanY);
    CopyPixels(ScanLine(sy), columns, dst.ScanLine(static_cast<int>(y)) + 4 * left, Transparent,
               key);
  }
}

void TWImage::DrawTransparent(TWImage& dst, int x, int y, TColor key) const {
  Require32(*this, "DrawTransparent");
  Require32(dst, "DrawTransparent");
  const TSpan xs = Overlap(width_, 0, width_, x, dst.Width());
  const TSpan ys = Overlap(height_, 0, height_, y, dst.Height());
  if (xs.lo >= xs.hi || ys.lo >= ys.hi)
    return;
  std::vector<int> columns(static_cast<size_t>(xs.hi - xs.lo));
  for (size_t i = 0; i < columns.size(); ++i)
    columns[i] = static_cast<int>(xs.lo + i);
  for (int64_t o = ys.lo; o < ys.hi; ++o)
    CopyPixels(ScanLine(static_cast<int>(o)), columns,
               dst.ScanLine(static_cast<int>(y + o)) + 4 * (x + xs.lo), true, PixelKey(key));
}
