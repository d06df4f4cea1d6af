// The bitmap codec: round trips, hand-made files for the RLE codes and the refusals, the public
// BMP suite (read with its reference colours, refused, or survived), and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "graphics/Bmp.h"
#include "graphics/FileBytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A file with a 40-byte header, the palette (BGR triples) and the pixel data as given.
Bytes MakeBmp(int w, int h, int bits, uint32_t compression, const std::vector<uint32_t>& palette,
              const Bytes& pixels) {
  const size_t offset = 54 + 4 * palette.size();
  Bytes b(offset, 0);
  b[0] = 'B', b[1] = 'M';
  Put32(b, 10, static_cast<uint32_t>(offset));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(w));
  Put32(b, 22, static_cast<uint32_t>(h));
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  Put32(b, 34, compression ? static_cast<uint32_t>(pixels.size()) : 0);
  Put32(b, 46, static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i)
    Put32(b, 54 + 4 * i, palette[i]);
  b.insert(b.end(), pixels.begin(), pixels.end());
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  return b;
}

TWImage Read(const Bytes& b) { return ReadBmp(b.data(), b.size()); }

uint32_t Word(const TWImage& image, int x, int y) {
  uint32_t v;
  std::memcpy(&v, image.ScanLine(y) + 4 * x, 4);
  return v;
}

const std::vector<uint32_t> Palette4 = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
const Bytes Rle8Sample = {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 2, 0, 1, 1, 2, 0, 1};

std::vector<uint8_t> Image(const TWImage& image) {
  return {image.Bits(), image.Bits() + static_cast<size_t>(image.Stride()) * image.Height()};
}

} // namespace

TEST(BmpWrite, RoundTrip32BitKeepsTheFourthByte) {
  std::mt19937 rng(5);
  for (auto [w, h] : {std::pair{1, 1}, {13, 7}, {640, 3}}) {
    TWImage image(w, h);
    for (size_t i = 0; i < image.Stride() * static_cast<size_t>(h); ++i)
      image.Bits()[i] = static_cast<uint8_t>(rng());
    const Bytes file = WriteBmp(image);
    ASSERT_EQ(file.size(), 54 + 4u * w * h);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[28], 32);                                         // bits per pixel
    EXPECT_EQ(file[30], 0);                                          // BI_RGB
    EXPECT_EQ(file[22] | file[23] << 8, h);                          // positive height: bottom-up
    EXPECT_EQ(file[34] | file[35] << 8 | file[36] << 16, 4 * w * h); // biSizeImage
    EXPECT_EQ(std::memcmp(file.data() + 54, image.ScanLine(h - 1), 4 * w), 0);
    EXPECT_EQ(Image(Read(file)), Image(image));
  }
}

TEST(BmpWrite, RoundTrip8BitMask) {
  TWImage mask(5, 3, TPixelFormat::pf8bit);
  for (int i = 0; i < 15; ++i)
    mask.Bits()[i] = static_cast<uint8_t>(i * 17);
  const Bytes file = WriteBmp(mask);
  EXPECT_EQ(file[28], 8);
  TWImage back = Read(file);
  EXPECT_EQ(back.PixelFormat(), TPixelFormat::pf32bit);
  EXPECT_EQ(Word(back, 1, 0), 0x00111111u);
  back.SetPixelFormat(TPixelFormat::pf8bit);
  EXPECT_EQ(Image(back), Image(mask));
  EXPECT_THROW(WriteBmp(TWImage()), EImageError);
}

TEST(BmpWrite, AReusedBufferGivesTheSameBytesAsAFreshOne) {
  // A buffer left full of other bytes by a larger picture: the padding and header are rewritten.
  std::vector<uint8_t> buffer(5000, 0xAB);
  TWImage mask(5, 3, TPixelFormat::pf8bit); // rows of 5 bytes padded to 8
  for (int i = 0; i < 15; ++i)
    mask.Bits()[i] = static_cast<uint8_t>(i * 13);
  TWImage image(3, 2);
  image.Fill(0x00123456);
  for (const TWImage* picture : {&mask, &image, &mask}) {
    WriteBmp(*picture, buffer);
    EXPECT_EQ(buffer, WriteBmp(*picture));
  }
}

TEST(BmpWrite, FileRoundTrip) {
  TWImage image(3, 2);
  image.Fill(0x00123456);
  const std::string path = (fs::temp_directory_path() / "quillet_bmp_roundtrip.bmp").string();
  WriteBmpFile(image, path);
  const TWImage back = ReadBmpFile(path);
  fs::remove(path);
  EXPECT_EQ(Image(back), Image(image));
  EXPECT_EQ(back.FileName(), path);
  EXPECT_THROW(ReadBmpFile(path), EImageError); // gone now
}

TEST(BmpRead, PaletteDepthsAndRowOrder) {
  // 1 bit, 3 × 2, bottom-up, rows padded to 4 bytes; a two-colour palette.
  const Bytes one = MakeBmp(3, 2, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0});
  const TWImage a = Read(one);
  EXPECT_EQ(Word(a, 0, 1), 0x00FFFFFFu); // first file row is the bottom row: 1 0 1
  EXPECT_EQ(Word(a, 1, 1), 0u);
  EXPECT_EQ(Word(a, 1, 0), 0x00FFFFFFu); // top row: 0 1 0
  // 4 bits with a palette shorter than 16 entries.
  const TWImage b = Read(MakeBmp(2, 1, 4, 0, Palette4, {0x31, 0, 0, 0}));
  EXPECT_EQ(Word(b, 0, 0), 0x00FF0000u);
  EXPECT_EQ(Word(b, 1, 0), 0x000000FFu);
  // An index beyond that palette is refused.
  EXPECT_THROW(Read(MakeBmp(2, 1, 4, 0, Palette4, {0x41, 0, 0, 0})), EImageError);
  // Top-down 24 bits: the first row is the top one; the fourth byte is 0.
  Bytes top = MakeBmp(1, 2, 24, 0, {}, {1, 2, 3, 0, 4, 5, 6, 0});
  Put32(top, 22, static_cast<uint32_t>(-2));
  const TWImage c = Read(top);
  EXPECT_EQ(Word(c, 0, 0), 0x00030201u);
  EXPECT_EQ(Word(c, 0, 1), 0x00060504u);
}

TEST(BmpRead, SixteenBitFields) {
  // 5-6-5 bit fields: the masks follow the 40-byte header.
  Bytes file = MakeBmp(2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0x1F, 0x00});
  // MakeBmp wrote the masks as a "palette" and counted them as colours; a bit-field file has none.
  Put32(file, 46, 0);
  Put32(file, 34, 0);
  const TWImage image = Read(file);
  EXPECT_EQ(Word(image, 0, 0), 0x00FF0000u); // pure red
  EXPECT_EQ(Word(image, 1, 0), 0x000000FFu); // pure blue
  // 5-5-5 without bit fields: 0x7FFF is white.
  EXPECT_EQ(Word(Read(MakeBmp(1, 1, 16, 0, {}, {0xFF, 0x7F, 0, 0})), 0, 0), 0x00FFFFFFu);
  // Overlapping masks are refused.
  Bytes bad = file;
  Put32(bad, 58, 0xFC00);
  EXPECT_THROW(Read(bad), EImageError);
}

TEST(BmpRead, Rle8CodesAndDelta) {
  // 4 × 3, rows bottom-up: a run of 3 × index 1 and end of line; an absolute run 2 3 1 (padded
  // to an even length); a delta of (0, 1) to the last column of the top row, one pixel of
  // index 2 there, end of picture. Skipped pixels stay black.
  const TWImage image = Read(MakeBmp(4, 3, 8, 1, Palette4, Rle8Sample));
  const uint32_t want[3][4] = {{0, 0, 0, 0x0000FF00},
                               {0x0000FF00, 0x00FF0000, 0x000000FF, 0},
                               {0x000000FF, 0x000000FF, 0x000000FF, 0}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(Word(image, x, y), want[y][x]) << x << "," << y;
}

TEST(BmpRead, Rle4AbsoluteRunOfOddLength) {
  // 5 × 1: absolute run of 3 nibbles 1 2 3 (two bytes, already even), run of 2 × "3 1".
  const Bytes rle = {0, 3, 0x12, 0x30, 2, 0x31, 0, 1};
  const TWImage image = Read(MakeBmp(5, 1, 4, 2, Palette4, rle));
  const uint32_t want[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FF0000, 0x000000FF};
  for (int x = 0; x < 5; ++x)
    EXPECT_EQ(Word(image, x, 0), want[x]) << x;
}

TEST(BmpRead, RefusesBrokenFiles) {
  const Bytes good = MakeBmp(2, 2, 24, 0, {}, Bytes(16, 9));
  ASSERT_NO_THROW(Read(good));
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    int size; // 2 or 4 bytes
  };
  const Case cases[] = {
      {"signature", 0, 'X', 2},
      {"file size beyond the data", 2, 9999, 4},
      {"offset beyond the data", 10, 9999, 4},
      {"offset inside the header", 10, 20, 4},
      {"header size", 14, 41, 4},
      {"zero width", 18, 0, 4},
      {"negative width", 18, static_cast<uint32_t>(-2), 4},
      {"zero height", 22, 0, 4},
      {"huge", 18, 100000, 4},
      {"planes", 26, 2, 2},
      {"bit depth", 28, 30000, 2},
      {"compression", 30, 9, 4},
      {"RLE at 24 bits", 30, 1, 4},
      {"image size beyond the data", 34, 999999, 4},
      {"density", 38, 30000000, 4},
  };
  for (const Case& c : cases) {
    Bytes b = good;
    if (c.size == 2) {
      Put16(b, c.at, c.value);
    } else {
      Put32(b, c.at, c.value);
    }
    EXPECT_THROW(Read(b), EImageError) << c.what;
  }
  // RLE that leaves the picture, and RLE stored top-down.
  EXPECT_THROW(Read(MakeBmp(4, 1, 8, 1, Palette4, {5, 1, 0, 1})), EImageError);
  EXPECT_THROW(Read(MakeBmp(4, 1, 8, 1, Palette4, {0, 2, 5, 0, 0, 1})), EImageError);
  EXPECT_THROW(Read(MakeBmp(4, 2, 8, 1, Palette4, {2, 1, 0, 0, 2, 1, 0, 0, 2, 1, 0, 1})),
               EImageError);
  Bytes topDownRle = MakeBmp(4, 1, 8, 1, Palette4, {4, 1, 0, 1});
  Put32(topDownRle, 22, static_cast<uint32_t>(-1));
  EXPECT_THROW(Read(topDownRle), EImageError);
  EXPECT_THROW(ReadBmp(nullptr, 0), EImageError);
}

TEST(BmpRead, EveryTruncationIsRefused) {
  TWImage image(7, 5);
  image.Fill(0x00808080);
  const Bytes files[] = {
      WriteBmp(image),
      MakeBmp(4, 3, 8, 1, Palette4, Rle8Sample),
      MakeBmp(5, 1, 4, 2, Palette4, {0, 3, 0x12, 0x30, 2, 0x31, 0, 1}),
  };
  for (const Bytes& file : files)
    for (size_t n = 0; n < file.size(); ++n)
      EXPECT_THROW(ReadBmp(file.data(), n), EImageError) << n << " of " << file.size();
}

TEST(BmpRead, DamagedHeadersNeverCrash) {
  std::mt19937 rng(77);
  const Bytes base = MakeBmp(4, 3, 8, 1, Palette4, Rle8Sample);
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    Bytes b = base;
    for (int k = 0; k < 3; ++k)
      b[rng() % b.size()] = static_cast<uint8_t>(rng());
    try {
      const TWImage image = Read(b);
      EXPECT_GT(image.Width(), 0);
    } catch (const EImageError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

// ---- The BMP suite ----------------------------------------------------------------------------

namespace {

fs::path SuiteDir() { return fs::path(QUILLET_TESTDATA_DIR) / "bmpsuite"; }

std::vector<fs::path> SuiteFiles(const char* folder) {
  std::vector<fs::path> files;
  const fs::path dir = SuiteDir() / folder;
  if (!fs::is_directory(dir))
    return files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".bmp")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A binary PPM (P6, maxval 255): width, height and red, green, blue per pixel, top row first.
struct Ppm {
  int width = 0, height = 0;
  Bytes rgb;
};

Ppm ReadPpm(const fs::path& path) {
  const Bytes data = ReadFileBytes(path.string());
  size_t pos = 0;
  auto token = [&] {
    std::string t;
    while (pos < data.size()) {
      const char c = static_cast<char>(data[pos]);
      if (c == '#') {
        while (pos < data.size() && data[pos] != '\n')
          ++pos;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        if (!t.empty())
          break;
        ++pos;
      } else {
        t += c;
        ++pos;
      }
    }
    return t;
  };
  Ppm ppm;
  if (token() != "P6")
    return ppm;
  ppm.width = std::stoi(token());
  ppm.height = std::stoi(token());
  if (token() != "255")
    return {};
  ++pos; // the single whitespace after maxval
  ppm.rgb.assign(data.begin() + static_cast<std::ptrdiff_t>(pos), data.end());
  return ppm;
}

} // namespace

TEST(BmpSuite, GoodFilesMatchTheirReferenceColours) {
  const auto files = SuiteFiles("good");
  if (files.empty())
    GTEST_SKIP() << "no BMP suite at " << SuiteDir();
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.filename().string());
    const Bytes file = ReadFileBytes(path.string());
    const int bits = file[14] == 12 ? file[24] : file[28];
    const int tolerance = bits == 16 ? 1 : 0;
    TWImage image;
    ASSERT_NO_THROW(image = ReadBmp(file.data(), file.size()));
    fs::path ppmPath = path;
    const Ppm ppm = ReadPpm(ppmPath.replace_extension(".ppm"));
    ASSERT_EQ(image.Width(), ppm.width);
    ASSERT_EQ(image.Height(), ppm.height);
    ASSERT_EQ(ppm.rgb.size(), 3u * ppm.width * ppm.height);
    int worst = 0;
    bool fourthZero = true;
    for (int y = 0; y < ppm.height; ++y)
      for (int x = 0; x < ppm.width; ++x) {
        const uint8_t* p = image.ScanLine(y) + 4 * x;
        const uint8_t* q = ppm.rgb.data() + 3 * (static_cast<size_t>(y) * ppm.width + x);
        worst =
            std::max({worst, std::abs(p[2] - q[0]), std::abs(p[1] - q[1]), std::abs(p[0] - q[2])});
        fourthZero = fourthZero && p[3] == 0;
      }
    EXPECT_LE(worst, tolerance);
    if (bits != 32) {
      EXPECT_TRUE(fourthZero);
    }
  }
}

TEST(BmpSuite, BadFilesAreRefused) {
  const auto files = SuiteFiles("bad");
  if (files.empty())
    GTEST_SKIP() << "no BMP suite at " << SuiteDir();
  for (const fs::path& path : files) {
    const Bytes file = ReadFileBytes(path.string());
    EXPECT_THROW(ReadBmp(file.data(), file.size()), EImageError) << path.filename();
  }
}

TEST(BmpSuite, QuestionableFilesAreReadOrRefused) {
  const auto files = SuiteFiles("questionable");
  if (files.empty())
    GTEST_SKIP() << "no BMP suite at " << SuiteDir();
  int read = 0;
  for (const fs::path& path : files) {
    const Bytes file = ReadFileBytes(path.string());
    try {
      const TWImage image = ReadBmp(file.data(), file.size());
      EXPECT_EQ(image.Width(), 127) << path.filename();
      ++read;
    } catch (const EImageError&) {
    }
  }
  EXPECT_GT(read, 0);
}

// A few bytes of RLE may describe a vast picture; one that size is refused before any memory is
// claimed for it (found by fuzzing: 11903 × 16384 from 3.8 KB).
TEST(BmpLimits, ASmallRleFileDescribingAHugePictureIsRefused) {
  std::vector<uint8_t> file(14 + 40 + 16 * 4 + 2, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      file[at + i] = uint8_t(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, uint32_t(file.size()));
  put32(10, 14 + 40 + 16 * 4);
  put32(14, 40);
  put32(18, 11903);
  put32(22, 16384);
  file[26] = 1; // planes
  file[28] = 4; // bits
  put32(30, 2); // RLE4
  put32(34, 2);
  file[file.size() - 1] = 1; // 00 01: end of bitmap
  EXPECT_THROW(ReadBmp(file.data(), file.size()), EImageError);
  EXPECT_THROW(TWImage(11903, 16384), std::runtime_error);
}
