#include "archive/QDArc.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/Encoding.h"
#include "base/GameFile.h"
#include "base/Saying.h"

namespace {

std::string NotQDA() { return Say("Quillet", "Quadruple D Archiveの扱えるデータではありません"); }

constexpr uint32_t kCacheBytes = 16;       // codes restoring to at most this are copied whole
constexpr uint32_t kLongest = 0xFFFFFFFEu; // saturated restored length of a code
constexpr uint32_t kEndless = 0xFFFFFFFFu; // a code whose pairs lead back to itself
// A valid table nests at most 255 pair codes, so its stack never holds more than 256 codes.
constexpr size_t kStackCapacity = 512;
// Room for the packed block a head ends in: the packer's blocks take 64 KiB of input at most,
// and a pair table with its size field stays under 4 KiB.
constexpr uint64_t kHeadBlockRoom = (64u << 10) + (4u << 10);

uint32_t ReadLE32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string EntryName(const TQDADataHeader& entry) { return Cp932ToUtf8(entry.ID); }

// "QDA entry is damaged: <how>".
EQDAError Damaged(const std::string& how) {
  return EQDAError(Say("Quillet", "QDA の項目が壊れています: %1").arg(how));
}

// Bounds-checked reading through the packed bytes of one entry.
class PackedReader {
public:
  explicit PackedReader(std::span<const uint8_t> bytes)
      : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool AtEnd() const { return pos_ == end_; }
  uint8_t Byte() {
    if (pos_ == end_)
      throw Damaged(Say("Quillet", "ブロックの対の表が途中で切れています"));
    return *pos_++;
  }
  uint32_t U32() {
    if (end_ - pos_ < 4)
      throw Damaged(Say("Quillet", "ブロックの圧縮後の大きさが途中で切れています"));
    uint32_t v = ReadLE32(pos_);
    pos_ += 4;
    return v;
  }
  const uint8_t* Take(uint32_t count) {
    if (static_cast<size_t>(end_ - pos_) < count)
      throw Damaged(Say("Quillet", "ブロックが圧縮後の大きさより短くなっています"));
    const uint8_t* p = pos_;
    pos_ += count;
    return p;
  }

private:
  const uint8_t* pos_;
  const uint8_t* end_;
};

// The pair table of one block, with the restored length of every code and the restored bytes of
// the short ones, so that most codes are one fixed-size copy. Literal entries stay valid from
// block to block; only the previous block's pair codes are reset.
class PairTable {
public:
  PairTable() {
    for (int c = 0; c < 256; ++c) {
      left_[c] = static_cast<uint8_t>(c);
      length_[c] = 1;
      cache_[c][0] = static_cast<uint8_t>(c);
    }
  }

  void Read(PackedReader& in) {
    Reset();
    unsigned c = 0;
    unsigned n = in.Byte();
    for (;;) {
      if (n > 127) {
        c += n - 127;
        n = 0;
      }
      if (c == 256)
        break;
      if (c > 256)
        throw Damaged(Say("Quillet", "対の表がコード 255 を飛び越えています"));
      for (unsigned i = 0; i <= n; ++i, ++c) {
        if (c == 256)
          throw Damaged(Say("Quillet", "対の表がコード 255 を越えて続いています"));
        left_[c] = in.Byte();
        if (left_[c] != c) {
          right_[c] = in.Byte();
          pairs_[pairCount_++] = static_cast<uint8_t>(c);
        }
      }
      if (c == 256)
        break;
      n = in.Byte();
    }
    for (int i = 0; i < pairCount_; ++i)
      state_[pairs_[i]] = Unknown;
    for (int i = 0; i < pairCount_; ++i)
      Resolve(pairs_[i]);
  }

  uint32_t Length(uint8_t c) const { return length_[c]; }
  const uint8_t* Cache(uint8_t c) const { return cache_[c]; }
  uint8_t Left(uint8_t c) const { return left_[c]; }
  uint8_t Right(uint8_t c) const { return right_[c]; }

private:
  enum State : uint8_t { Known, Unknown, Visiting };

  void Reset() {
    for (int i = 0; i < pairCount_; ++i) {
      uint8_t c = pairs_[i];
      left_[c] = c;
      length_[c] = 1;
      cache_[c][0] = c;
    }
    pairCount_ = 0;
  }

  // Restored length of a code, found depth first; a code met again on its own path is endless.
  // The recursion is at most one level per pair code deep.
  uint32_t Resolve(uint8_t c) {
    if (left_[c] == c)
      return 1;
    if (state_[c] == Known)
      return length_[c];
    if (state_[c] == Visiting)
      return kEndless;
    state_[c] = Visiting;
    uint32_t l = Resolve(left_[c]);
    uint32_t r = Resolve(right_[c]);
    uint32_t len = kEndless;
    if (l != kEndless && r != kEndless) {
      uint64_t sum = uint64_t(l) + r;
      len = sum > kLongest ? kLongest : static_cast<uint32_t>(sum);
    }
    if (len <= kCacheBytes) {
      std::memcpy(cache_[c], cache_[left_[c]], l);
      std::memcpy(cache_[c] + l, cache_[right_[c]], r);
    }
    length_[c] = len;
    state_[c] = Known;
    return len;
  }

  uint8_t left_[256];
  uint8_t right_[256] = {};
  uint32_t length_[256];
  State state_[256] = {};
  uint8_t pairs_[256] = {};
  int pairCount_ = 0;
  alignas(16) uint8_t cache_[256][kCacheBytes] = {};
};

[[noreturn]] void ThrowTooLong() {
  throw Damaged(Say("Quillet", "RestoredLength より多くに戻ります"));
}

// Restores one code that is long or nests deeply, with an explicit stack; returns the new end.
size_t ExpandLong(const PairTable& table, uint8_t code, uint8_t* out, size_t pos, size_t cap) {
  uint8_t stack[kStackCapacity];
  size_t sp = 0;
  stack[sp++] = code;
  while (sp > 0) {
    uint8_t c = stack[--sp];
    uint32_t len = table.Length(c);
    if (len == kEndless)
      throw Damaged(Say("Quillet", "対の表が自分自身を限りなく指しています"));
    if (len > cap - pos)
      ThrowTooLong();
    if (len <= kCacheBytes) {
      std::memcpy(out + pos, table.Cache(c), cap - pos >= kCacheBytes ? kCacheBytes : len);
      pos += len;
    } else {
      if (sp + 2 > kStackCapacity)
        throw Damaged(Say("Quillet", "対の表の入れ子が深すぎます"));
      stack[sp++] = table.Right(c);
      stack[sp++] = table.Left(c);
    }
  }
  return pos;
}

// What one block's codes restore to; a code that never ends is an error here already.
uint64_t RestoredSize(const PairTable& table, std::span<const uint8_t> codes) {
  uint64_t size = 0;
  for (uint8_t c : codes)
    size += table.Length(c);
  if (size >= kEndless)
    for (uint8_t c : codes)
      if (table.Length(c) == kEndless)
        throw Damaged(Say("Quillet", "対の表が自分自身を限りなく指しています"));
  return size;
}

// Restores a block's codes into out[pos, cap); short codes are one fixed-size copy, for which
// the caller leaves kCacheBytes of room past the block where it can.
size_t ExpandBlock(const PairTable& table, std::span<const uint8_t> codes, uint8_t* out, size_t pos,
                   size_t cap) {
  for (uint8_t c : codes) {
    const uint32_t len = table.Length(c);
    if (len <= kCacheBytes && cap - pos >= kCacheBytes) {
      std::memcpy(out + pos, table.Cache(c), kCacheBytes);
      pos += len;
    } else {
      pos = ExpandLong(table, c, out, pos, cap);
    }
  }
  return pos;
}

// Reads the bytes [offset, offset + count) of the archive.
std::vector<uint8_t> ReadRange(std::istream& source, const TQDADirectory& dir, uint64_t offset,
                               uint64_t count, const std::string& what) {
  if (offset > dir.ArchiveSize || count > dir.ArchiveSize - offset)
    throw EQDAError(
        Say("Quillet", "QDA アーカイブが壊れています: %1 がファイルの外にあります").arg(what));
  std::vector<uint8_t> bytes(count);
  source.clear();
  source.seekg(dir.Base + static_cast<std::streamoff>(offset));
  source.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  if (!source || static_cast<uint64_t>(source.gcount()) != count)
    throw EQDAError(
        Say("Quillet", "QDA アーカイブが読めません: %1 が途中で切れています").arg(what));
  return bytes;
}

} // namespace

bool CheckFileHeader(const TQDAFileHeader& Header) {
  return Header.Signature[0] == 'Q' && Header.Signature[1] == 'D' && Header.Signature[2] == 'A' &&
         Header.Signature[3] == '0';
}

std::vector<uint8_t> Expand(std::span<const uint8_t> Packed, uint32_t RestoredLength) {
  if (RestoredLength > QDAMaxRestoredLength)
    throw Damaged(
        Say("Quillet", "RestoredLength の %1 バイトが 256 MiB を超えています").arg(RestoredLength));
  // The output grows block by block to what each block really restores, so a broken entry
  // claiming a large RestoredLength costs no more memory than it fills.
  std::vector<uint8_t> result;
  result.reserve(RestoredLength);
  size_t pos = 0;
  PairTable table;
  PackedReader in(Packed);
  while (!in.AtEnd()) {
    table.Read(in);
    const uint32_t packedSize = in.U32();
    const std::span<const uint8_t> codes(in.Take(packedSize), packedSize);
    const uint64_t blockSize = RestoredSize(table, codes);
    if (blockSize > RestoredLength - pos)
      ThrowTooLong();
    result.resize(std::min<uint64_t>(RestoredLength, pos + blockSize + kCacheBytes));
    pos = ExpandBlock(table, codes, result.data(), pos, result.size());
  }
  if (pos != RestoredLength)
    throw Damaged(Say("Quillet", "RestoredLength の %2 バイトでなく %1 バイトに戻ります")
                      .arg(int64_t(pos))
                      .arg(RestoredLength));
  return result;
}

std::vector<uint8_t> Expand(std::istream& Source, uint32_t RestoredLength) {
  std::vector<uint8_t> packed{std::istreambuf_iterator<char>(Source),
                              std::istreambuf_iterator<char>()};
  return Expand(std::span<const uint8_t>(packed), RestoredLength);
}

std::string QDALowerCase(std::string_view Cp932Name) {
  std::string lower(Cp932Name);
  for (size_t i = 0; i < lower.size(); ++i) {
    auto b = static_cast<uint8_t>(lower[i]);
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))
      ++i; // a lead byte: its trail byte may look like a letter but is not one
    else if (b >= 'A' && b <= 'Z')
      lower[i] = static_cast<char>(b - 'A' + 'a');
  }
  return lower;
}

TQDADirectory ReadQDADirectory(std::istream& Source) {
  TQDADirectory dir;
  dir.Base = Source.tellg();
  if (dir.Base < 0)
    throw EQDAError(Say("Quillet", "QDA アーカイブが読めません: 位置を移せません"));
  Source.seekg(0, std::ios::end);
  std::streamoff end = Source.tellg();
  if (!Source || end < dir.Base)
    throw EQDAError(Say("Quillet", "QDA アーカイブが読めません: 大きさがわかりません"));
  dir.ArchiveSize = static_cast<uint64_t>(end - dir.Base);
  if (dir.ArchiveSize < QDAFileHeaderSize)
    throw EQDAError(NotQDA());

  std::vector<uint8_t> head =
      ReadRange(Source, dir, 0, QDAFileHeaderSize, Say("Quillet", "見出し"));
  dir.Header.Compress = ReadLE32(head.data());
  std::memcpy(dir.Header.Signature, head.data() + 4, 4);
  dir.Header.DataCount = ReadLE32(head.data() + 8);
  if (!CheckFileHeader(dir.Header))
    throw EQDAError(NotQDA());

  uint64_t dirBytes = uint64_t(dir.Header.DataCount) * QDADataHeaderSize;
  if (dirBytes > dir.ArchiveSize - QDAFileHeaderSize)
    throw EQDAError(
        Say("Quillet", "QDA アーカイブが壊れています: %1 項目の目録がファイルに収まりません")
            .arg(dir.Header.DataCount));
  std::vector<uint8_t> records =
      ReadRange(Source, dir, QDAFileHeaderSize, dirBytes, Say("Quillet", "目録"));
  dir.Entries.resize(dir.Header.DataCount);
  for (uint32_t i = 0; i < dir.Header.DataCount; ++i) {
    const uint8_t* r = records.data() + size_t(i) * QDADataHeaderSize;
    TQDADataHeader& e = dir.Entries[i];
    e.Offset = ReadLE32(r);
    e.Length = ReadLE32(r + 4);
    e.RestoredLength = ReadLE32(r + 8);
    const char* id = reinterpret_cast<const char*>(r + 12);
    e.ID.assign(id, strnlen(id, QDAIDSize));
  }
  return dir;
}

const TQDADataHeader* FindQDAEntry(const TQDADirectory& Directory, std::string_view Cp932Name) {
  const std::string wanted = QDALowerCase(Cp932Name);
  for (const TQDADataHeader& e : Directory.Entries)
    if (QDALowerCase(e.ID) == wanted)
      return &e;
  return nullptr;
}

std::vector<uint8_t> ReadQDAEntry(std::istream& Source, const TQDADirectory& Directory,
                                  const TQDADataHeader& Entry) {
  if (Entry.RestoredLength > QDAMaxRestoredLength)
    throw EQDAError(Say("Quillet",
                        "QDA アーカイブが壊れています: 項目 '%1' は %2 バイトあると言い、"
                        "256 MiB を超えています")
                        .arg(EntryName(Entry))
                        .arg(Entry.RestoredLength));
  const std::string what = Say("Quillet", "項目 '%1'").arg(EntryName(Entry));
  if (!Directory.Compressed())
    return ReadRange(Source, Directory, Entry.Offset, Entry.RestoredLength, what);
  std::vector<uint8_t> packed = ReadRange(Source, Directory, Entry.Offset, Entry.Length, what);
  return Expand(std::span<const uint8_t>(packed), Entry.RestoredLength);
}

std::vector<uint8_t> ReadQDAEntryHead(std::istream& Source, const TQDADirectory& Directory,
                                      const TQDADataHeader& Entry, size_t count) {
  const std::string what = Say("Quillet", "項目 '%1'").arg(EntryName(Entry));
  const uint64_t wanted = std::min<uint64_t>(count, Entry.RestoredLength);
  if (!Directory.Compressed())
    return ReadRange(Source, Directory, Entry.Offset, wanted, what);
  // A block restores at least as many bytes as it packs (its pair table aside), so this much
  // of the packed entry holds the blocks the head lies in.
  const uint64_t packedHead = std::min<uint64_t>(Entry.Length, wanted + kHeadBlockRoom);
  const std::vector<uint8_t> packed = ReadRange(Source, Directory, Entry.Offset, packedHead, what);
  std::vector<uint8_t> head;
  size_t pos = 0;
  PairTable table;
  PackedReader in{std::span<const uint8_t>(packed)};
  try {
    while (pos < wanted && !in.AtEnd()) {
      table.Read(in);
      const uint32_t packedSize = in.U32();
      const std::span<const uint8_t> codes(in.Take(packedSize), packedSize);
      const uint64_t blockSize = RestoredSize(table, codes);
      if (blockSize > Entry.RestoredLength - pos)
        break;
      head.resize(pos + blockSize + kCacheBytes);
      pos = ExpandBlock(table, codes, head.data(), pos, head.size());
    }
  } catch (const EQDAError&) {
    // A block cut off where the head ends, or a damaged one: the whole entry's reading says.
  }
  if (pos < wanted)
    return {};
  head.resize(wanted);
  return head;
}

const TQDADataHeader& LookUpQDAEntry(const TQDADirectory& Directory, const std::string& ID) {
  const TQDADataHeader* entry = nullptr;
  try {
    entry = FindQDAEntry(Directory, Utf8ToCp932(ID));
  } catch (const EEncodingError&) {
    // A name with no CP932 form cannot be in the archive.
  }
  if (!entry) {
    throw EQDAError(
        Say("Quillet", "アーカイブ内には指定されたID '%1' を持つデータが見つかりません").arg(ID));
  }
  return *entry;
}

std::vector<uint8_t> ExtractFromQDAStream(std::istream& Source, const std::string& ID) {
  TQDADirectory dir = ReadQDADirectory(Source);
  return ReadQDAEntry(Source, dir, LookUpQDAEntry(dir, ID));
}

std::vector<uint8_t> ExtractFromQDAFile(const std::string& FileName, const std::string& ID) {
  std::unique_ptr<std::istream> file;
  try {
    file = TGameFile(FileName).Stream();
  } catch (const EGameFileError& e) {
    throw EQDAError(Say("Quillet", "QDA アーカイブを開けません: %1").arg(e.what()));
  }
  return ExtractFromQDAStream(*file, ID);
}
