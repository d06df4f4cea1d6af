// JPEG decoding: colour, greyscale and Adobe CMYK files made here with libjpeg's compressor, the
// picture's orientation and fourth byte, and refusals of truncated, garbage and oversized data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <jpeglib.h>

#include "JpegSamples.h"
#include "graphics/Jpeg.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A picture of w × h whose top half has one sample tuple and bottom half another.
Bytes TwoHalves(int w, int h, const Bytes& top, const Bytes& bottom) {
  Bytes samples;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      samples.insert(samples.end(), (y < h / 2 ? top : bottom).begin(),
                     (y < h / 2 ? top : bottom).end());
  return samples;
}

void ExpectPixel(const TWImage& image, int x, int y, int r, int g, int b) {
  const uint8_t* p = image.ScanLine(y) + 4 * x;
  EXPECT_NEAR(p[2], r, 3) << x << "," << y;
  EXPECT_NEAR(p[1], g, 3) << x << "," << y;
  EXPECT_NEAR(p[0], b, 3) << x << "," << y;
  EXPECT_EQ(p[3], 0) << x << "," << y;
}

TWImage Decode(const Bytes& b) { return ReadJpeg(b.data(), b.size()); }

} // namespace

TEST(Jpeg, ColourTopRowFirstWithFourthByteZero) {
  const Bytes file =
      EncodeJpeg(24, 16, JCS_RGB, 3, TwoHalves(24, 16, {200, 100, 50}, {10, 40, 230}));
  const TWImage image = Decode(file);
  ASSERT_EQ(image.Width(), 24);
  ASSERT_EQ(image.Height(), 16);
  ASSERT_EQ(image.PixelFormat(), TPixelFormat::pf32bit);
  ExpectPixel(image, 3, 2, 200, 100, 50);
  ExpectPixel(image, 23, 13, 10, 40, 230);
}

TEST(Jpeg, Greyscale) {
  const TWImage image =
      Decode(EncodeJpeg(16, 16, JCS_GRAYSCALE, 1, TwoHalves(16, 16, {30}, {220})));
  ExpectPixel(image, 0, 0, 30, 30, 30);
  ExpectPixel(image, 15, 15, 220, 220, 220);
}

TEST(Jpeg, AdobeCmykIsStoredInverted) {
  // libjpeg marks CMYK files with the Adobe marker, whose samples are inverted: 255 is no ink.
  // (255, 0, 255, 255): no cyan, full magenta, no yellow, no black → magenta.
  const Bytes file =
      EncodeJpeg(16, 16, JCS_CMYK, 4, TwoHalves(16, 16, {255, 0, 255, 255}, {255, 255, 255, 128}));
  const TWImage image = Decode(file);
  ExpectPixel(image, 2, 2, 255, 0, 255);
  ExpectPixel(image, 9, 12, 128, 128, 128); // half black
}

TEST(Jpeg, RefusesBrokenData) {
  // Noise, so that most of the file is entropy-coded data and a cut lands inside it.
  std::mt19937 rng(3);
  Bytes noise(64 * 64 * 3);
  for (auto& v : noise)
    v = static_cast<uint8_t>(rng());
  const Bytes file = EncodeJpeg(64, 64, JCS_RGB, 3, noise);
  ASSERT_NO_THROW(Decode(file));
  EXPECT_THROW(ReadJpeg(file.data(), file.size() * 3 / 4), EImageError); // truncated
  EXPECT_THROW(ReadJpeg(file.data(), file.size() - 2), EImageError);     // no end marker
  EXPECT_THROW(ReadJpeg(file.data(), 300), EImageError);
  EXPECT_THROW(ReadJpeg(file.data(), 2), EImageError);
  EXPECT_THROW(ReadJpeg(nullptr, 0), EImageError);
  const Bytes garbage(500, 0x5A);
  EXPECT_THROW(Decode(garbage), EImageError);
  Bytes scrambled = file;
  for (size_t i = 2; i < 200 && i < scrambled.size(); i += 7)
    scrambled[i] ^= 0xFF;
  try { // damaged markers: refused, or decoded to some picture, but never a crash
    Decode(scrambled);
  } catch (const EImageError&) {
  }
  EXPECT_THROW(ReadJpegFile("/nonexistent/quillet.jpg"), EImageError);
}

TEST(Jpeg, RefusesOversizedPictures) {
  // 40 000 pixels wide: beyond the 32 768 we accept, although the file itself is small.
  const Bytes file = EncodeJpeg(40000, 1, JCS_GRAYSCALE, 1, Bytes(40000, 128));
  EXPECT_THROW(Decode(file), EImageError);
}
