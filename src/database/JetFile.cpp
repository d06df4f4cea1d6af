// Knowing a Jet file by its first bytes, which every build does, with or without mdbtools.
#include <cstring>

#include "database/Database.h"
#include "database/JetImport.h"

namespace {
constexpr uint8_t kLastJetVersion = 0x01; // Jet 4; later versions are Access 2007 files
} // namespace

bool IsJetHeader(const uint8_t* p, size_t n) {
  static const char kMagic[] = "\x00\x01\x00\x00Standard Jet DB";
  return n >= 0x15 && std::memcmp(p, kMagic, sizeof kMagic - 1) == 0 && p[0x14] <= kLastJetVersion;
}

bool IsJetFile(const std::string& path) {
  // The game's own database may be the file asked about, open in this very process.
  const std::vector<uint8_t> head = ReadDatabaseHead(path, 0x15);
  return head.size() == 0x15 && IsJetHeader(head.data(), head.size());
}
