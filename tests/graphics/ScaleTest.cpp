// The full-screen scaler and the present path's frame copy.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graphics/FrameDiff.h"
#include "graphics/Scale.h"

namespace {

struct TPicture {
  int width, height;
  std::vector<uint32_t> words;
  TPicture(int w, int h, uint32_t fill = 0) : width(w), height(h), words(size_t(w) * h, fill) {}
  TPixels32 View() { return {reinterpret_cast<uint8_t*>(words.data()), width, height, width * 4}; }
  uint32_t& At(int x, int y) { return words[size_t(y) * width + x]; }
};

TPicture Random(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  TPicture p(w, h);
  for (uint32_t& v : p.words)
    v = static_cast<uint32_t>(rng());
  return p;
}

TEST(Scale, SmoothBlendsBetweenPixelCentresAndClampsAtTheEdges) {
  // One column from 0 to 255 blue, scaled to 8 rows: samples at o / 4 − 3/8 of a pixel.
  TPicture in(1, 2);
  in.At(0, 0) = 0;
  in.At(0, 1) = 255;
  TPicture out(5, 8); // five columns, so the vector blend and its tail both run
  ScalePixels(in.View(), out.View(), {0, 0, 5, 8}, true);
  const uint32_t want[] = {0, 0, 31, 95, 159, 223, 255, 255};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(out.At(x, y), want[y]) << x << "," << y;

  // Every byte blends on its own, without carries into its neighbour.
  TPicture row(2, 1);
  row.At(0, 0) = 0x00FF00FF;
  row.At(1, 0) = 0xFF00FF00;
  TPicture wide(4, 1);
  ScalePixels(row.View(), wide.View(), {0, 0, 4, 1}, true);
  EXPECT_EQ(wide.At(0, 0), 0x00FF00FFu);
  EXPECT_EQ(wide.At(1, 0),
            0x3FBF3FBFu); // a quarter of the way: 255 × 64 div 256 = 63, 255 × 192 div 256 = 191
  EXPECT_EQ(wide.At(2, 0), 0xBF3FBF3Fu);
  EXPECT_EQ(wide.At(3, 0), 0xFF00FF00u);
}

TEST(Scale, NearestTakesThePixelUnderTheCentre) {
  // Which source column (row) an output column (row) shows, worked out by hand: the one under
  // its centre, the right-hand (lower) one when the centre falls on a border.
  struct Axis {
    int in, out;
    std::vector<std::pair<int, int>> taken; // {output, source}
  };
  const Axis axes[] = {
      {640, 1440, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {8, 3}, {1438, 639}, {1439, 639}}},
      {480, 1080, {{0, 0}, {2, 1}, {4, 2}, {1079, 479}}},              // 2.25 ×, like the columns
      {640, 1920, {{0, 0}, {2, 0}, {3, 1}, {1917, 639}, {1919, 639}}}, // 3 ×
      {4, 9, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {8, 3}}},
      {10, 3, {{0, 1}, {1, 5}, {2, 8}}}, // shrunk: centres at 1⅔, 5 (a border) and 8⅓
      {9, 4, {{0, 1}, {1, 3}, {2, 5}, {3, 7}}},
  };
  for (const Axis& a : axes) {
    // Columns, on a picture one row high, and rows, on one a column wide; each pixel holds its
    // own number.
    for (bool columns : {true, false}) {
      TPicture in(columns ? a.in : 1, columns ? 1 : a.in),
          out(columns ? a.out : 1, columns ? 1 : a.out);
      for (int i = 0; i < a.in; ++i)
        in.words[size_t(i)] = 0xFF000000u | uint32_t(i);
      ScalePixels(in.View(), out.View(), {0, 0, out.width, out.height}, false);
      for (auto [o, src] : a.taken)
        EXPECT_EQ(out.words[size_t(o)], 0xFF000000u | uint32_t(src))
            << a.in << " to " << a.out << (columns ? " columns, output " : " rows, output ") << o;
    }
  }
}

// Rescaling only the output area a change touches gives the picture a whole rescale gives.
TEST(Scale, RescalingTheTouchedAreaEqualsAWholeRescale) {
  struct Case {
    int inW, inH, outW, outH;
    TSpanRect change;
  } cases[] = {
      {640, 480, 1440, 1080, {200, 300, 224, 324}},
      {640, 480, 1440, 1080, {0, 0, 1, 1}},
      {640, 480, 1440, 1080, {639, 479, 640, 480}},
      {640, 480, 1920, 1440, {10, 0, 630, 3}},
      {7, 5, 23, 11, {3, 2, 4, 3}},
      {10, 9, 3, 4, {5, 4, 6, 5}},
  };
  for (const Case& c : cases)
    for (bool smooth : {true, false}) {
      TPicture in = Random(c.inW, c.inH, 2), out(c.outW, c.outH);
      ScalePixels(in.View(), out.View(), {0, 0, c.outW, c.outH}, smooth);
      std::mt19937 rng(3);
      for (int y = c.change.top; y < c.change.bottom; ++y)
        for (int x = c.change.left; x < c.change.right; ++x)
          in.At(x, y) = static_cast<uint32_t>(rng());
      ScalePixels(in.View(), out.View(), ScaledArea(in.View(), out.View(), c.change), smooth);
      TPicture whole(c.outW, c.outH);
      ScalePixels(in.View(), whole.View(), {0, 0, c.outW, c.outH}, smooth);
      ASSERT_EQ(out.words, whole.words)
          << c.inW << "x" << c.inH << " to " << c.outW << "x" << c.outH << " smooth " << smooth;
    }
}

TEST(FrameDiff, CopiesOnlyChangedWordsAndReportsTheirBounds) {
  const TPicture frame = Random(67, 9, 4);
  auto opaque = [](TPicture p) {
    for (uint32_t& v : p.words)
      v |= 0xFF000000;
    return p;
  };
  struct Case {
    std::vector<std::pair<int, int>> changed; // pixels given a new colour
    TSpanRect want;
  } cases[] = {
      {{}, {}},
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{66, 8}}, {66, 8, 67, 9}},
      {{{20, 3}, {40, 3}}, {20, 3, 41, 4}},        // one row, two far apart
      {{{33, 1}, {5, 7}, {60, 4}}, {5, 1, 61, 8}}, // several rows
      {{{16, 2}, {31, 2}, {47, 2}}, {16, 2, 48, 3}},
  };
  for (KernelPath path :
       {KernelPath::Scalar, KernelPath::Sse2, KernelPath::Avx2, KernelPath::Avx512}) {
    if (!KernelPathSupported(path))
      continue;
    for (const Case& c : cases) {
      TPicture in = frame, shown = opaque(frame);
      for (auto [x, y] : c.changed)
        in.At(x, y) ^= 0x00808080;
      EXPECT_EQ(CopyChangedOpaque(in.View(), shown.View(), path), c.want)
          << c.changed.size() << " path " << static_cast<int>(path);
      EXPECT_EQ(shown.words, opaque(in).words);
    }
    // Only the fourth byte differs: nothing to show.
    TPicture in = frame, shown = opaque(frame);
    for (uint32_t& v : in.words)
      v &= 0x00FFFFFF;
    EXPECT_TRUE(CopyChangedOpaque(in.View(), shown.View(), path).Empty());
  }
}

} // namespace
