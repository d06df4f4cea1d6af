// Writing QDA archives: everything packed comes back byte for byte, and names are stored as CP932.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "archive/QDAPack.h"
#include "archive/QDArc.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The standard fixes the output of mt19937 for a given seed, so a failing run can be repeated with
// the same bytes.
Bytes Random(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (uint8_t& b : out)
    b = static_cast<uint8_t>(rng());
  return out;
}

// BGRX pixels of a gradient with a little noise, like a photograph's bitmap.
Bytes PictureLike(int width, int height) {
  std::mt19937 rng(7);
  Bytes out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The noise runs from -2 to 2. Without the clamp, column 0 with noise -2 would wrap round to
      // 254 and put a bright dot in the dark edge.
      int noise = static_cast<int>(rng() % 5) - 2;
      out.push_back(static_cast<uint8_t>(std::clamp(x * 255 / width + noise, 0, 255)));
      out.push_back(static_cast<uint8_t>(y * 255 / height));
      out.push_back(static_cast<uint8_t>(std::clamp((x + y) / 4 + noise, 0, 255)));
      out.push_back(0);
    }
  return out;
}

// Repeats the unit and cuts the last copy at n bytes. The unit must not be empty, as its size is
// the divisor.
Bytes Pattern(std::string_view unit, size_t n) {
  Bytes out;
  while (out.size() < n)
    out.push_back(static_cast<uint8_t>(unit[out.size() % unit.size()]));
  return out;
}

// 7 and 256 share no factor, so any 256 bytes in a row hold each value once. That leaves no unused
// byte value to stand for a pair.
Bytes EveryByteValue(size_t n) {
  Bytes out(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = static_cast<uint8_t>(i * 7);
  return out;
}

Bytes Extract(const Bytes& archive, const std::string& id) {
  std::istringstream in(std::string(archive.begin(), archive.end()));
  return ExtractFromQDAStream(in, id);
}

TQDADirectory DirectoryOf(const Bytes& archive) {
  std::istringstream in(std::string(archive.begin(), archive.end()));
  return ReadQDADirectory(in);
}

struct Sample {
  const char* name;
  Bytes data;
  double maxPackedRatio; // packed size / size that compression must reach at least
};

TEST(QDAPackTest, EverythingPackedComesBackByteForByte) {
  const std::vector<Sample> samples = {
      {"empty", {}, 1.0},
      {"one byte", {0x42}, 100.0},
      {"random, incompressible", Random(200 * 1024, 1), 1.05},
      {"every byte value", EveryByteValue(150 * 1024), 1.05},
      {"zeros across blocks", Bytes(300 * 1024, 0), 0.01},
      {"one block exactly", Bytes(64 * 1024, 0xFF), 0.01},
      {"one byte past a block", Bytes(64 * 1024 + 1, 0x80), 0.01},
      {"repeated text", Pattern("ABABABCABCC de Quillet\r\n", 100 * 1024), 0.05},
      {"picture-like", PictureLike(256, 200), 0.9},
  };
  std::vector<TQDAPackEntry> entries;
  for (const Sample& s : samples)
    entries.push_back({s.name, s.data});
  // The same samples go through stored and compressed archives, so both ways of reading must give
  // equal bytes.
  for (bool compress : {false, true}) {
    const Bytes archive = PackQDA(entries, compress);
    const TQDADirectory dir = DirectoryOf(archive);
    ASSERT_EQ(dir.Compressed(), compress);
    ASSERT_EQ(dir.Entries.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
      const Sample& s = samples[i];
      EXPECT_EQ(Extract(archive, s.name), s.data) << s.name << (compress ? " compressed" : "");
      EXPECT_EQ(dir.Entries[i].RestoredLength, s.data.size()) << s.name;
      if (compress) {
        // The 8 spare bytes matter for tiny entries: the empty sample may take 0 * 1.0 + 8 = 8
        // bytes. For 300 KiB of zeros the limit is 3072 + 8 = 3080 bytes.
        EXPECT_LE(dir.Entries[i].Length, s.maxPackedRatio * double(s.data.size()) + 8) << s.name;
      }
    }
  }
}

TEST(QDAPackTest, RandomRoundTrips) {
  std::mt19937 rng(42);
  for (int round = 0; round < 40; ++round) {
    // Few distinct values make many pairs; many make few.
    const size_t size = rng() % 5000;
    // From 1 to 256 distinct values. With 1, all bytes are zero; the size can also be 0, which
    // tests empty input.
    const unsigned alphabet = 1 + rng() % 256;
    Bytes data(size);
    for (uint8_t& b : data)
      b = static_cast<uint8_t>(rng() % alphabet);
    // Calls the coder and decoder directly, without an archive around them, so a failure here
    // points at the byte-pair coding itself.
    EXPECT_EQ(Expand(CompressQDAData(data), static_cast<uint32_t>(size)), data)
        << "round " << round << ", " << size << " bytes of " << alphabet << " values";
  }
}

TEST(QDAPackTest, StoresNamesAsCp932) {
  // Names go in as UTF-8. The second one is 255 bytes, the longest that is accepted, and the third
  // entry has no data.
  const Bytes archive = PackQDA({{"ソ.bmp", {1}}, {std::string(255, 'n'), {2}}, {"a", {}}}, true);
  const TQDADirectory dir = DirectoryOf(archive);
  ASSERT_EQ(dir.Entries.size(), 3u);
  // The trail byte 0x5C is also the ASCII backslash, and it must be stored unchanged.
  EXPECT_EQ(dir.Entries[0].ID, "\x83\x5C.bmp");
  EXPECT_EQ(dir.Entries[1].ID, std::string(255, 'n'));
  EXPECT_EQ(Extract(archive, std::string(255, 'N')), Bytes{2});
}

TEST(QDAPackTest, RefusesNamesTheIDFieldCannotHold) {
  // The name with a zero byte is given its length of 3, since a plain literal would end at the
  // zero and become the valid name "a".
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"no Shift-JIS form", "😀.bmp"},
      {"malformed UTF-8", "\xFF.bmp"},
      {"256 bytes in Shift-JIS",
       [] {
         // 128 characters of two bytes make 256, one more than the longest name accepted in the
         // test above.
         std::string s;
         for (int i = 0; i < 128; ++i)
           s += "ア"; // two bytes each in CP932
         return s;
       }()},
      {"zero byte", std::string("a\0b", 3)},
  };
  for (const auto& [why, name] : cases)
    EXPECT_THROW(PackQDA({{name, {1}}}, false), EQDAError) << why;
}

} // namespace
