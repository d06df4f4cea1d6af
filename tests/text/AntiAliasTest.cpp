// Smoothed glyphs: colour codes, the shade table, the 2 × 2 coverage reduction, and glyphs of the
// real font drawn through a window.

#include <gtest/gtest.h>

#include <algorithm>

#include "TextWindowFixture.h"
#include "text/AntiAlias.h"
#include "text/TextID.h"

namespace {
constexpr TColor Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

TEST(AntiAliasTest, ColourCodesAndLiteralColours) {
  const TColor codes[] = {Rgb(240, 240, 240), Rgb(0, 0, 0),   Rgb(255, 0, 0),    Rgb(0, 0, 255),
                          Rgb(255, 255, 0),   Rgb(0, 128, 0), Rgb(170, 110, 240)};
  for (int32_t code = 0; code < 7; ++code)
    EXPECT_EQ(FontColorToColor(code), codes[code]) << code;
  EXPECT_EQ(FontColorToColor(Rgb(255, 128, 0)), Rgb(255, 128, 0));
  EXPECT_EQ(FontColorToColor(7), Rgb(7, 0, 0));
  EXPECT_EQ(FontColorToColor(static_cast<int32_t>(0x80FF8000u)), Rgb(0, 128, 255))
      << "the top byte is no part of the colour";
}

TEST(AntiAliasTest, ShadeTableIsFiveSixAndSevenEighthsTruncated) {
  struct Case {
    TColor color;
    std::array<TColor, 5> shades;
  };
  for (const Case& c : {
           Case{FontColorToColor(0),
                {KeyColor, Rgb(150, 150, 150), Rgb(180, 180, 180), Rgb(210, 210, 210),
                 Rgb(240, 240, 240)}},
           Case{FontColorToColor(4),
                {KeyColor, Rgb(159, 159, 0), Rgb(191, 191, 0), Rgb(223, 223, 0), Rgb(255, 255, 0)}},
           Case{FontColorToColor(6),
                {KeyColor, Rgb(106, 68, 150), Rgb(127, 82, 180), Rgb(148, 96, 210),
                 Rgb(170, 110, 240)}},
           Case{Rgb(255, 128, 0),
                {KeyColor, Rgb(159, 80, 0), Rgb(191, 96, 0), Rgb(223, 112, 0), Rgb(255, 128, 0)}},
       })
    EXPECT_EQ(ShadeTable(c.color), c.shades);
}

// A 5 × 5 double-size picture whose 2 × 2 blocks hold 4, 1, 2 and 3 covered pixels; its last row
// and column are covered too but take part in no output pixel.
TEST(AntiAliasTest, CoverageCountPicksTheShadeAndIgnoresTheOddEdge) {
  TWImage x2(5, 5);
  x2.Fill(KeyColor);
  const TColor ink = Rgb(96, 95, 95); // any colour but the key counts, however close
  for (auto [x, y] : {std::pair{0, 0},
                      {1, 0},
                      {0, 1},
                      {1, 1}, // block (0,0): 4
                      {3, 1}, // block (1,0): 1
                      {0, 2},
                      {1, 3}, // block (0,1): 2
                      {2, 2},
                      {3, 2},
                      {2, 3}}) // block (1,1): 3
    x2.SetPixel(x, y, ink);
  for (int i = 0; i < 5; ++i) {
    x2.SetPixel(4, i, ink);
    x2.SetPixel(i, 4, ink);
  }
  const std::array<TColor, 5> BMap = {KeyColor, 1, 2, 3, 4};
  const TColor untouched = Rgb(9, 9, 9);
  TWImage dest(3, 3);
  dest.Fill(untouched);
  ReduceCoverage(x2, BMap, dest);
  EXPECT_EQ(dest.Pixel(0, 0), 4u);
  EXPECT_EQ(dest.Pixel(1, 0), 1u);
  EXPECT_EQ(dest.Pixel(0, 1), 2u);
  EXPECT_EQ(dest.Pixel(1, 1), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dest.Pixel(2, i), untouched);
    EXPECT_EQ(dest.Pixel(i, 2), untouched);
  }

  // An empty block leaves the pixel alone; output beyond the glyph picture is dropped.
  x2.Fill(KeyColor);
  x2.SetPixel(3, 3, ink);
  TWImage small(1, 1);
  small.Fill(untouched);
  ReduceCoverage(x2, BMap, small);
  EXPECT_EQ(small.Pixel(0, 0), untouched);
}

class GlyphTest : public TextWindowTest {
protected:
  // The glyph picture of TextOut_Word: the character's extent, filled with the key colour.
  TWImage Glyph(const std::u16string& chr, int32_t color, int32_t points) {
    TTextID window;
    window.FontColor = color;
    window.FontSize = points;
    const TSize extent = renderer->TextExtent(chr, points);
    TWImage picture(extent.cx, extent.cy);
    picture.Fill(KeyColor);
    window.Get_AntiAliasBMP(scene, chr, picture);
    return picture;
  }
};

// Each output pixel follows the count of its four pixels in the font's own double-size drawing.
TEST_F(GlyphTest, RealGlyphShadesFollowTheDoubleSizeCoverage) {
  for (int32_t points : {12, 11}) {
    const std::u16string chr = u"あ";
    const TWImage glyph = Glyph(chr, 4, points);
    const TSize x2Extent = renderer->TextExtent(chr, 2 * points);
    TWImage x2(x2Extent.cx, x2Extent.cy);
    x2.Fill(KeyColor);
    renderer->DrawText(x2, chr, 2 * points, FontColorToColor(4));
    const auto shades = ShadeTable(FontColorToColor(4));
    int written = 0;
    for (int y = 0; y < glyph.Height(); ++y)
      for (int x = 0; x < glyph.Width(); ++x) {
        // Output pixels without a whole 2 × 2 block in the double-size drawing stay untouched.
        int count = 0;
        if (2 * x + 1 < x2.Width() && 2 * y + 1 < x2.Height())
          for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            count += x2.Pixel(2 * x + dx, 2 * y + dy) != KeyColor;
        ASSERT_EQ(glyph.Pixel(x, y), shades[count]) << points << "pt at " << x << "," << y;
        written += count > 0;
      }
    EXPECT_GT(written, glyph.Width() * glyph.Height() / 10) << "あ covers a fair part of its cell";
  }
}

TEST_F(GlyphTest, SpaceAndKeyColouredTextWriteNothing) {
  for (auto [chr, color] : {std::pair{u" ", 0}, {u"あ", static_cast<int32_t>(KeyColor)}}) {
    const TWImage glyph = Glyph(chr, color, 12);
    ASSERT_FALSE(glyph.Empty());
    for (int y = 0; y < glyph.Height(); ++y)
      for (int x = 0; x < glyph.Width(); ++x)
        ASSERT_EQ(glyph.Pixel(x, y), KeyColor);
  }
}

TEST_F(GlyphTest, GlyphsUseOnlyTheirColoursShades) {
  for (int32_t code : {0, 2, 6}) { // black would make all shades one colour
    const TWImage glyph = Glyph(u"永", code, 12);
    const auto shades = ShadeTable(FontColorToColor(code));
    std::array<int, 5> seen{};
    for (int y = 0; y < glyph.Height(); ++y)
      for (int x = 0; x < glyph.Width(); ++x) {
        const auto it = std::find(shades.begin(), shades.end(), glyph.Pixel(x, y));
        ASSERT_NE(it, shades.end()) << code;
        ++seen[static_cast<size_t>(it - shades.begin())];
      }
    EXPECT_GT(seen[4], 0) << "some pixels are fully covered";
    EXPECT_GT(seen[1] + seen[2] + seen[3], 0) << "edges are shaded";
  }
}
} // namespace
