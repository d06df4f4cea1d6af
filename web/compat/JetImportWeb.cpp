// The web player reads only SQLite game files: the Jet reader needs mdbtools and a child process,
// so an old Jet quillet.dat is converted on the desktop (the player or quillet-publish does it).
// IsJetFile still tells such a file, so the conversion refuses it with its reason.

#include <cstdio>
#include <cstring>

#include "database/JetImport.h"

bool IsJetFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f)
    return false;
  char head[19] = {};
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return got == sizeof head && std::memcmp(head + 4, "Standard Jet DB", 15) == 0;
}

std::vector<TJetTableCount> ImportJet(const std::string& jetPath, const std::string&) {
  throw EJetImportError(jetPath + ": an old Jet database; convert it with the desktop player");
}

std::vector<TJetTableCount> ImportJetBytes(const void*, size_t, const std::string&) {
  throw EJetImportError("an old Jet database; convert it with the desktop player");
}
