#pragma once
// TransformBitmap: a new picture made by inverse mapping — each destination pixel asks a
// callback which source pixel it shows.

#include <cstdint>
#include <cstring>
#include <memory>

#include "base/Point.h"
#include "graphics/WImage.h"

/// The callback: for destination point Pos, the source point whose pixel lands there.
using TBitmapTransFormFunction = TPoint (*)(TPoint Pos, void* Data);

// Pointers and sizes live in locals: byte stores may alias anything, so fields read through the
// pictures would be reloaded for every pixel.
template <int Bytes, class Func>
void RemapPixels(const TWImage& org, TWImage& out, Func& func, const uint8_t* fill, void* p) {
  const uint32_t sw = org.Width(), sh = org.Height();
  const uint8_t* const src = org.Bits();
  const size_t srcStride = org.Stride(), outStride = out.Stride();
  uint8_t* const dst = out.Bits();
  const int w = out.Width(), h = out.Height();
  uint8_t outside[Bytes];
  std::memcpy(outside, fill, Bytes);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = dst + outStride * y;
    for (int x = 0; x < w; ++x) {
      const TPoint s = func(TPoint{x, y}, p);
      const bool inside = static_cast<uint32_t>(s.x) < sw && static_cast<uint32_t>(s.y) < sh;
      std::memcpy(row + Bytes * x, inside ? src + srcStride * s.y + Bytes * s.x : outside, Bytes);
    }
  }
}

/// A picture of OrgBitmap's pixel format and the given size whose pixel (X, Y) is OrgBitmap's
/// pixel at Func((X, Y), p), or DefaultColor where that point lies outside OrgBitmap. Rows are
/// asked top to bottom, columns left to right. OrgBitmap is not changed. Func may be any
/// callable taking (TPoint, void*); a TBitmapTransFormFunction gives the classic form.
template <class Func>
std::unique_ptr<TWImage> TransformBitmap(const TWImage& OrgBitmap, int width, int height,
                                         Func&& TransFormFunction, TColor DefaultColor, void* p) {
  auto result = std::make_unique<TWImage>(width, height, OrgBitmap.PixelFormat());
  TWImage fill(1, 1, OrgBitmap.PixelFormat());
  fill.Fill(DefaultColor);
  if (OrgBitmap.PixelFormat() == TPixelFormat::pf32bit)
    RemapPixels<4>(OrgBitmap, *result, TransFormFunction, fill.Bits(), p);
  else
    RemapPixels<1>(OrgBitmap, *result, TransFormFunction, fill.Bits(), p);
  return result;
}

/// The classic form, with a plain callback (an overloaded name such as TWhirl::WhirlFunc resolves
/// to it).
inline std::unique_ptr<TWImage> TransformBitmap(const TWImage& OrgBitmap, int width, int height,
                                                TBitmapTransFormFunction TransFormFunction,
                                                TColor DefaultColor, void* p) {
  return TransformBitmap<TBitmapTransFormFunction&>(OrgBitmap, width, height, TransFormFunction,
                                                    DefaultColor, p);
}
