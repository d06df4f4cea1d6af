#pragma once
// TGlyphRenderer: measures and draws text in the text windows' font ("ＭＳ 明朝", which stands
// for IPA Mincho here) through FreeType. Sizes are points at 96 dpi. One instance is owned by the
// program and reached through TTextCanvas::Glyphs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/WImage.h"
#include "text/TextSize.h"

class TGlyphRenderer {
public:
  /// Finds IPA Mincho, else another font, with FindTextWindowFont (fontconfig, or the packed fonts;
  /// only in fontDirs when given). Throws std::runtime_error with a message for the player when
  /// there is none.
  static std::unique_ptr<TGlyphRenderer> Create(const std::vector<std::string>& fontDirs = {});
  /// Uses the given font file; throws std::runtime_error when FreeType cannot open it.
  explicit TGlyphRenderer(const std::string& fontFile, int faceIndex = 0);
  ~TGlyphRenderer();
  TGlyphRenderer(const TGlyphRenderer&) = delete;
  TGlyphRenderer& operator=(const TGlyphRenderer&) = delete;

  /// Largest pixel size drawn; larger requests are drawn at this size.
  static constexpr int kMaxPixelSize = 2048;
  /// round(points × 96 / 72), clamped to kMaxPixelSize; 0 or less means nothing is drawn.
  static int PixelSize(int32_t points);

  const std::string& FontFile() const;
  const std::string& FamilyName() const;

  /// Line height at a size: the font's ascender − descender (design units) scaled to the pixel
  /// size and rounded; the height of every extent.
  int LineHeight(int32_t points);
  /// Extent of a text: the sum of the glyphs' advances × the line height; {0, 0} for sizes that
  /// draw nothing.
  TSize TextExtent(std::u16string_view text, int32_t points);
  /// Draws the text with its top-left at (0, 0) of a 32-bit picture, each pixel blended toward
  /// the colour by the glyph's coverage; what falls outside the picture is dropped.
  void DrawText(TWImage& dst, std::u16string_view text, int32_t points, TColor color);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
