/*
 * Smooths window text by rendering it at twice the font size onto a scratch picture filled with
 * the key colour, then turning each 2 × 2 block into one pixel. The block's shade depends on how
 * many of its pixels differ from the key, so an edge pixel that the renderer only partly blended
 * still counts as covered. Colour values keep red in the lowest byte, whereas picture rows store
 * blue first.
 */
#include "text/AntiAlias.h"

#include <algorithm>

#include "base/WrapInt.h"
#include "graphics/WImage.h"
#include "text/GlyphRenderer.h"
#include "text/TextCanvas.h"
#include "text/TextID.h"

namespace {
constexpr TColor Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr std::array<TColor, 7> kColorCodes = {
    Rgb(240, 240, 240), Rgb(0, 0, 0),   Rgb(255, 0, 0),     Rgb(0, 0, 255),
    Rgb(255, 255, 0),   Rgb(0, 128, 0), Rgb(170, 110, 240),
};

// Multiplies before dividing so that only the final result is truncated: a channel of 255 at 5
// eighths gives 1275 / 8 = 159.
TColor Scale(TColor color, uint32_t eighths) {
  return Rgb((color & 0xFF) * eighths / 8, ((color >> 8) & 0xFF) * eighths / 8,
             ((color >> 16) & 0xFF) * eighths / 8);
}

bool IsKey(const uint8_t* p) {
  // Bytes blue, green, red; the fourth byte is no part of the colour.
  return p[0] == 95 && p[1] == 95 && p[2] == 95;
}
} // namespace

TColor FontColorToColor(int32_t FontColor) {
  if (FontColor >= 0 && FontColor < static_cast<int32_t>(kColorCodes.size()))
    return kColorCodes[static_cast<size_t>(FontColor)];
  return static_cast<uint32_t>(FontColor) & 0xFFFFFF;
}

// Index 0 only keeps the count usable as an index; ReduceCoverage writes nothing for a count of 0.
std::array<TColor, 5> ShadeTable(TColor color) {
  return {KeyColor, Scale(color, 5), Scale(color, 6), Scale(color, 7), color & 0xFFFFFF};
}

void ReduceCoverage(const TWImage& x2, const std::array<TColor, 5>& BMap, TWImage& dest) {
  // The byte offsets below assume four bytes per pixel.
  if (x2.PixelFormat() != TPixelFormat::pf32bit || dest.PixelFormat() != TPixelFormat::pf32bit)
    return;
  const int rows = std::min(x2.Height() / 2, dest.Height());
  const int cols = std::min(x2.Width() / 2, dest.Width());
  for (int y = 0; y < rows; ++y) {
    const uint8_t* top = x2.ScanLine(2 * y);
    const uint8_t* bottom = x2.ScanLine(2 * y + 1);
    for (int x = 0; x < cols; ++x) {
      // Two source pixels of four bytes make one output pixel: x = 3 reads bytes 24 and 28.
      const int i = 8 * x;
      const int bright =
          !IsKey(top + i) + !IsKey(top + i + 4) + !IsKey(bottom + i) + !IsKey(bottom + i + 4);
      if (bright > 0)
        dest.SetPixel(x, y, BMap[static_cast<size_t>(bright)]);
    }
  }
}

void TTextID::Get_AntiAliasBMP(TTextCanvas& scene, std::u16string_view text, TWImage& DestCanvas) {
  if (scene.Glyphs == nullptr)
    return;
  const TColor color = FontColorToColor(FontColor);
  // Doubled in 64 bits, then clamped, so a huge FontSize cannot overflow.
  const int32_t size_x2 = Wrap32(std::clamp<int64_t>(int64_t(FontSize) * 2, INT32_MIN, INT32_MAX));
  const TSize ch_saize_x2 = scene.Glyphs->TextExtent(text, size_x2);
  TWImage FontBitmap_x2(ch_saize_x2.cx, ch_saize_x2.cy);
  FontBitmap_x2.TransparentFixed = true;
  FontBitmap_x2.TransparentColor = KeyColor;
  FontBitmap_x2.Transparent = true;
  // Must come before DrawText, which blends into this background; ReduceCoverage then recognises
  // coverage as any difference from it.
  FontBitmap_x2.Fill(KeyColor);
  scene.Glyphs->DrawText(FontBitmap_x2, text, size_x2, color);
  ReduceCoverage(FontBitmap_x2, ShadeTable(color), DestCanvas);
}
