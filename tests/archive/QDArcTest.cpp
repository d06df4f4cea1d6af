// Reading QDA archives: name lookup, stored and byte-pair encoded entries, broken archives.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "archive/QDAPack.h"
#include "archive/QDArc.h"
#include "base/LocaleText.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

void PutLE32(Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

struct RawEntry {
  uint32_t Offset;
  uint32_t Length;
  uint32_t RestoredLength;
  std::string ID; // CP932 bytes
};

constexpr uint32_t DataStart(uint32_t entries) { return 256 + 268 * entries; }

// An archive laid out byte by byte, so that tests can also break it.
Bytes RawArchive(uint32_t compress, const std::vector<RawEntry>& entries, const Bytes& data,
                 std::optional<uint32_t> dataCount = std::nullopt,
                 std::string_view signature = "QDA0") {
  Bytes out;
  PutLE32(out, compress);
  out.insert(out.end(), signature.begin(), signature.end());
  PutLE32(out, dataCount.value_or(static_cast<uint32_t>(entries.size())));
  out.resize(256, 0xCC); // the reserved bytes are ignored, whatever they hold
  for (const RawEntry& e : entries) {
    PutLE32(out, e.Offset);
    PutLE32(out, e.Length);
    PutLE32(out, e.RestoredLength);
    std::string id = e.ID;
    id.resize(256, '\0');
    out.insert(out.end(), id.begin(), id.end());
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// One byte-pair block: pair table bytes, 4-byte packed size, codes.
Bytes Block(const Bytes& table, const Bytes& codes) {
  Bytes out = table;
  PutLE32(out, static_cast<uint32_t>(codes.size()));
  out.insert(out.end(), codes.begin(), codes.end());
  return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes CompressedArchive(const Bytes& packed, uint32_t restoredLength) {
  return RawArchive(1, {{DataStart(1), static_cast<uint32_t>(packed.size()), restoredLength, "e"}},
                    packed);
}

Bytes Extract(const Bytes& archive, const std::string& id) {
  std::istringstream in(std::string(archive.begin(), archive.end()));
  return ExtractFromQDAStream(in, id);
}

std::string ErrorOf(const Bytes& archive, const std::string& id) {
  try {
    Extract(archive, id);
  } catch (const EQDAError& e) {
    return e.what();
  }
  return "(no EQDAError)";
}

// Tables for the hand-made blocks. 255 skips codes 0..127; one entry for 128 follows.
const Bytes kCode128IsAB = {255, 'A', 'B', 254};         // 128 = "AB", rest literal
const Bytes kCode129IsCD = {255, 128, 0, 'C', 'D', 253}; // 129 = "CD"
const Bytes kAllLiteral = {255, 128, 254};               // no pairs
const Bytes kNested = {255, 'A', 'B', 0, 128, 128, 253}; // 128 = "AB", 129 = 128 128

const std::string kNotQDA = "Quadruple D Archiveの扱えるデータではありません";

TEST(QDArcTest, SignatureIsQDA0) {
  TQDAFileHeader h;
  std::memcpy(h.Signature, "QDA0", 4);
  EXPECT_TRUE(CheckFileHeader(h));
  for (const char* bad : {"QDA1", "qda0", "QDB0", "\0\0\0\0"}) {
    std::memcpy(h.Signature, bad, 4);
    EXPECT_FALSE(CheckFileHeader(h)) << bad;
  }
  EXPECT_EQ(ErrorOf(RawArchive(0, {}, {}, 0, "QDA1"), "a"), kNotQDA);
  EXPECT_EQ(ErrorOf(B("QDA0"), "a"), kNotQDA); // shorter than a header
  EXPECT_EQ(ErrorOf({}, "a"), kNotQDA);
}

// Names are compared lower-cased, ASCII letters only, and never the trail byte of a CP932
// double-byte character (0x83 0x41 "ア" must not turn into 0x83 0x61 "ヂ").
TEST(QDArcTest, FindsNamesIgnoringAsciiCaseButNotTrailBytes) {
  const std::vector<std::pair<std::string, std::string>> stored = {
      {"\x83\x61.bmp", "dji"},    // ヂ.bmp, listed before ア.bmp
      {"\x83\x41.bmp", "a"},      // ア.bmp
      {"\xE0\x61X", "lead E0"},   // 濛X
      {"\xE0\x41X", "lead E0 A"}, // 漓X
      {"\xB1"
       "B.WAV",
       "kana"}, // ｱB.WAV: 0xB1 is a single-byte half-width kana
      {"\x83\x5C"
       "Bg.Bmp",
       "so"}, // ソBg.Bmp: trail 0x5C is a backslash
      {"dup.bmp", "first"},
      {"DUP.BMP", "second"},
  };
  std::vector<RawEntry> dir;
  Bytes data;
  for (const auto& [id, content] : stored) {
    uint32_t offset = DataStart(static_cast<uint32_t>(stored.size())) + uint32_t(data.size());
    dir.push_back({offset, 0xFFFFFFFF, static_cast<uint32_t>(content.size()), id});
    data.insert(data.end(), content.begin(), content.end());
  }
  const Bytes archive = RawArchive(0, dir, data);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ア.bmp", "a"},      {"ア.BMP", "a"},      {"ヂ.bmp", "dji"},
      {"漓x", "lead E0 A"}, {"濛x", "lead E0"},   {"ｱb.wav", "kana"},
      {"ソbG.bMP", "so"},   {"Dup.Bmp", "first"}, {"DUP.BMP", "first"},
  };
  for (const auto& [id, content] : cases)
    EXPECT_EQ(Extract(archive, id), B(content)) << id;
}

TEST(QDArcTest, MissingNamesAreReportedWithTheRequestedID) {
  const Bytes archive = PackQDA({{"a.bmp", B("x")}}, false);
  for (const std::string id : {"b.bmp", "無いファイル.bmp", "a.bmp ", "😀.bmp", "", "a"})
    EXPECT_EQ(ErrorOf(archive, id),
              "アーカイブ内には指定されたID '" + id + "' を持つデータが見つかりません");
  EXPECT_EQ(ErrorOf(PackQDA({}, true), "a.bmp"),
            "アーカイブ内には指定されたID 'a.bmp' を持つデータが見つかりません");
}

// Any Compress value but 1 means stored, and a stored entry is RestoredLength bytes long
// whatever its Length says.
TEST(QDArcTest, StoredEntriesAreReturnedAsTheyAre) {
  for (uint32_t compress : {0u, 2u, 0xFFFFFFFFu}) {
    const Bytes archive =
        RawArchive(compress, {{DataStart(1) + 3, 0xFFFFFFFF, 5, "e"}}, B("...HELLO..."));
    EXPECT_EQ(Extract(archive, "e"), B("HELLO")) << compress;
  }
}

TEST(QDArcTest, ExpandsHandMadeBlocks) {
  const std::vector<std::tuple<const char*, Bytes, std::string>> cases = {
      {"first count byte 255", Block(kCode128IsAB, {128, 'C', 128}), "ABCAB"},
      {"pairs of pairs", Block(kNested, {129, '!', 128}), "ABAB!AB"},
      {"no pairs", Block(kAllLiteral, B("plain")), "plain"},
      {"pair run holding a literal entry", // count 1 at code 0: 0 stays literal, 1 = "AB"
       Block({1, 0x00, 'A', 'B', 255, 0x82, 252}, {1, 0, 1}), std::string("AB\0AB", 5)},
      {"several blocks, each with its own table",
       Cat({Block(kCode128IsAB, {128}), Block(kCode129IsCD, {128, 129}), Block(kAllLiteral, {129}),
            Block(kAllLiteral, {})}),
       "AB\x80"
       "CD\x81"},
      {"empty entry", {}, ""},
  };
  for (const auto& [name, packed, expected] : cases) {
    EXPECT_EQ(Expand(packed, static_cast<uint32_t>(expected.size())), B(expected)) << name;
    EXPECT_EQ(Extract(CompressedArchive(packed, uint32_t(expected.size())), "e"), B(expected))
        << name;
    std::istringstream in(std::string(packed.begin(), packed.end()));
    EXPECT_EQ(Expand(in, static_cast<uint32_t>(expected.size())), B(expected)) << name;
  }
}

// A chain of 255 pair codes, each the previous one twice: the deepest nesting a table can have.
TEST(QDArcTest, ExpandsTheDeepestValidNesting) {
  // Code 0 is the only literal; every other code c is (c - 1, 0), so it restores to c + 1 zeros.
  Bytes table = {127};
  for (unsigned c = 0; c < 128; ++c) {
    table.push_back(c == 0 ? 0 : uint8_t(c - 1));
    if (c != 0)
      table.push_back(0);
  }
  table.push_back(127);
  for (unsigned c = 128; c < 256; ++c) {
    table.push_back(uint8_t(c - 1));
    table.push_back(0);
  }
  EXPECT_EQ(Expand(Block(table, {255, 3}), 256 + 4), Bytes(260, 0));
}

TEST(QDArcTest, BrokenArchivesRaiseEQDAError) {
  const Bytes packed = Block(kCode128IsAB, {128, 'C'}); // "ABC"
  const uint32_t n = static_cast<uint32_t>(packed.size());
  const uint32_t at = DataStart(1);
  // At code 200 a count of 127 asks for 128 entries, 72 more than there are codes.
  Bytes runsPast = {255, 128, 197, 199, 127};
  for (unsigned c = 200; c < 256; ++c)
    runsPast.push_back(uint8_t(c));
  const std::vector<std::tuple<const char*, Bytes, std::string>> cases = {
      {"directory longer than the file", RawArchive(1, {}, Bytes(268 * 3 - 1), 3), "directory"},
      {"huge directory count", RawArchive(1, {}, {}, 0xFFFFFFFF), "directory"},
      {"offset beyond the file", RawArchive(1, {{at + n, n, 3, "e"}}, packed), "outside"},
      {"offset far beyond the file", RawArchive(1, {{0xFFFFFFF0, n, 3, "e"}}, packed), "outside"},
      {"length beyond the file", RawArchive(1, {{at, n + 1, 3, "e"}}, packed), "outside"},
      {"stored entry beyond the file", RawArchive(0, {{at, 0, 4, "e"}}, B("abc")), "outside"},
      {"restored length beyond 256 MiB", RawArchive(1, {{at, n, (256u << 20) + 1, "e"}}, packed),
       "256 MiB"},
      {"stored length beyond 256 MiB", RawArchive(0, {{at, 0, 0xFFFFFFFF, "e"}}, {}), "256 MiB"},
      {"restores to more than RestoredLength", CompressedArchive(packed, 2), "more than"},
      {"restores to less than RestoredLength", CompressedArchive(packed, 4), "instead of"},
      {"left halves in a cycle", // 128 = (129, x), 129 = (128, x)
       CompressedArchive(Block({255, 129, 'x', 0, 128, 'x', 253}, {128}), 100), "itself"},
      {"right half is the code itself", // 128 = ('A', 128): output would grow without end
       CompressedArchive(Block({255, 'A', 128, 254}, {128}), 100), "itself"},
      {"cut off in the pair table", CompressedArchive({255, 'A'}, 3), "cut off"},
      {"cut off in the packed size", CompressedArchive({255, 'A', 'B', 254, 3, 0}, 3), "cut off"},
      {"fewer codes than the packed size",
       CompressedArchive(Cat({kAllLiteral, {3, 0, 0, 0}, B("ab")}), 3), "shorter"},
      {"pair table runs past code 255", CompressedArchive(runsPast, 3), "past code 255"},
      {"pair table skips past code 255", CompressedArchive({255, 128, 255, 255}, 3),
       "past code 255"},
  };
  for (const auto& [name, archive, keyword] : cases) {
    const std::string message = InEnglish(ErrorOf(archive, "e"));
    EXPECT_NE(message.find(keyword), std::string::npos) << name << ": " << message;
  }
}

// The stream need not start at its first byte: offsets count from the archive's start.
TEST(QDArcTest, ReadsAnArchiveFromTheStreamsPosition) {
  const Bytes archive = PackQDA({{"a", B("one")}, {"b", B("two")}}, true);
  std::string bytes = "prefix" + std::string(archive.begin(), archive.end());
  std::istringstream in(bytes);
  in.seekg(6);
  EXPECT_EQ(ExtractFromQDAStream(in, "b"), B("two"));
}

// A head is the entry's first bytes, packed or stored, however many blocks it spans.
TEST(QDArcTest, AnEntrysHeadIsItsFirstBytes) {
  Bytes varied(300000);
  uint32_t x = 12345;
  for (uint8_t& b : varied) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>((x >> 16) % 40); // few values: the blocks pack and stay long
  }
  for (const bool compress : {false, true}) {
    const Bytes archive = PackQDA({{"small", B("tiny")}, {"big", varied}}, compress);
    std::istringstream in(std::string(archive.begin(), archive.end()));
    const TQDADirectory dir = ReadQDADirectory(in);
    for (const size_t count : {size_t{0}, size_t{54}, size_t{65536}, size_t{200000}})
      EXPECT_EQ(ReadQDAEntryHead(in, dir, dir.Entries[1], count),
                Bytes(varied.begin(), varied.begin() + count))
          << compress << " " << count;
    EXPECT_EQ(ReadQDAEntryHead(in, dir, dir.Entries[0], 100), B("tiny"));
  }
}

TEST(QDArcTest, ReadsArchiveFilesAndNamesTheMissingOnes) {
  const std::string path =
      ::testing::TempDir() + "qdarc_test_" + std::to_string(::getpid()) + ".qda";
  const Bytes archive = PackQDA({{"pic.bmp", B("picture bytes")}}, true);
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
  }
  EXPECT_EQ(ExtractFromQDAFile(path, "PIC.BMP"), B("picture bytes"));
  std::remove(path.c_str());
  try {
    ExtractFromQDAFile(path, "pic.bmp");
    FAIL() << "a missing archive was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_THROW(ExtractFromQDAFile(::testing::TempDir(), "pic.bmp"), EQDAError);
}

} // namespace
