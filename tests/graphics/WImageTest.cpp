// TWImage itself: pixel formats, fill, and the platform-style draws (block copy, stretching draw,
// transparent draw) with their clipping and overlap rules.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "graphics/WImage.h"

namespace {

// Blue = x, green = y, red = 7, fourth byte 1: every pixel tells where it came from.
TWImage Coordinates(int w, int h) {
  TWImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = image.ScanLine(y) + 4 * x;
      p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 7, p[3] = 1;
    }
  return image;
}

uint32_t Word(const TWImage& image, int x, int y) {
  uint32_t v;
  std::memcpy(&v, image.ScanLine(y) + 4 * x, 4);
  return v;
}

uint32_t CoordWord(int x, int y) { return uint32_t(x) | uint32_t(y) << 8 | 7u << 16 | 1u << 24; }

} // namespace

TEST(WImage, PixelFormatChanges) {
  TWImage image(3, 1);
  image.SetPixel(0, 0, 0x000000FF); // red
  image.SetPixel(1, 0, 0x00808080); // grey 128
  image.SetPixel(2, 0, 0x00FFFFFF);
  image.ScanLine(0)[3] = 99; // a fourth byte does not change the grey level
  image.SetPixelFormat(TPixelFormat::pf8bit);
  ASSERT_EQ(image.PixelFormat(), TPixelFormat::pf8bit);
  EXPECT_EQ(image.ScanLine(0)[0], 77); // (255 × 77 + 128) >> 8
  EXPECT_EQ(image.ScanLine(0)[1], 128);
  EXPECT_EQ(image.ScanLine(0)[2], 255);
  image.SetPixelFormat(TPixelFormat::pf32bit);
  EXPECT_EQ(Word(image, 1, 0), 0x00808080u); // grey spread over blue, green, red; fourth 0
  // Grey masks give the same bytes at any depth.
  TWImage grey(256, 1);
  for (int v = 0; v < 256; ++v)
    grey.SetPixel(v, 0, v * 0x010101u);
  grey.SetPixelFormat(TPixelFormat::pf8bit);
  for (int v = 0; v < 256; ++v)
    ASSERT_EQ(grey.ScanLine(0)[v], v);
}

TEST(WImage, FillAndKeyColour) {
  TWImage image(4, 3);
  image.Fill(KeyColor);
  EXPECT_EQ(Word(image, 3, 2), 0x005F5F5Fu);
  image.SetPixel(0, 2, 0x00332211); // bottom-left: red 0x11, green 0x22, blue 0x33
  EXPECT_EQ(image.EffectiveTransparentColor(), 0x00332211u);
  image.TransparentFixed = true;
  image.TransparentColor = 5;
  EXPECT_EQ(image.EffectiveTransparentColor(), 5u);
}

TEST(BlockCopy, CopiesOnlyWhatLiesInsideBoth) {
  const TWImage src = Coordinates(10, 8);
  TWImage dst(6, 5);
  dst.Fill(0);
  src.BlockCopy(-2, 3, 8, 10, 1, -1, dst); // no sliding: cut on every side
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      // destination (x, y) = source (x − 1 − 2, y + 1 + 3) when that lies in both rectangles
      const int sx = x - 3, sy = y + 4;
      const bool copied = sx >= 0 && sy < 8;
      EXPECT_EQ(Word(dst, x, y), copied ? CoordWord(sx, sy) : 0u) << x << "," << y;
    }
  // A negative size copies nothing.
  const TWImage before = dst;
  for (const auto& [w, h] : {std::pair{-5, 5}, std::pair{5, -5}, std::pair{-1, -1}}) {
    src.BlockCopy(0, 0, w, h, 0, 0, dst);
    for (int y = 0; y < 5; ++y)
      ASSERT_EQ(std::memcmp(dst.ScanLine(y), before.ScanLine(y), 6 * 4), 0) << w << " × " << h;
  }
  TWImage grey(4, 4, TPixelFormat::pf8bit);
  EXPECT_THROW(src.BlockCopy(0, 0, 4, 4, 0, 0, grey), std::runtime_error);
}

TEST(BlockCopy, OverlapInsideOnePictureMovesTheOriginal) {
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      TWImage image = Coordinates(12, 10);
      const TWImage original = image;
      image.BlockCopy(3, 3, 6, 4, 3 + dx, 3 + dy, image);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
          ASSERT_EQ(Word(image, 3 + dx + x, 3 + dy + y), Word(original, 3 + x, 3 + y))
              << dx << "," << dy;
    }
}

TEST(BlockCopy, WholeRowsMoveInOnePieceAndLeaveTheOtherRows) {
  // Whole-width copies, also ones clipped to the whole width, up and down inside one picture.
  for (int left : {0, -2})
    for (int dy = -3; dy <= 3; ++dy) {
      TWImage image = Coordinates(12, 10);
      const TWImage original = image;
      image.BlockCopy(left, 3, 16, 4, left, 3 + dy, image);
      for (int y = 0; y < 10; ++y) {
        const bool moved = y >= 3 + dy && y < 7 + dy;
        for (int x = 0; x < 12; ++x)
          ASSERT_EQ(Word(image, x, y), Word(original, x, moved ? y - dy : y))
              << "left " << left << " dy " << dy << " at " << x << "," << y;
      }
    }
}

TEST(StretchDraw, NearestNeighbourIntoTheRectangle) {
  const TWImage src = Coordinates(4, 2);
  TWImage dst(10, 6);
  dst.Fill(0);
  src.StretchDraw(dst, 1, 1, 9, 5); // 2 × in both directions
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 9; ++x)
      EXPECT_EQ(Word(dst, x, y), CoordWord((x - 1) / 2, (y - 1) / 2));
  EXPECT_EQ(Word(dst, 0, 0), 0u);
  EXPECT_EQ(Word(dst, 9, 5), 0u);
  TWImage shrunk(2, 1);
  Coordinates(6, 3).StretchDraw(shrunk, 0, 0, 2, 1);
  EXPECT_EQ(Word(shrunk, 0, 0), CoordWord(0, 0));
  EXPECT_EQ(Word(shrunk, 1, 0), CoordWord(3, 0));
}

TEST(StretchDraw, ClipsReversedRectanglesAndTransparency) {
  const TWImage src = Coordinates(4, 4);
  TWImage dst(4, 4);
  dst.Fill(0);
  src.StretchDraw(dst, 3, 0, 1, 4); // x2 < x1: nothing
  src.StretchDraw(dst, 0, 3, 4, 1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      ASSERT_EQ(Word(dst, x, y), 0u);
  src.StretchDraw(dst, -4, -4, 4, 4); // clipped: the destination shows the lower-right half
  EXPECT_EQ(Word(dst, 0, 0), CoordWord(2, 2));
  EXPECT_EQ(Word(dst, 3, 3), CoordWord(3, 3));
  TWImage keyed = Coordinates(4, 4);
  keyed.Transparent = true; // automatic colour: the bottom-left pixel's, (0, 3)
  std::memcpy(keyed.ScanLine(0) + 8, keyed.ScanLine(3), 4);
  dst.Fill(0x00ABCDEF);
  keyed.StretchDraw(dst, 0, 0, 4, 4);
  EXPECT_EQ(Word(dst, 0, 3), 0x00EFCDABu); // left out
  EXPECT_EQ(Word(dst, 2, 0), 0x00EFCDABu); // the same colour elsewhere: left out too
  EXPECT_EQ(Word(dst, 1, 3), CoordWord(1, 3));
  TWImage grey(4, 4, TPixelFormat::pf8bit);
  EXPECT_THROW(src.StretchDraw(grey, 0, 0, 4, 4), std::runtime_error);
}

TEST(DrawTransparent, LeavesOutTheKeyAndClips) {
  TWImage src = Coordinates(3, 3);
  src.SetPixel(1, 1, KeyColor);
  TWImage dst(4, 4);
  dst.Fill(0x00010203);
  src.DrawTransparent(dst, 2, -1, KeyColor);
  EXPECT_EQ(Word(dst, 2, 0), CoordWord(0, 1));
  EXPECT_EQ(Word(dst, 3, 0), 0x00030201u); // the key pixel (1, 1) is left out
  EXPECT_EQ(Word(dst, 3, 1), CoordWord(1, 2));
  EXPECT_EQ(Word(dst, 1, 1), 0x00030201u);
  const TWImage before = dst;
  src.DrawTransparent(dst, 100, 100, KeyColor); // wholly outside: nothing
  for (int y = 0; y < 4; ++y)
    EXPECT_EQ(std::memcmp(dst.ScanLine(y), before.ScanLine(y), 4 * 4), 0) << y;
}

TEST(WImageSize, EverySideStaysWithinThePictureLimit) {
  // An empty picture with one vast side still needs a row length that fits.
  for (const auto& [w, h] :
       {std::pair{INT32_MAX, 0}, std::pair{0, INT32_MAX}, std::pair{-1, 4}, std::pair{8193, 8192}})
    EXPECT_THROW(TWImage(w, h), std::runtime_error) << w << " × " << h;
}
