// Contrast ratios as low-vision readers need them, and the nearest readable colour.

#include <gtest/gtest.h>

#include "graphics/Contrast.h"

TEST(Contrast, KnownRatios) {
  const TRgb black{0, 0, 0}, white{255, 255, 255};
  EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(white, black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio({90, 90, 90}, {90, 90, 90}), 1.0);
  // The grey that just fails on white and the one that just passes.
  EXPECT_NEAR(ContrastRatio({119, 119, 119}, white), 4.48, 0.01);
  EXPECT_NEAR(ContrastRatio({118, 118, 118}, white), 4.54, 0.01);
  EXPECT_NEAR(RelativeLuminance({255, 0, 0}), 0.2126, 1e-9);
}

TEST(Contrast, ReadableKeepsWhatReadsAndMovesTheRestJustFarEnough) {
  const TRgb night{0, 0, 16}, paper{250, 250, 240};
  struct TCase {
    TRgb text, background;
  };
  for (const TCase& c :
       {TCase{{0, 0, 0}, night}, TCase{{40, 40, 160}, night}, TCase{{255, 255, 0}, paper},
        TCase{{200, 200, 200}, paper}, TCase{{128, 128, 128}, {128, 128, 128}}}) {
    const TRgb r = Readable(c.text, c.background);
    EXPECT_GE(ContrastRatio(r, c.background), kReadableContrast);
    // One level less far would not read: the colour moved no further than it had to.
    const auto back = [](uint8_t from, uint8_t to) {
      return static_cast<uint8_t>(to > from ? to - 1 : to < from ? to + 1 : to);
    };
    const TRgb nearer{back(c.text.r, r.r), back(c.text.g, r.g), back(c.text.b, r.b)};
    EXPECT_LT(ContrastRatio(nearer, c.background), kReadableContrast + 0.05);
  }
  const TRgb white{255, 255, 255};
  EXPECT_EQ(Readable(white, night), white);
}
