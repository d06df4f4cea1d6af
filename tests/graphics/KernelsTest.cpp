// The blend kernels: the formulas' worked values, the clipping steps, the vector paths against
// the scalar reference, same-picture drawing and the format checks.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graphics/Cpu.h"
#include "graphics/Kernels.h"
#include "graphics/WImage.h"

namespace {

// The four bytes lie in the order a 32-bit scan line stores them, so a pixel can be copied to and
// from picture memory with a plain four-byte memcpy. Reordering the fields would swap colours in
// every test here.
struct Bgrx {
  uint8_t b, g, r, t;
};

TWImage Solid(int w, int h, Bgrx c) {
  TWImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      std::memcpy(image.ScanLine(y) + 4 * x, &c, 4);
  return image;
}

Bgrx At(const TWImage& image, int x, int y) {
  Bgrx c;
  std::memcpy(&c, image.ScanLine(y) + 4 * x, 4);
  return c;
}

// Neither this nor At checks the coordinates, so x and y must lie inside a 32-bit picture.
void Put(TWImage& image, int x, int y, Bgrx c) { std::memcpy(image.ScanLine(y) + 4 * x, &c, 4); }

// Takes the whole buffer, not just the drawn rectangle, so comparing two results also catches a
// kernel that writes outside the rectangle it was given.
std::vector<uint8_t> Bytes(const TWImage& image) {
  return {image.Bits(), image.Bits() + static_cast<size_t>(image.Stride()) * image.Height()};
}

// Random pixels; about a quarter carry the key colour of the bottom-left pixel, and fourth bytes
// of 0 and 255 are common so the alpha-channel special cases are hit.
TWImage RandomPicture(int w, int h, std::mt19937& rng) {
  TWImage image(w, h);
  std::uniform_int_distribution<int> byte(0, 255), pick(0, 7);
  // Fills the buffer as one block, which works because 32-bit rows follow each other without
  // padding.
  for (int i = 0; i < w * h * 4; ++i)
    image.Bits()[i] = static_cast<uint8_t>(byte(rng));
  // The key is read before the loop changes anything. The loop may alter this pixel's fourth byte
  // but not its colour, so the picture's key stays the one copied into the other pixels.
  const Bgrx key = At(image, 0, h - 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Bgrx c = At(image, x, y);
      // One draw from 0 to 7 picks the treatment: 0 and 1 take the key colour, 2 and 5 clear the
      // fourth byte, 3 and 6 set it to 255, and 4 and 7 leave the pixel random.
      const int p = pick(rng);
      if (p < 2)
        c.b = key.b, c.g = key.g, c.r = key.r;
      if (p == 2 || p == 5)
        c.t = 0;
      if (p == 3 || p == 6)
        c.t = 255;
      Put(image, x, y, c);
    }
  return image;
}

// A sprite's alpha: runs of 1 to 40 pixels that are all clear, all opaque or soft, so vector steps
// meet whole runs, runs cut at any offset and mixed steps.
TWImage RunPicture(int w, int h, std::mt19937& rng) {
  TWImage image(w, h);
  std::uniform_int_distribution<int> byte(0, 255), length(1, 40), kind(0, 2);
  for (int i = 0; i < w * h * 4; ++i)
    image.Bits()[i] = static_cast<uint8_t>(byte(rng));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w;) {
      // The kind is drawn once per run, but a soft run draws a new byte for each of its pixels.
      // Two neighbouring runs may get the same kind and so form one longer than 40.
      const int k = kind(rng);
      // The run is cut at the row's end, so the next row starts with a fresh kind.
      for (int end = std::min(w, x + length(rng)); x < end; ++x)
        image.ScanLine(y)[4 * x + 3] = static_cast<uint8_t>(k == 0 ? 255 : k == 1 ? 0 : byte(rng));
    }
  return image;
}

TWImage RandomMask(int w, int h, std::mt19937& rng) {
  TWImage mask(w, h, TPixelFormat::pf8bit);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < w * h; ++i)
    mask.Bits()[i] = static_cast<uint8_t>(byte(rng));
  return mask;
}

// The random, full-frame and same-picture comparisons walk this list, so a new kernel is compared
// with the scalar path there only once it is added here.
constexpr KernelId AllKernels[] = {
    KernelId::ScrollAlpha, KernelId::ScrollAdd,    KernelId::ScrollSub,     KernelId::ScrollDark,
    KernelId::ScrollTrans, KernelId::ColorKeyDraw, KernelId::ColorKeyAlpha, KernelId::ColorKeyAdd,
    KernelId::ColorKeySub, KernelId::ColorKeyDark, KernelId::AlphaCh,       KernelId::AlphaChAlpha};

// 16500 puts ScrollTrans's 2 × (128 − a) near the 16-bit limit.
const uint32_t Alphas[] = {
    static_cast<uint32_t>(-5), 0, 1, 127, 128, 129, 255, 256, 257, 300, 16500, 70000};

// The fields stand in the order in which Clipping and RunKernel take them: source left and top,
// width and height, then destination left and top.
struct TRect6 {
  int sl, st, w, h, l, t;
};

// Source 37 × 23 onto destination 41 × 29: odd widths, every clipping step, sizes beyond both.
const TRect6 Rects[] = {
    {0, 0, 37, 23, 0, 0},
    {1, 2, 1, 1, 3, 4},
    {2, 1, 3, 5, 1, 1},
    {5, 3, 7, 9, 11, 2},
    {0, 0, 9, 4, 32, 25},
    {3, 0, 15, 6, 0, 20},
    {1, 1, 17, 13, 5, 7},
    {0, 2, 31, 11, 9, 3},
    {4, 4, 33, 19, 0, 0},
    {-4, -7, 10, 10, 2, 2},
    {30, 20, 20, 10, 1, 1},
    {0, 0, 100, 100, 0, 0},
    {6, 2, 20, 8, -9, -3},
    {0, 0, 20, 8, -25, 0},
    {0, 0, 13, 8, 35, 26},
    {2, 3, -11, -7, 4, 5},
    {0, 0, 5, 5, 41, 0},
    {0, 0, 5, 5, 0, 29},
    {0, 0, 5, 5, 42, 0},
    {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
};

// Leaves out paths this processor can't run, since calling one would execute unknown instructions.
// The result may be empty, and each caller must cope with that by skipping or by looping over
// nothing.
std::vector<KernelPath> VectorPaths() {
  std::vector<KernelPath> paths;
  for (KernelPath p : {KernelPath::Sse2, KernelPath::Avx2, KernelPath::Avx512})
    if (KernelPathSupported(p))
      paths.push_back(p);
  return paths;
}

// Alpha is printed as a signed number, so the wrapped value of -5 reads as -5 and not as
// 4294967291.
std::string Describe(KernelId id, uint32_t a, const TRect6& r) {
  return "kernel " + std::to_string(static_cast<int>(id)) + " alpha " +
         std::to_string(static_cast<int32_t>(a)) + " rect " + std::to_string(r.sl) + "," +
         std::to_string(r.st) + "," + std::to_string(r.w) + "," + std::to_string(r.h) + "," +
         std::to_string(r.l) + "," + std::to_string(r.t);
}

} // namespace

// ---- Clipping -----------------------------------------------------------------------------

struct ClipCase {
  const char* what;
  int srcW, srcH, dstW, dstH;
  TRect6 in;
  // False means that nothing is left to draw; the rectangle's numbers are then not compared.
  bool result;
  TRect6 out; // checked only when result is true
};

// One case traced: a 20-row rectangle at source row 45 of 50 ends at 65, so it slides up 15 rows
// to 30. Its destination top of -4 then cuts four rows, which gives source row 34, height 16 and
// top 0. The INT_MIN case matters because negating that value overflows an int; it must still come
// out as the full 100 × 50 source.
TEST(Clipping, FollowsTheSixSteps) {
  const ClipCase cases[] = {
      {"left of the destination", 100, 50, 200, 100, {0, 0, 50, 10, -50, 0}, false, {}},
      {"partly left", 100, 50, 200, 100, {0, 0, 50, 10, -10, 0}, true, {10, 0, 40, 10, 0, 0}},
      {"slides back inside the source",
       100,
       50,
       200,
       100,
       {80, 0, 50, 10, 0, 0},
       true,
       {50, 0, 50, 10, 0, 0}},
      {"wider than the source",
       100,
       50,
       200,
       100,
       {30, 0, 150, 10, 0, 0},
       true,
       {0, 0, 100, 10, 0, 0}},
      {"left equals the destination width", 100, 50, 200, 100, {0, 0, 10, 10, 200, 0}, false, {}},
      {"left beyond the destination", 100, 50, 200, 100, {0, 0, 10, 10, 201, 0}, false, {}},
      {"negative source position",
       100,
       50,
       200,
       100,
       {-5, -6, 10, 10, 0, 0},
       true,
       {0, 0, 10, 10, 0, 0}},
      {"negative sizes", 100, 50, 200, 100, {0, 0, -10, -20, 0, 0}, true, {0, 0, 10, 20, 0, 0}},
      {"cut at the destination's right",
       100,
       50,
       60,
       100,
       {0, 0, 50, 10, 30, 0},
       true,
       {0, 0, 30, 10, 30, 0}},
      {"partly above, slid first",
       100,
       50,
       200,
       100,
       {0, 45, 20, 20, 0, -4},
       true,
       {0, 34, 20, 16, 0, 0}},
      {"cut at the bottom", 100, 50, 200, 30, {0, 0, 20, 20, 0, 25}, true, {0, 0, 20, 5, 0, 25}},
      {"zero width", 100, 50, 200, 100, {0, 0, 0, 10, 0, 0}, false, {}},
      {"extreme values",
       100,
       50,
       200,
       100,
       {INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0, 0},
       true,
       {0, 0, 100, 50, 0, 0}},
      {"empty source", 0, 0, 200, 100, {0, 0, 10, 10, 0, 0}, false, {}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TWImage src(c.srcW, c.srcH), dst(c.dstW, c.dstH);
    // Clipping changes the six numbers in place, so it works on a copy and the table stays as
    // written.
    TRect6 r = c.in;
    EXPECT_EQ(src.Clipping(dst, r.sl, r.st, r.w, r.h, r.l, r.t), c.result);
    if (!c.result)
      continue;
    EXPECT_EQ(r.sl, c.out.sl);
    EXPECT_EQ(r.st, c.out.st);
    EXPECT_EQ(r.w, c.out.w);
    EXPECT_EQ(r.h, c.out.h);
    EXPECT_EQ(r.l, c.out.l);
    EXPECT_EQ(r.t, c.out.t);
  }
}

TEST(Clipping, KernelsDrawTheClippedColumns) {
  // A row whose blue byte is the column number shows which source columns arrive where.
  TWImage src(100, 1);
  for (int x = 0; x < 100; ++x)
    Put(src, x, 0, {static_cast<uint8_t>(x), 1, 2, 0});
  // The fill of 255 can't be mistaken for a source column, as those go only up to 99.
  TWImage dst = Solid(60, 1, {255, 255, 255, 0});
  src.ScrollAlphaMMX(256, 80, 0, 50, 1, -10, 0, dst); // slides to 50..99, then cuts 10
  // The slide starts the source at column 50 and the cut skips ten more, so column 60 lands at x =
  // 0 and column 99 at x = 39. Alpha 256 copies, so the blue byte arrives unchanged.
  for (int x = 0; x < 40; ++x)
    EXPECT_EQ(At(dst, x, 0).b, 60 + x) << x;
  for (int x = 40; x < 60; ++x)
    EXPECT_EQ(At(dst, x, 0).b, 255) << x;
}

// ---- Worked values of the formulas ---------------------------------------------------------

struct ByteCase {
  const char* what;
  KernelId id;
  // Unsigned, as the kernels take it; a negative alpha is passed as its wrapped 32-bit value.
  uint32_t a;
  uint8_t s, d, t; // t: the source's fourth byte (the pixel's own for AlphaCh)
  int expected;    // the first byte of the result; -1: the destination stays as it was
};

// Products are kept to 16 bits and then divided by 256. Add at -5: 255 × -5 is -1275, which wraps
// to 64261 and gives 251. Sub at 300: 76500 wraps to 10964 and gives 42. Dark weighs by 256 - a,
// so at 300 it has 100 × -44 = -4400, which wraps to 61136 and gives 238. The fourth byte counts
// as transparency: at 128 the source weighs 127, and 255 × 127 / 256 gives 126.
TEST(Kernels, WorkedValues) {
  const uint32_t minus5 = static_cast<uint32_t>(-5);
  const ByteCase cases[] = {
      {"alpha 0 draws nothing", KernelId::ScrollAlpha, 0, 255, 7, 0, -1},
      {"alpha 128 halves", KernelId::ScrollAlpha, 128, 255, 0, 0, 127},
      {"alpha 64", KernelId::ScrollAlpha, 64, 200, 100, 0, 125},
      {"alpha 256 copies", KernelId::ScrollAlpha, 256, 200, 100, 0, 200},
      {"alpha 300 wraps in 16 bits", KernelId::ScrollAlpha, 300, 10, 20, 0, 8},
      {"add saturates", KernelId::ScrollAdd, 256, 200, 100, 0, 255},
      {"add at 128", KernelId::ScrollAdd, 128, 100, 50, 0, 100},
      {"add at 70000 takes alpha mod 65536", KernelId::ScrollAdd, 70000, 1, 0, 0, 17},
      {"add at -5 wraps the product", KernelId::ScrollAdd, minus5, 255, 0, 0, 251},
      {"sub: source minus destination", KernelId::ScrollSub, 256, 200, 100, 0, 100},
      {"sub floors at 0", KernelId::ScrollSub, 256, 100, 200, 0, 0},
      {"sub at 300 wraps", KernelId::ScrollSub, 300, 255, 0, 0, 42},
      {"sub at 0 draws nothing", KernelId::ScrollSub, 0, 100, 200, 0, -1},
      {"dark at 0 copies the source", KernelId::ScrollDark, 0, 99, 7, 0, 99},
      {"dark at 128", KernelId::ScrollDark, 128, 200, 7, 0, 100},
      {"dark at 300 wraps", KernelId::ScrollDark, 300, 100, 7, 0, 238},
      {"alpha channel clear keeps the destination", KernelId::AlphaCh, 0, 255, 9, 255, -1},
      {"alpha channel opaque copies", KernelId::AlphaCh, 0, 201, 9, 0, 201},
      {"alpha channel at 128", KernelId::AlphaCh, 0, 255, 0, 128, 126},
      {"alpha channel with alpha 255, opaque", KernelId::AlphaChAlpha, 255, 200, 0, 0, 199},
      {"alpha channel with alpha 70000", KernelId::AlphaChAlpha, 70000, 200, 0, 0, 74},
      {"alpha channel with alpha 0", KernelId::AlphaChAlpha, 0, 200, 100, 0, 99},
      {"colour-key sub at 0 blackens", KernelId::ColorKeySub, 0, 100, 200, 0, 0},
      {"colour-key alpha at 0 keeps", KernelId::ColorKeyAlpha, 0, 100, 200, 0, 200},
      {"colour-key dark", KernelId::ColorKeyDark, 64, 200, 7, 0, 150},
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both paths must meet the same worked numbers, so an error shared by the two is caught here,
    // where a comparison between them would miss it.
    for (KernelPath path : {KernelPath::Scalar, BestKernelPath()}) {
      // The bottom row holds another colour, so the drawn pixel is never the key.
      TWImage src = Solid(1, 2, {c.s, c.s, c.s, c.t});
      // Flipping the lowest bit gives a different value for every s, including 0 and 255.
      const auto other = static_cast<uint8_t>(c.s ^ 1);
      Put(src, 0, 1, {other, other, other, 0});
      TWImage dst = Solid(1, 1, {c.d, c.d, c.d, 0});
      // The rectangle is one row high, so only the top pixel is drawn; the bottom row serves just
      // as the key.
      RunKernel(path, c.id, src, c.a, 0, 0, 1, 1, 0, 0, dst);
      EXPECT_EQ(At(dst, 0, 0).b, c.expected < 0 ? c.d : c.expected);
    }
  }
}

// The two weights add up to 255 while the division is by 256, so even a mask at its end does not
// copy exactly: 200 becomes 199 and 255 becomes 254.
TEST(Kernels, ScrollTransMaskEnds) {
  const TWImage src = Solid(2, 1, {200, 100, 40, 0});
  for (KernelPath path : {KernelPath::Scalar, BestKernelPath()}) {
    TWImage dst = Solid(2, 1, {80, 160, 255, 0});
    TWImage mask(2, 1, TPixelFormat::pf8bit);
    mask.ScanLine(0)[0] = 0;
    mask.ScanLine(0)[1] = 255;
    RunKernel(path, KernelId::ScrollTrans, src, 128, 0, 0, 2, 1, 0, 0, dst, &mask);
    EXPECT_EQ(At(dst, 0, 0).b, 200 * 255 / 256); // mask 0: the source
    EXPECT_EQ(At(dst, 0, 0).r, 40 * 255 / 256);
    EXPECT_EQ(At(dst, 1, 0).b, 80 * 255 / 256); // mask 255: the destination
    EXPECT_EQ(At(dst, 1, 0).r, 255 * 255 / 256);
    // Alpha below 0 favours the destination, above 256 the source, whatever the mask.
    TWImage low = Solid(2, 1, {80, 160, 255, 0}), high = low;
    // Each check looks at the pixel whose mask says the opposite. Pixel 0 has mask 0, which at
    // alpha 128 gives the source, yet here it must show the destination's 160 as 159. In the high
    // picture, pixel 1 has mask 255 and must still show the source's 100 as 99.
    RunKernel(path, KernelId::ScrollTrans, src, static_cast<uint32_t>(-5), 0, 0, 2, 1, 0, 0, low,
              &mask);
    RunKernel(path, KernelId::ScrollTrans, src, 300, 0, 0, 2, 1, 0, 0, high, &mask);
    EXPECT_EQ(At(low, 0, 0).g, 160 * 255 / 256);
    EXPECT_EQ(At(high, 1, 0).g, 100 * 255 / 256);
  }
}

TEST(Kernels, ScrollTransReadsTheMaskFromItsCornerAndMakesIt8Bit) {
  const TWImage src = Solid(8, 8, {200, 200, 200, 0});
  TWImage dst = Solid(8, 8, {0, 0, 0, 0});
  TWImage mask = Solid(3, 2, {255, 255, 255, 0}); // 32 bits: the kernel converts it
  Put(mask, 0, 0, {0, 0, 0, 0});
  // The rectangle starts at (4, 5) in the destination, but the mask is only 3 × 2. Indexing it by
  // destination position would read outside it.
  src.ScrollTransMMX(128, 0, 0, 3, 2, 4, 5, dst, mask);
  // The conversion happens in the caller's own object, so the mask stays 8-bit after the call.
  EXPECT_EQ(mask.PixelFormat(), TPixelFormat::pf8bit);
  EXPECT_EQ(At(dst, 4, 5).b, 199); // mask (0, 0) → rectangle (0, 0)
  EXPECT_EQ(At(dst, 5, 5).b, 0);
  // The rectangle's last pixel, which reads mask (2, 1), the far corner of the mask.
  EXPECT_EQ(At(dst, 6, 6).b, 0);
}

TEST(Kernels, PureBlueKeyIsLeftOutByEveryColourKeyKernel) {
  const KernelId keyed[] = {KernelId::ColorKeyDraw, KernelId::ColorKeyAlpha, KernelId::ColorKeyAdd,
                            KernelId::ColorKeySub, KernelId::ColorKeyDark};
  TWImage src = Solid(4, 2, {255, 0, 0, 77}); // bottom-left pure blue; fourth byte ignored
  Put(src, 1, 0, {255, 0, 1, 0});             // almost blue: drawn
  Put(src, 2, 0, {255, 0, 0, 3});             // blue with another fourth byte: a key pixel
  Put(src, 3, 0, {10, 20, 30, 40});           // drawn
  for (KernelId id : keyed)
    for (KernelPath path : {KernelPath::Scalar, BestKernelPath()}) {
      SCOPED_TRACE(static_cast<int>(id));
      TWImage dst = Solid(4, 2, {50, 60, 70, 80});
      // A copy taken before drawing, so that each pixel can be compared with what it was.
      const TWImage before = dst;
      RunKernel(path, id, src, 128, 0, 0, 4, 2, 0, 0, dst);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
          // Row 1 consists of key pixels only. In row 0, x = 0 and x = 2 are pure blue and differ
          // only in the fourth byte, which must not count.
          const bool drawn = y == 0 && (x == 1 || x == 3);
          // All four bytes are compared, so a left-out pixel must also keep its fourth byte of 80.
          // For a drawn pixel it is enough that something changed; the exact values are checked
          // elsewhere.
          EXPECT_EQ(std::memcmp(dst.ScanLine(y) + 4 * x, before.ScanLine(y) + 4 * x, 4) != 0, drawn)
              << x << "," << y;
        }
    }
}

TEST(Kernels, ColorKeyDrawCopiesColourAndClearsTheFourthByte) {
  TWImage src = Solid(2, 2, {1, 2, 3, 4}); // the bottom row: the key colour
  Put(src, 0, 0, {9, 8, 7, 200});
  TWImage dst = Solid(2, 1, {50, 60, 70, 80});
  src.ColorKeyDraw(0, 0, 2, 1, 0, 0, dst);
  const Bgrx drawn = At(dst, 0, 0), kept = At(dst, 1, 0);
  EXPECT_EQ(drawn.b, 9);
  EXPECT_EQ(drawn.r, 7);
  EXPECT_EQ(drawn.t, 0);
  EXPECT_EQ(kept.b, 50); // (1, 0) has the key colour
  EXPECT_EQ(kept.t, 80);
}

TEST(Kernels, ColorKeyDarkKeepsTheDestinationsFourthByte) {
  // The bottom row is black and so supplies the key; the pixel put above it differs and is drawn.
  TWImage src = Solid(1, 2, {0, 0, 0, 0});
  Put(src, 0, 0, {200, 100, 40, 9});
  TWImage dst = Solid(2, 1, {1, 1, 1, 123});
  src.ColorKeyDark(128, 0, 0, 1, 1, 0, 0, dst);
  const Bgrx c = At(dst, 0, 0);
  EXPECT_EQ(c.b, 100);
  EXPECT_EQ(c.g, 50);
  EXPECT_EQ(c.r, 20);
  // The source pixel's fourth byte is 9, so 123 can only be the destination's own.
  EXPECT_EQ(c.t, 123);
}

TEST(Kernels, AlphaChDrawsTheLastColumnOfEveryRow) {
  const int w = 13; // not a multiple of any vector width
  TWImage src = Solid(w, 3, {255, 255, 255, 128});
  // Black everywhere, so a column that a vector loop's tail missed would still read 0 instead of
  // 126.
  TWImage dst = Solid(w, 3, {0, 0, 0, 0});
  src.AlphaChMMX(0, 0, w, 3, 0, 0, dst);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(At(dst, x, y).g, 126) << x << "," << y;
}

// ---- Vector paths against the scalar reference ---------------------------------------------

TEST(KernelPaths, VectorEqualsScalarOnRandomPictures) {
  const std::vector<KernelPath> paths = VectorPaths();
  if (paths.empty())
    GTEST_SKIP() << "no vector path on this processor";
  // The fixed seed makes a failure repeat with the same pictures.
  std::mt19937 rng(12345);
  const TWImage src = RandomPicture(37, 23, rng);
  const TWImage dst0 = RandomPicture(41, 29, rng);
  // Larger than the destination, so the mask covers whatever rectangle clipping leaves; a mask
  // smaller than the rectangle is refused with an exception.
  const TWImage mask0 = RandomMask(45, 31, rng);
  for (KernelId id : AllKernels)
    for (uint32_t a : Alphas)
      for (const TRect6& r : Rects) {
        // Every run starts from fresh copies, because a kernel draws into the destination it is
        // given and may convert the mask.
        TWImage want = dst0, wantMask = mask0;
        RunKernel(KernelPath::Scalar, id, src, a, r.sl, r.st, r.w, r.h, r.l, r.t, want, &wantMask);
        for (KernelPath path : paths) {
          TWImage got = dst0, gotMask = mask0;
          RunKernel(path, id, src, a, r.sl, r.st, r.w, r.h, r.l, r.t, got, &gotMask);
          // An assertion that ends the test at the first difference; otherwise one broken kernel
          // could report a whole-buffer mismatch for thousands of combinations.
          ASSERT_EQ(Bytes(got), Bytes(want))
              << Describe(id, a, r) << " path " << static_cast<int>(path);
        }
      }
}

TEST(KernelPaths, VectorEqualsScalarOnAFullFrame) {
  const std::vector<KernelPath> paths = VectorPaths();
  if (paths.empty())
    GTEST_SKIP() << "no vector path on this processor";
  std::mt19937 rng(777);
  const TWImage src = RandomPicture(640, 480, rng), dst0 = RandomPicture(640, 480, rng);
  const TWImage mask0 = RandomMask(640, 480, rng);
  for (KernelId id : AllKernels)
    for (uint32_t a : {1u, 128u, 200u, 256u, 70000u}) {
      TWImage want = dst0, mask = mask0;
      // The rectangle starts three pixels into the source but at the destination's edge, so the
      // two rows are 12 bytes out of step with each other. It ends exactly at 640 and 480, so
      // nothing slides or is cut.
      RunKernel(KernelPath::Scalar, id, src, a, 3, 1, 637, 479, 0, 0, want, &mask);
      for (KernelPath path : paths) {
        TWImage got = dst0;
        RunKernel(path, id, src, a, 3, 1, 637, 479, 0, 0, got, &mask);
        ASSERT_EQ(Bytes(got), Bytes(want)) << static_cast<int>(id) << " alpha " << a;
      }
    }
}

TEST(KernelPaths, VectorEqualsScalarOnRunsOfClearAndOpaquePixels) {
  const std::vector<KernelPath> paths = VectorPaths();
  if (paths.empty())
    GTEST_SKIP() << "no vector path on this processor";
  std::mt19937 rng(4242);
  const TWImage src = RunPicture(301, 40, rng), dst0 = RandomPicture(320, 48, rng);
  // The same picture with its runs worked out, as a loaded one has them.
  TWImage withRuns = src;
  withRuns.FindAlphaRuns();
  // Without runs, withRuns would behave just like src and the loop below would test the same thing
  // twice.
  ASSERT_NE(withRuns.AlphaRuns(), nullptr);
  // 0 and 255 give the opaque runs the weights 0 and 255; 70000 wraps.
  for (KernelId id : {KernelId::AlphaCh, KernelId::AlphaChAlpha})
    for (uint32_t a : {0u, 1u, 100u, 254u, 255u, 256u, 70000u})
      for (const TRect6& r :
           {TRect6{0, 0, 301, 40, 0, 0}, TRect6{3, 1, 290, 30, 17, 5}, TRect6{0, 0, 301, 40, -7, 2},
            TRect6{296, 0, 5, 40, 0, 0}, TRect6{100, 5, 3, 20, 1, 1}}) {
        TWImage want = dst0;
        RunKernel(KernelPath::Scalar, id, src, a, r.sl, r.st, r.w, r.h, r.l, r.t, want);
        // Each path draws once from the bare pixels and once with the runs at hand, and both must
        // equal the scalar result.
        for (KernelPath path : paths)
          for (const TWImage* from : {&src, static_cast<const TWImage*>(&withRuns)}) {
            TWImage got = dst0;
            RunKernel(path, id, *from, a, r.sl, r.st, r.w, r.h, r.l, r.t, got);
            ASSERT_EQ(Bytes(got), Bytes(want))
                << Describe(id, a, r) << " path " << static_cast<int>(path) << " runs "
                << (from == &withRuns);
          }
      }
  // Inside one picture, where a skipped step must not change what later steps read.
  for (KernelId id : {KernelId::AlphaCh, KernelId::AlphaChAlpha})
    for (int dx : {-9, -1, 1, 5, 13}) {
      TWImage want = src;
      // The same object is source and destination. With a shift of 1 each pixel is read after its
      // left neighbour was written, so a vector step that loads several pixels at once would see
      // old values unless the kernel allows for the overlap.
      RunKernel(KernelPath::Scalar, id, want, 200, 20, 0, 250, 40, 20 + dx, 0, want);
      for (KernelPath path : paths) {
        TWImage got = src;
        RunKernel(path, id, got, 200, 20, 0, 250, 40, 20 + dx, 0, got);
        ASSERT_EQ(Bytes(got), Bytes(want)) << static_cast<int>(id) << " shift " << dx;
      }
    }
}

// Runs that no longer match the pixels must not be drawn by: any write drops them. A picture
// broken into very short runs keeps none, so its runs never outgrow it.
TEST(KernelPaths, AlphaRunsFollowThePixels) {
  // The steps must keep this order: find the runs, check that they exist, then write through
  // ScanLine. Writing first would leave nothing to drop, and the check for null would prove
  // nothing.
  std::mt19937 rng(77);
  TWImage src = RunPicture(64, 8, rng);
  const TWImage dst0 = RandomPicture(64, 8, rng);
  src.FindAlphaRuns();
  ASSERT_NE(src.AlphaRuns(), nullptr);
  for (int x = 0; x < 64; x += 3)
    src.ScanLine(4)[4 * x + 3] = static_cast<uint8_t>(x * 4); // partly transparent now
  // Only row 4 was touched, yet the runs of the whole picture are gone.
  EXPECT_EQ(src.AlphaRuns(), nullptr);
  TWImage want = dst0, got = dst0;
  RunKernel(KernelPath::Scalar, KernelId::AlphaCh, src, 0, 0, 0, 64, 8, 0, 0, want);
  // Runs left over from before the write would make this path treat the changed pixels of row 4 as
  // clear or opaque, and the result would differ from the scalar one.
  RunKernel(BestKernelPath(), KernelId::AlphaCh, src, 0, 0, 0, 64, 8, 0, 0, got);
  EXPECT_EQ(Bytes(got), Bytes(want));
  // RandomPicture chooses each fourth byte separately, so long runs are very unlikely.
  TWImage uniform = RandomPicture(64, 8, rng);
  uniform.FindAlphaRuns();
  EXPECT_EQ(uniform.AlphaRuns(), nullptr);
}

TEST(KernelPaths, SamePictureAsSourceAndDestination) {
  std::mt19937 rng(99);
  const TWImage start = RandomPicture(40, 12, rng);
  TWImage mask = RandomMask(40, 12, rng);
  // No skip is needed when this is empty: the scalar kernels still run and the inner loop does
  // nothing.
  std::vector<KernelPath> paths = VectorPaths();
  for (KernelId id : AllKernels)
    for (uint32_t a : {128u, 256u, 300u, 77u})
      for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
          TWImage want = start;
          // The 19 × 6 rectangle at (10, 3) stays inside the 40 × 12 picture for every shift: left
          // runs from 0 to 20 and top from 1 to 5. Clipping therefore never removes the overlap
          // under test, which covers both directions and drawing exactly in place.
          RunKernel(KernelPath::Scalar, id, want, a, 10, 3, 19, 6, 10 + dx, 3 + dy, want, &mask);
          for (KernelPath path : paths) {
            TWImage got = start;
            RunKernel(path, id, got, a, 10, 3, 19, 6, 10 + dx, 3 + dy, got, &mask);
            ASSERT_EQ(Bytes(got), Bytes(want))
                << static_cast<int>(id) << " alpha " << a << " shift " << dx << "," << dy;
          }
        }
}

TEST(KernelPaths, SamePictureReadsEachPixelJustBeforeWritingIt) {
  // A copy one pixel to the right inside the same row repeats the first pixel along the row,
  // because every pixel is read after its left neighbour was written.
  TWImage image(6, 1);
  for (int x = 0; x < 6; ++x)
    Put(image, x, 0, {static_cast<uint8_t>(10 + x), 0, 0, 0});
  // Pixel 1 receives 10, pixel 2 then reads that 10, and so on to the end. A copy that read the
  // whole row first would give 10, 10, 11, 12, 13, 14 instead.
  image.ScrollAlphaMMX(256, 0, 0, 5, 1, 1, 0, image);
  for (int x = 0; x < 6; ++x)
    EXPECT_EQ(At(image, x, 0).b, 10) << x;
}

// ---- Formats and the processor check --------------------------------------------------------

TEST(Kernels, RefuseWrongPixelFormats) {
  const TWImage src(4, 4);
  TWImage grey(4, 4, TPixelFormat::pf8bit), dst(4, 4);
  EXPECT_THROW(src.ScrollAlphaMMX(100, 0, 0, 4, 4, 0, 0, grey), std::runtime_error);
  EXPECT_THROW(grey.ColorKeyDraw(0, 0, 4, 4, 0, 0, dst), std::runtime_error);
  // Four pixels cannot cover the 4 × 4 rectangle, so the call must throw rather than read past the
  // mask.
  TWImage smallMask(2, 2, TPixelFormat::pf8bit);
  EXPECT_THROW(src.ScrollTransMMX(100, 0, 0, 4, 4, 0, 0, dst, smallMask), std::runtime_error);
  // The mask converted onto the destination itself leaves no 32-bit destination to draw on.
  EXPECT_THROW(src.ScrollTransMMX(100, 0, 0, 4, 4, 0, 0, dst, dst), std::runtime_error);
  // Nothing left after clipping: nothing checked, nothing drawn.
  for (int y = 0; y < 4; ++y)
    std::memset(grey.ScanLine(y), 0x5A, 4);
  // Left 10 lies beyond the width of 4, so clipping ends the call before the format check; the
  // same 8-bit destination made the first call above throw.
  EXPECT_NO_THROW(src.ScrollAlphaMMX(100, 0, 0, 4, 4, 10, 0, grey));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(grey.ScanLine(y)[x], 0x5A) << x << "," << y;
}

TEST(Cpu, MMXCheckAnswersOnThisProcessor) {
#if defined(__x86_64__)
  EXPECT_TRUE(MMXCheck()); // every x86-64 processor has MMX
  // A path may be reported as supported only when the processor check agrees, since VectorPaths
  // runs whatever is reported.
  EXPECT_EQ(KernelPathSupported(KernelPath::Avx2), CpuHasAvx2());
  EXPECT_EQ(KernelPathSupported(KernelPath::Avx512), CpuHasAvx512());
  // SSE2 belongs to the x86-64 baseline, so here the vector comparisons have at least one path to
  // test.
  EXPECT_TRUE(KernelPathSupported(KernelPath::Sse2));
#else
  // On other processors the check must still answer true, although there is no MMX to find.
  EXPECT_TRUE(MMXCheck());
#endif
}
