/*
 * Holds a picture's pixels in one buffer and handles its sizing, format conversion, solid fills
 * and single-pixel access. Colours arrive with red in the lowest byte and are stored as blue,
 * green, red, zero, or as one grey byte. Reaching the pixels for writing drops the cached alpha
 * runs, so FindAlphaRuns has to come after the last write.
 */
#include "graphics/WImage.h"

#include <algorithm>
#include <stdexcept>

namespace {
uint8_t R(TColor c) { return c & 0xFF; }
uint8_t G(TColor c) { return (c >> 8) & 0xFF; }
uint8_t B(TColor c) { return (c >> 16) & 0xFF; }
// Grey level of a blue, green, red triple (ITU-R 601 weights, integer).
uint8_t Grey(uint8_t b, uint8_t g, uint8_t r) { return (r * 77 + g * 150 + b * 29 + 128) >> 8; }
} // namespace

// The format is set before SetSize runs, since the buffer length depends on bytes per pixel.
TWImage::TWImage(int width, int height, TPixelFormat format) : format_(format) {
  SetSize(width, height);
}

void TWImage::SetSize(int width, int height) {
  // Each side is held too, so that an empty picture with one vast side keeps a row length that
  // fits an int.
  if (width < 0 || height < 0 || width > kMaxPicturePixels || height > kMaxPicturePixels ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels)
    throw std::runtime_error("picture size out of range");
  Touch();
  width_ = width;
  height_ = height;
  // Stride() reads the new width_, so this follows the assignments; old pixels are cleared even
  // when the size is unchanged.
  pixels_.assign(static_cast<size_t>(Stride()) * height_, 0);
}

void TWImage::SetPixelFormat(TPixelFormat format) {
  if (format == format_)
    return;
  Touch();
  TPixelBytes out;
  if (format == TPixelFormat::pf32bit) {
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    // The old buffer has one byte per pixel, so its size is the pixel count.
    for (size_t i = 0; i < pixels_.size(); ++i) {
      out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = pixels_[i];
      out[i * 4 + 3] = 0;
    }
  } else {
    out.resize(static_cast<size_t>(width_) * height_);
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = Grey(pixels_[i * 4], pixels_[i * 4 + 1], pixels_[i * 4 + 2]);
  }
  format_ = format;
  pixels_ = std::move(out);
}

void TWImage::Fill(TColor color) { FillRect(0, 0, width_, height_, color); }

void TWImage::FillRect(int x1, int y1, int x2, int y2, TColor color) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  if (x1 >= x2 || y1 >= y2)
    return;
  if (format_ == TPixelFormat::pf8bit) {
    // The weights add up to 256, so greys keep their level: 95, 95, 95 gives (24320 + 128) >> 8 =
    // 95.
    const uint8_t grey = Grey(B(color), G(color), R(color));
    for (int y = y1; y < y2; ++y)
      std::fill(ScanLine(y) + x1, ScanLine(y) + x2, grey);
    return;
  }
  // Red and blue trade places: red 0x0000FF becomes the word 0x00FF0000.
  const uint32_t bgrx = B(color) | (G(color) << 8) | (R(color) << 16);
  for (int y = y1; y < y2; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(ScanLine(y));
    std::fill(row + x1, row + x2, bgrx);
  }
}

TColor TWImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  if (format_ == TPixelFormat::pf8bit) {
    const uint8_t v = ScanLine(y)[x];
    return v | (v << 8) | (v << 16);
  }
  const uint8_t* p = ScanLine(y) + x * 4;
  return p[2] | (p[1] << 8) | (p[0] << 16);
}

void TWImage::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return;
  if (format_ == TPixelFormat::pf8bit) {
    ScanLine(y)[x] = Grey(B(color), G(color), R(color));
    return;
  }
  uint8_t* p = ScanLine(y) + x * 4;
  p[0] = B(color);
  p[1] = G(color);
  p[2] = R(color);
  p[3] = 0;
}

void TWImage::FindAlphaRuns() {
  auto runs = std::make_shared<const TAlphaRuns>(*this);
  runs_ = runs->Empty() ? nullptr : std::move(runs);
}

TColor TWImage::EffectiveTransparentColor() const {
  if (TransparentFixed)
    return TransparentColor;
  // Row 0 is the top, so the last row is the bottom; an empty picture yields 0.
  return Pixel(0, height_ - 1);
}
