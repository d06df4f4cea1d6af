/*
 * Packs a game's files into one file and reads them back. A pack holds four magic bytes, the
 * header's length, a JSON header and then the contents end to end, with offsets counted from the
 * first byte after the header. WriteGamePack gets header and sizes from Header and copies the
 * files in the same order. ReadGamePack takes the header apart in the fixed order Header writes,
 * so a change to one needs the other changed too.
 */
#include "authoring/GamePack.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "base/JsonText.h"
#include "base/Saying.h"

namespace fs = std::filesystem;

namespace {
constexpr char kMagic[4] = {'Q', 'P', 'K', '1'};

// Also fills sizes, one per entry, for the copying that follows. Files of 10 and 5 bytes get the
// offsets 0 and 10.
std::string Header(const std::string& game, const std::vector<TPackEntry>& entries,
                   std::vector<uint64_t>& sizes) {
  std::string json = "{\"game\":" + JsonString(game) + ",\"files\":[";
  uint64_t offset = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::error_code ec;
    const uint64_t size = fs::file_size(entries[i].file, ec);
    if (ec)
      throw std::runtime_error(
          Say("Quillet", "%1 を読めません: %2").arg(entries[i].file.string()).arg(ec.message()));
    sizes.push_back(size);
    // The player tells a new version of the game by its database's size and time, so the
    // unpacked files keep the times they had.
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(entries[i].file, ec));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    json += (i ? "," : "") + std::string("{\"path\":") + JsonString(entries[i].path) +
            ",\"offset\":" + std::to_string(offset) + ",\"size\":" + std::to_string(size) +
            ",\"mtime\":" + std::to_string(ms.count()) + "}";
    offset += size;
  }
  return json + "]}";
}

// Writes the least significant byte first on any machine: 300 becomes 2C 01 00 00.
void PutLength(std::ostream& out, uint32_t n) {
  const char bytes[4] = {char(n & 0xFF), char(n >> 8 & 0xFF), char(n >> 16 & 0xFF),
                         char(n >> 24 & 0xFF)};
  out.write(bytes, 4);
}
} // namespace

std::vector<TPackEntry> FolderEntries(const fs::path& folder) {
  std::vector<TPackEntry> entries;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file())
      entries.push_back({e.path().lexically_relative(folder).generic_string(), e.path()});
  // A directory walk has no fixed order, so sorting makes the order in the pack depend on the
  // paths alone.
  std::sort(entries.begin(), entries.end(),
            [](const TPackEntry& a, const TPackEntry& b) { return a.path < b.path; });
  return entries;
}

void WriteGamePack(const fs::path& pack, const std::string& game,
                   const std::vector<TPackEntry>& entries) {
  std::vector<uint64_t> sizes;
  const std::string header = Header(game, entries, sizes);
  std::ofstream out(pack, std::ios::binary | std::ios::trunc);
  out.write(kMagic, sizeof kMagic);
  PutLength(out, static_cast<uint32_t>(header.size()));
  out << header;
  std::vector<char> buffer(1 << 16);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::ifstream in(entries[i].file, std::ios::binary);
    // Copies just the size the header states, so a file that has grown since does not shift the
    // contents of those after it.
    uint64_t left = sizes[i];
    while (in && left > 0) {
      in.read(buffer.data(), static_cast<std::streamsize>(std::min<uint64_t>(left, buffer.size())));
      out.write(buffer.data(), in.gcount());
      left -= static_cast<uint64_t>(in.gcount());
    }
    if (left > 0) // the file shrank while it was packed
      throw std::runtime_error(
          Say("Quillet", "%1 を読めません: %2").arg(entries[i].file.string()).arg("short read"));
  }
  // Flushing first lets a write error on data still in the buffer show in the check below.
  out.flush();
  if (!out)
    throw std::runtime_error(Say("Quillet", "%1 を書けません").arg(pack.string()));
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> ReadGamePack(const fs::path& pack,
                                                                       std::string* game) {
  std::ifstream in(pack, std::ios::binary);
  // A pack that cannot be opened gives no bytes and so fails the length test below.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const auto bad = [&pack] {
    return std::runtime_error(pack.string() + ": not a complete game pack");
  };
  if (bytes.size() < 8 || !std::equal(kMagic, kMagic + 4, bytes.begin()))
    throw bad();
  const uint32_t length = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | uint32_t{bytes[7]} << 24;
  if (bytes.size() - 8 < length)
    throw bad();
  const std::string header(bytes.begin() + 8, bytes.begin() + 8 + length);
  const size_t base = 8 + size_t{length};
  // The header as Header writes it: the game's name, then each file's path, offset, size and
  // time, in that order.
  size_t at = 0;
  // Both lambdas search forward from at and move it on, so keys have to be asked for in the order
  // they stand in the header.
  const auto text = [&](const std::string& key) {
    const std::string lead = "\"" + key + "\":\"";
    at = header.find(lead, at);
    if (at == std::string::npos)
      throw bad();
    return JsonStringAt(header, at += lead.size());
  };
  const auto number = [&](const std::string& key) {
    const std::string lead = "\"" + key + "\":";
    at = header.find(lead, at);
    if (at == std::string::npos)
      throw bad();
    at += lead.size();
    size_t used = 0;
    // Twenty digits are enough for the largest uint64_t. What stoull throws is a logic_error,
    // which the loop below turns into bad().
    const uint64_t n = std::stoull(header.substr(at, 20), &used);
    at += used;
    return n;
  };
  const std::optional<std::string> name = text("game");
  if (!name)
    throw bad();
  if (game)
    *game = *name;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  while (header.find("{\"path\":", at) != std::string::npos) {
    const std::optional<std::string> path = text("path");
    if (!path)
      throw bad();
    uint64_t offset = 0, size = 0;
    try {
      offset = number("offset"), size = number("size");
    } catch (const std::logic_error&) { // not a number where one belongs
      throw bad();
    }
    // Compared by subtraction, since offset + size could wrap round. With 100 content bytes,
    // offset 90 and size 20 are refused, as only 10 are left.
    if (offset > bytes.size() - base || size > bytes.size() - base - offset)
      throw bad();
    files.emplace_back(*path, std::vector<uint8_t>(bytes.begin() + base + offset,
                                                   bytes.begin() + base + offset + size));
  }
  return files;
}
