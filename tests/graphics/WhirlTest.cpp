// The whirl table's entries, the remap of a frame through it (the screen's fast path against the
// general transform), and TransformBitmap's contract for both pixel formats.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "graphics/BitmapUtils.h"
#include "graphics/Whirl.h"

namespace {

const TWhirl& Built() {
  static const TWhirl whirl = [] {
    TWhirl w;
    w.Whirl_Deafault();
    return w;
  }();
  return whirl;
}

TWImage Noise(int w, int h, TPixelFormat format, unsigned seed) {
  TWImage image(w, h, format);
  std::mt19937 rng(seed);
  for (size_t i = 0; i < static_cast<size_t>(image.Stride()) * h; ++i)
    image.Bits()[i] = static_cast<uint8_t>(rng() | 1); // never all zero: black means "outside"
  return image;
}

std::vector<uint8_t> Bytes(const TWImage& image) {
  return {image.Bits(), image.Bits() + static_cast<size_t>(image.Stride()) * image.Height()};
}

} // namespace

TEST(Whirl, TableEntries) {
  struct Case {
    TPoint at, entry;
  };
  const Case cases[] = {
      {{330, 240}, {325, 248}}, {{420, 240}, {409, 285}}, {{320, 340}, {275, 329}},
      {{320, 240}, {320, 240}}, // the centre
      {{0, 0}, {0, 0}},         {{639, 240}, {639, 240}}, {{640, 480}, {640, 480}},
      {{320, 560}, {320, 560}}, // 320 below the centre: just outside the circle
  };
  for (const Case& c : cases) {
    const TPoint got = Built().WhirlFunc(c.at);
    EXPECT_EQ(got.x, c.entry.x) << c.at.x << "," << c.at.y;
    EXPECT_EQ(got.y, c.entry.y) << c.at.x << "," << c.at.y;
  }
  // Beyond the table, and before it is built, a point maps to itself.
  EXPECT_EQ(Built().WhirlFunc(TPoint{700, 20}), (TPoint{700, 20}));
  EXPECT_EQ(Built().WhirlFunc(TPoint{-3, 500}), (TPoint{-3, 500}));
  EXPECT_EQ(TWhirl().WhirlFunc(TPoint{330, 240}), (TPoint{330, 240}));
  TWhirl self = Built();
  EXPECT_EQ(TWhirl::WhirlFunc(TPoint{330, 240}, &self), (TPoint{325, 248}));
}

TEST(Whirl, ScreenFrameMatchesTheGeneralTransformAndBuildsTheTableOnFirstUse) {
  for (TPixelFormat format : {TPixelFormat::pf32bit, TPixelFormat::pf8bit}) {
    const TWImage frame = Noise(640, 480, format, 11);
    TWhirl whirl = Built();
    TWhirl fresh; // not built: the first frame builds it
    const auto fast = fresh.WhirlBitmap(frame);
    EXPECT_TRUE(fresh.Built());
    const auto general = TransformBitmap(frame, 640, 480, &TWhirl::WhirlFunc, 0, &whirl);
    ASSERT_EQ(fast->PixelFormat(), format);
    ASSERT_EQ(fast->Width(), 640);
    EXPECT_EQ(Bytes(*fast), Bytes(*general));
  }
}

TEST(Whirl, PointsMappedOutsideTheFrameTurnBlack) {
  const TWImage frame = Noise(640, 480, TPixelFormat::pf32bit, 12);
  TWhirl whirl = Built();
  const auto twisted = whirl.WhirlBitmap(frame);
  int outside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const TPoint s = Built().WhirlFunc(TPoint{x, y});
      const bool in = s.x >= 0 && s.x < 640 && s.y >= 0 && s.y < 480;
      const uint8_t* got = twisted->ScanLine(y) + 4 * x;
      if (in) {
        ASSERT_EQ(std::memcmp(got, frame.ScanLine(s.y) + 4 * s.x, 4), 0) << x << "," << y;
      } else {
        ++outside;
        uint32_t zero = 0;
        ASSERT_EQ(std::memcmp(got, &zero, 4), 0) << x << "," << y;
      }
    }
  EXPECT_GT(outside, 0); // the circle reaches past the top and bottom edges
}

TEST(Whirl, OtherSizesUseTheTableWhereItReaches) {
  // Wider than the table: columns beyond it map to themselves.
  const TWImage wide = Noise(700, 10, TPixelFormat::pf32bit, 13);
  TWhirl whirl = Built();
  const auto twisted = whirl.WhirlBitmap(wide);
  for (int x = 641; x < 700; ++x)
    EXPECT_EQ(std::memcmp(twisted->ScanLine(5) + 4 * x, wide.ScanLine(5) + 4 * x, 4), 0) << x;
}

TEST(TransformBitmap, AsksRowByRowAndFillsOutsideWithTheDefaultColour) {
  TWImage grey(3, 2, TPixelFormat::pf8bit);
  for (int i = 0; i < 6; ++i)
    grey.Bits()[i] = static_cast<uint8_t>(10 + i);
  std::vector<TPoint> asked;
  // A shift by one column to the right, into a larger picture.
  auto shift = [&](TPoint pos, void* data) {
    asked.push_back(pos);
    EXPECT_EQ(data, &asked);
    return TPoint{pos.x - 1, pos.y};
  };
  const auto out = TransformBitmap(grey, 4, 3, shift, 0x00FFFFFF, &asked);
  ASSERT_EQ(out->PixelFormat(), TPixelFormat::pf8bit);
  ASSERT_EQ(asked.size(), 12u);
  EXPECT_EQ(asked[1], (TPoint{1, 0})); // columns first, within a row
  EXPECT_EQ(asked[4], (TPoint{0, 1}));
  const uint8_t want[3][4] = {{255, 10, 11, 12}, {255, 13, 14, 15}, {255, 255, 255, 255}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(out->ScanLine(y)[x], want[y][x]) << x << "," << y;
  EXPECT_EQ(grey.Bits()[0], 10); // the original is untouched

  TWImage colour(2, 1);
  colour.Fill(0x00010203);
  const auto black = TransformBitmap(
      colour, 2, 1,
      [](TPoint pos, void*) {
        return TPoint{pos.x * 5, 0};
      },
      0x00112233, nullptr);
  uint32_t px;
  std::memcpy(&px, black->ScanLine(0) + 4, 4);
  EXPECT_EQ(px, 0x00332211u); // the default colour, red in the lowest byte of a TColor
  EXPECT_THROW(TransformBitmap(colour, -1, 1, shift, 0, nullptr), std::runtime_error);
}
