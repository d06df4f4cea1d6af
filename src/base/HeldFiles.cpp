/*
 * Keeps a process-wide, counted list of open databases, so that other code can ask before it opens
 * and closes a file. Entries are matched by device and inode, so a link or another spelling of the
 * path finds the same one. A Hold is undone by one Release, and a single mutex guards the list.
 */
#include "base/HeldFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {
struct THeld {
  std::string name; // as opened; the side files are this name with a suffix
  dev_t dev = 0;
  ino_t ino = 0;
  int count = 0;
};

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::vector<THeld>& Held() {
  static std::vector<THeld> held;
  return held;
}

bool Identity(const std::string& path, dev_t& dev, ino_t& ino) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return false;
  dev = st.st_dev;
  ino = st.st_ino;
  return true;
}

bool Same(const std::string& path, dev_t dev, ino_t ino) {
  dev_t d = 0;
  ino_t i = 0;
  return Identity(path, d, i) && d == dev && i == ino;
}
} // namespace

namespace HeldFiles {

void Hold(const std::filesystem::path& database) {
  dev_t dev = 0;
  ino_t ino = 0;
  // A file that does not exist yet has no identity and is not recorded, so the database must be
  // there before Hold.
  if (!Identity(database.string(), dev, ino))
    return;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(database, ec);
  std::lock_guard guard(Lock());
  auto& held = Held();
  const auto it = std::find_if(held.begin(), held.end(),
                               [&](const THeld& h) { return h.dev == dev && h.ino == ino; });
  if (it != held.end())
    ++it->count;
  else
    held.push_back({(ec ? database : absolute).string(), dev, ino, 1});
}

void Release(const std::filesystem::path& database) {
  dev_t dev = 0;
  ino_t ino = 0;
  std::lock_guard guard(Lock());
  auto& held = Held();
  // Once the path is gone there is no inode to compare, and only the stored name can match.
  const bool known = Identity(database.string(), dev, ino);
  const auto it = std::find_if(held.begin(), held.end(), [&](const THeld& h) {
    return known ? h.dev == dev && h.ino == ino : h.name == database.string();
  });
  if (it != held.end() && --it->count <= 0)
    held.erase(it);
}

bool IsHeld(const std::filesystem::path& path) {
  dev_t dev = 0;
  ino_t ino = 0;
  if (!Identity(path.string(), dev, ino))
    return false;
  std::lock_guard guard(Lock());
  for (const THeld& h : Held()) {
    if (h.dev == dev && h.ino == ino)
      return true;
    // Side files may come and go while the database is open, so their identity is looked up at
    // each call.
    for (const char* side : {"-wal", "-shm", "-journal"})
      if (Same(h.name + side, dev, ino))
        return true;
  }
  return false;
}

} // namespace HeldFiles
