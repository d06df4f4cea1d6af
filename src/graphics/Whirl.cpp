/*
 * Turns a picture about the point (320, 240), by one radian at the centre and less further out,
 * down to nothing at a distance of 319. The table gives the source point to read for each output
 * point, so it is filled once and used for every frame. WhirlBitmap builds it when needed, then
 * takes the resolved indexes for a 640 × 480 picture and TransformBitmap for other sizes.
 */
#include "graphics/Whirl.h"

#include <cmath>
#include <cstring>

#include "graphics/BitmapUtils.h"

void TWhirl::Whirl_Deafault() {
  std::vector<TPoint> table(static_cast<size_t>(TableWidth) * TableHeight);
  const double Max = 319.0;
  for (int i = 0; i < TableWidth; ++i) {
    for (int j = 0; j < TableHeight; ++j) {
      const int32_t dx = i - 320, dy = j - 240;
      const double Distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      TPoint& entry = table[static_cast<size_t>(j) * TableWidth + i];
      if (Distance > Max) {
        entry = {i, j};
        continue;
      }
      // The angle in radians. At (420, 240) the distance is 100 and the angle about 0.471, giving
      // 465 and 912 as sine and cosine in 1024ths, so the entry is (409, 285). The divisions
      // truncate towards zero.
      const double Theta = (Max - Distance) * (Max - Distance) / Max / Max;
      // nearbyint rounds halves to even in the default rounding mode.
      const auto int_sin = static_cast<int32_t>(std::nearbyint(std::sin(Theta) * 1024));
      const auto int_cos = static_cast<int32_t>(std::nearbyint(std::cos(Theta) * 1024));
      entry = {(dx * int_cos - dy * int_sin) / 1024 + 320,
               (dx * int_sin + dy * int_cos) / 1024 + 240};
    }
  }
  std::vector<int32_t> screen(static_cast<size_t>(ScreenWidth) * ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const TPoint s = table[static_cast<size_t>(y) * TableWidth + x];
      // A turned point can leave the screen: (370, 478) reads from row 480, one below the last,
      // and is stored as −1.
      const bool inside = s.x >= 0 && s.x < ScreenWidth && s.y >= 0 && s.y < ScreenHeight;
      screen[static_cast<size_t>(y) * ScreenWidth + x] = inside ? s.y * ScreenWidth + s.x : -1;
    }
  // Both tables are stored together at the end, so Built(), which looks at PAWhirl alone, also
  // vouches for screenSource_.
  PAWhirl = std::move(table);
  screenSource_ = std::move(screen);
}

TPoint TWhirl::WhirlFunc(TPoint Pos) const {
  if (PAWhirl.empty() || Pos.x < 0 || Pos.y < 0 || Pos.x >= TableWidth || Pos.y >= TableHeight)
    return Pos;
  return PAWhirl[static_cast<size_t>(Pos.y) * TableWidth + Pos.x];
}

TPoint TWhirl::WhirlFunc(TPoint Pos, void* Data) {
  return static_cast<const TWhirl*>(Data)->WhirlFunc(Pos);
}

std::unique_ptr<TWImage> TWhirl::WhirlBitmap(const TWImage& Bitmap) {
  if (!Built())
    Whirl_Deafault();
  if (Bitmap.Width() == ScreenWidth && Bitmap.Height() == ScreenHeight)
    return WhirlScreen(Bitmap);
  return TransformBitmap(
      Bitmap, Bitmap.Width(), Bitmap.Height(), [this](TPoint Pos, void*) { return WhirlFunc(Pos); },
      0, nullptr);
}

// TransformBitmap through WhirlFunc for the screen's size, with every lookup resolved in advance.
std::unique_ptr<TWImage> TWhirl::WhirlScreen(const TWImage& Bitmap) const {
  // Needs the tables built and a picture of exactly the screen's size, since the indexes are not
  // checked against Bitmap; WhirlBitmap ensures both.
  auto result = std::make_unique<TWImage>(ScreenWidth, ScreenHeight, Bitmap.PixelFormat());
  const int32_t* source = screenSource_.data();
  const uint8_t* src = Bitmap.Bits();
  uint8_t* dst = result->Bits();
  const size_t count = screenSource_.size();
  if (Bitmap.PixelFormat() == TPixelFormat::pf32bit) {
    for (size_t i = 0; i < count; ++i) {
      uint32_t px = 0; // default colour 0: four zero bytes
      if (source[i] >= 0)
        std::memcpy(&px, src + 4 * static_cast<size_t>(source[i]), 4);
      std::memcpy(dst + 4 * i, &px, 4);
    }
  } else {
    for (size_t i = 0; i < count; ++i)
      dst[i] = source[i] >= 0 ? src[source[i]] : 0;
  }
  return result;
}
