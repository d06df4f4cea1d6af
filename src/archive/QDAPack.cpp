/*
 * Builds QDA archives in memory, packing each entry by byte-pair encoding when asked. PackQDA
 * checks and packs the entries before it writes anything, because the directory stands ahead of
 * the data and needs the final lengths and offsets. CompressQDAData cuts one entry into blocks and
 * passes them in turn to a single BlockPacker. Each block comes out as pair table, code count and
 * codes, the order in which Expand reads them back.
 */
#include "archive/QDAPack.h"

#include <numeric>

#include "archive/QDArc.h"
#include "base/Encoding.h"
#include "base/Saying.h"

namespace {

// ReadQDAEntryHead reads only kHeadBlockRoom bytes past the wanted ones, a margin based on this
// limit, so raising it here means raising it there.
constexpr size_t kMaxBlockInput = 64 * 1024;
// A block ends before its 161st distinct byte value, so that codes stay free for pairs (on
// picture bytes this packs better than larger limits).
constexpr int kMaxDistinct = 160;
// A pair costs two or three table bytes, so replacing it pays from three occurrences on.
constexpr uint32_t kMinPairCount = 3;

void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

size_t BlockLength(std::span<const uint8_t> data) {
  bool seen[256] = {};
  int distinct = 0;
  size_t n = 0;
  for (; n < data.size() && n < kMaxBlockInput; ++n) {
    uint8_t b = data[n];
    if (seen[b])
      continue;
    // The block stops in front of the value that would exceed the limit, and the next block starts
    // with it. The first byte always passes, so non-empty data gives at least 1 and
    // CompressQDAData's loop moves on.
    if (distinct == kMaxDistinct)
      break;
    seen[b] = true;
    ++distinct;
  }
  return n;
}

// One block's working state: the codes so far and the pairs assigned to free codes.
class BlockPacker {
public:
  explicit BlockPacker(std::vector<uint32_t>& counts) : counts_(counts) {}

  // Free codes are used in rising order, and a pair may itself hold earlier pair codes. "abababab"
  // becomes 0 0 0 0 with code 0 for "ab"; the pair 0 0 then counts only 2, so packing stops at
  // four codes.
  void Pack(std::span<const uint8_t> input, std::vector<uint8_t>& out) {
    codes_.assign(input.begin(), input.end());
    // A code whose left half is itself is a literal. A pair's code is absent from codes_ when
    // assigned, so its left half always differs. Old right_ values may stay, as they are read only
    // for pairs.
    std::iota(left_, left_ + 256, 0);
    bool taken[256] = {};
    for (uint8_t b : codes_)
      taken[b] = true;
    for (int code = 0; code < 256; ++code) {
      if (taken[code])
        continue;
      uint16_t pair = 0;
      // Without a replacement the codes stay the same, so trying further free codes would find
      // nothing new.
      if (MostFrequentPair(pair) < kMinPairCount)
        break;
      Replace(pair, static_cast<uint8_t>(code));
      taken[code] = true;
    }
    WriteTable(out);
    PutLE32(out, static_cast<uint32_t>(codes_.size()));
    out.insert(out.end(), codes_.begin(), codes_.end());
  }

private:
  // Counts pairs without overlap inside runs ("aaaa" holds two "aa"), leaving counts_ zeroed.
  uint32_t MostFrequentPair(uint16_t& best) {
    uint32_t bestCount = 0;
    bool previousCounted = false;
    for (size_t i = 0; i + 1 < codes_.size(); ++i) {
      uint8_t a = codes_[i], b = codes_[i + 1];
      if (a == b && i > 0 && codes_[i - 1] == a && previousCounted) {
        previousCounted = false;
        continue;
      }
      previousCounted = true;
      uint16_t key = static_cast<uint16_t>(a << 8 | b);
      if (++counts_[key] > bestCount) {
        bestCount = counts_[key];
        best = key;
      }
    }
    // Walking the same pairs again clears every counter touched, which spares wiping all 65536 for
    // each code assigned.
    for (size_t i = 0; i + 1 < codes_.size(); ++i)
      counts_[static_cast<uint16_t>(codes_[i] << 8 | codes_[i + 1])] = 0;
    return bestCount;
  }

  void Replace(uint16_t pair, uint8_t code) {
    const uint8_t a = pair >> 8, b = pair & 0xFF;
    size_t j = 0;
    // Rewrites in place: j never passes i, so no code is overwritten before it is read.
    for (size_t i = 0; i < codes_.size();) {
      if (i + 1 < codes_.size() && codes_[i] == a && codes_[i + 1] == b) {
        codes_[j++] = code;
        i += 2;
      } else {
        codes_[j++] = codes_[i++];
      }
    }
    codes_.resize(j);
    left_[code] = a;
    right_[code] = b;
  }

  void WriteEntry(std::vector<uint8_t>& out, unsigned c) const {
    out.push_back(left_[c]);
    if (left_[c] != c)
      out.push_back(right_[c]);
  }

  // Runs of literal codes become one count byte above 127 that skips them; the reader then takes
  // one entry. Runs of pair codes become a count byte n followed by n + 1 entries.
  void WriteTable(std::vector<uint8_t>& out) const {
    unsigned c = 0;
    while (c < 256) {
      unsigned run = 0;
      if (left_[c] == c) {
        while (c + run < 256 && run < 128 && left_[c + run] == c + run)
          ++run;
        // A run of 1 to 128 gives 128 to 255. A table of literals alone is three bytes: 255 skips
        // codes 0 to 127, 128 is that code's own entry, and 254 skips the last 127.
        out.push_back(static_cast<uint8_t>(127 + run));
        c += run;
        // The reader also stops at 256, so an entry written here would be taken for the code
        // count.
        if (c == 256)
          break;
        WriteEntry(out, c++);
      } else {
        while (c + run < 256 && run < 128 && left_[c + run] != c + run)
          ++run;
        out.push_back(static_cast<uint8_t>(run - 1));
        for (unsigned k = 0; k < run; ++k)
          WriteEntry(out, c++);
      }
    }
  }

  std::vector<uint32_t>& counts_;
  std::vector<uint8_t> codes_;
  uint8_t left_[256];
  uint8_t right_[256] = {};
};

std::string StoredName(const std::string& name) {
  if (name.empty())
    throw EQDAError(Say("Quillet", "QDA の項目の名前は空にできません"));
  // The reader ends an ID at its first zero byte, so such a name would come back shortened.
  if (name.find('\0') != std::string::npos)
    throw EQDAError(Say("Quillet", "QDA の項目の名前 '%1' にゼロのバイトがあります").arg(name));
  std::string cp932;
  try {
    cp932 = Utf8ToCp932(name);
  } catch (const EEncodingError&) {
    throw EQDAError(
        Say("Quillet", "QDA の項目の名前 '%1' には Shift-JIS の形がありません").arg(name));
  }
  if (cp932.size() >= QDAIDSize)
    throw EQDAError(
        Say("Quillet", "QDA の項目の名前 '%1' が Shift-JIS で %2 バイトより長くなっています")
            .arg(name)
            .arg(QDAIDSize - 1));
  return cp932;
}

} // namespace

std::vector<uint8_t> CompressQDAData(std::span<const uint8_t> Data) {
  std::vector<uint8_t> out;
  std::vector<uint32_t> counts(65536, 0);
  BlockPacker packer(counts);
  while (!Data.empty()) {
    size_t n = BlockLength(Data);
    packer.Pack(Data.first(n), out);
    Data = Data.subspan(n);
  }
  return out;
}

std::vector<uint8_t> PackQDA(const std::vector<TQDAPackEntry>& Entries, bool Compress) {
  std::vector<std::string> names;
  std::vector<std::vector<uint8_t>> stored;
  for (const TQDAPackEntry& e : Entries) {
    names.push_back(StoredName(e.Name));
    if (e.Data.size() > QDAMaxRestoredLength)
      throw EQDAError(
          Say("Quillet", "QDA の項目 '%1' が 256 MiB より大きくなっています").arg(e.Name));
    stored.push_back(Compress ? CompressQDAData(e.Data) : std::vector<uint8_t>());
  }

  // Data starts right after the directory, and each record moves the offset on by its stored
  // length.
  uint64_t offset = QDAFileHeaderSize + uint64_t(Entries.size()) * QDADataHeaderSize;
  std::vector<uint8_t> out;
  PutLE32(out, Compress ? 1 : 0);
  out.insert(out.end(), {'Q', 'D', 'A', '0'});
  PutLE32(out, static_cast<uint32_t>(Entries.size()));
  out.resize(QDAFileHeaderSize, 0);
  for (size_t i = 0; i < Entries.size(); ++i) {
    const std::vector<uint8_t>& bytes = Compress ? stored[i] : Entries[i].Data;
    // Offsets and lengths are 32-bit fields, so this check must come before the casts below cut
    // them.
    if (offset + bytes.size() > UINT32_MAX)
      throw EQDAError(Say("Quillet", "QDA アーカイブが 4 GiB より大きくなってしまいます"));
    PutLE32(out, static_cast<uint32_t>(offset));
    PutLE32(out, static_cast<uint32_t>(bytes.size()));
    PutLE32(out, static_cast<uint32_t>(Entries[i].Data.size()));
    std::string id = names[i];
    id.resize(QDAIDSize, '\0');
    out.insert(out.end(), id.begin(), id.end());
    offset += bytes.size();
  }
  // The data must follow in the order of the records, or their offsets would point at other
  // entries.
  for (size_t i = 0; i < Entries.size(); ++i) {
    const std::vector<uint8_t>& bytes = Compress ? stored[i] : Entries[i].Data;
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}
