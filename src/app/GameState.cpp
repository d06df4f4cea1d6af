#include "app/GameState.h"

#include "base/DurableFiles.h"
#include "base/Saying.h"
#include "database/PlayerState.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const char* const kDatabase = "quillet.dat";
// The game folder a data folder's copy was made from: two games installed under the same folder
// name must never play each other's database.
const char* const kOwner = "game-folder";
// The installed database the copy was made from (its size and time).
const char* const kVersion = "game-version";

std::string FolderName(const fs::path& gameFolder) {
  fs::path p = gameFolder.lexically_normal();
  if (!p.has_filename())
    p = p.parent_path();
  const std::string name = p.filename().string();
  return name.empty() || name == "." || name == ".." ? std::string("quillet") : name;
}

bool Writable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

// The copy is the player's own: writable whatever the installed file allowed.
void CopyWritable(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

std::string Trimmed(std::string s) {
  const size_t start = s.find_first_not_of(" \t\r");
  if (start == std::string::npos)
    return std::string();
  return s.substr(start, s.find_last_not_of(" \t\r") - start + 1);
}

} // namespace

std::string GameIniValue(const fs::path& gameFolder, const std::string& section,
                         const std::string& key) {
  const fs::path ini = gameFolder / "game.ini";
  std::ifstream in(ini);
  std::string line, current;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line.starts_with("\xEF\xBB\xBF"))
      line.erase(0, 3); // a byte-order mark some editors write
    line = Trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#')
      continue;
    if (line.front() == '[' && line.back() == ']') {
      current = Trimmed(line.substr(1, line.size() - 2));
      continue;
    }
    const size_t eq = line.find('=');
    if (current == section && eq != std::string::npos && Trimmed(line.substr(0, eq)) == key)
      return Trimmed(line.substr(eq + 1));
  }
  return std::string();
}

namespace {

// The game folder as a data folder names it: one spelling for every way to reach it.
std::string Identity(const fs::path& gameFolder) {
  std::error_code ec;
  return fs::weakly_canonical(fs::absolute(gameFolder), ec).string();
}

std::string ReadMark(const fs::path& dataFolder, const char* name) {
  std::ifstream in(dataFolder / name);
  std::string mark;
  std::getline(in, mark);
  return mark;
}

void WriteMark(const fs::path& dataFolder, const char* name, const std::string& mark) {
  std::ofstream(dataFolder / name) << mark << "\n";
}

// A short name for a folder's path that stays the same from one start (and build) to the next.
std::string PathTag(const std::string& path) {
  uint64_t h = 14695981039346656037ull; // FNV-1a
  for (const unsigned char c : path)
    h = (h ^ c) * 1099511628211ull;
  char tag[9];
  std::snprintf(tag, sizeof tag, "%08llx", static_cast<unsigned long long>(h >> 32));
  return tag;
}

// The data folder of this game: the one named after its folder, unless a copy of another game
// of the same folder name lives there. A copy kept from before owners were written is adopted.
fs::path OwnDataFolder(const fs::path& gameFolder) {
  const fs::path plain = GameDataFolder(gameFolder);
  const std::string me = Identity(gameFolder);
  const std::string owner = ReadMark(plain, kOwner);
  if (owner.empty() || owner == me)
    return plain;
  return plain.parent_path() / (plain.filename().string() + "-" + PathTag(me));
}

void ClaimDataFolder(const fs::path& dataFolder, const fs::path& gameFolder) {
  if (ReadMark(dataFolder, kOwner).empty())
    WriteMark(dataFolder, kOwner, Identity(gameFolder));
}

// The installed database as its copy knows it: a new version of the game changes it.
std::string Version(const fs::path& installed) {
  std::error_code ec;
  const auto size = fs::file_size(installed, ec);
  // In nanoseconds as a 64-bit count: some libraries keep file times in a 128-bit count, which
  // std::to_string does not take.
  const auto time = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        fs::last_write_time(installed, ec).time_since_epoch())
                        .count();
  return std::to_string(size) + " " + std::to_string(static_cast<long long>(time));
}

// A database copied to `to` with its write-ahead log, which may still hold the last saves; a
// log or index left beside `to` from before must never be read against the copy.
void CopyWithLog(const fs::path& from, const fs::path& to) {
  const std::string fromWal = from.string() + "-wal", toWal = to.string() + "-wal";
  std::error_code ec;
  fs::remove(to.string() + "-shm", ec);
  fs::remove(toWal, ec);
  CopyWritable(from, to);
  if (fs::exists(fromWal, ec))
    CopyWritable(fromWal, toWal);
}

// Puts a database in another's place with its log; a log left by the one replaced must never
// be read against the new file. The shared-memory index is rebuilt by whoever opens it next.
// Both reach the disk before and after their renames: a power loss leaves the old copy or the
// new one, never an empty file under the database's name.
void ReplaceDatabase(const fs::path& from, const fs::path& to) {
  const std::string fromWal = from.string() + "-wal", toWal = to.string() + "-wal";
  std::error_code ec;
  fs::remove(to.string() + "-shm", ec);
  if (fs::exists(fromWal, ec))
    DurableRename(fromWal, toWal);
  else
    fs::remove(toWal, ec);
  DurableRename(from, to);
}

// A new version of an installed game reaches the player: a fresh copy of it takes the saves and
// read marks of the copy played so far, which stays beside it as "quillet.dat.previous". When
// that fails the player goes on with the copy as it was, and the next start tries again.
void FollowNewVersion(const fs::path& installed, const fs::path& dataFolder) {
  const std::string now = Version(installed), was = ReadMark(dataFolder, kVersion);
  if (now == was)
    return;
  if (!was.empty()) {
    const fs::path copy = dataFolder / kDatabase, part = dataFolder / "quillet.dat.part";
    try {
      CopyWithLog(installed, part);
      CarryPlayerState(copy.string(), part.string());
      CopyWithLog(copy, dataFolder / "quillet.dat.previous");
      ReplaceDatabase(part, copy);
    } catch (const std::exception& e) {
      std::error_code ec;
      fs::remove(part, ec);
      fs::remove(part.string() + "-wal", ec);
      std::cerr << "quillet: the new version of " << installed.string()
                << " is not taken up yet; playing the copy as it was (" << e.what() << ")\n";
      return;
    }
  }
  WriteMark(dataFolder, kVersion, now); // a copy from before versions were noted is taken as is
}
} // namespace

std::string GameName(const fs::path& gameFolder) {
  const std::string declared = GameIniValue(gameFolder, "game", "Name");
  return declared.empty() ? FolderName(fs::absolute(gameFolder)) : declared;
}

fs::path GameDataFolder(const fs::path& gameFolder) {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : "/tmp") / ".local" / "share";
  }
  return base / "quillet" / FolderName(fs::absolute(gameFolder));
}

fs::path PlayDatabase(const fs::path& gameFolder) {
  const fs::path own = gameFolder / kDatabase;
  std::error_code ec;
  if (!fs::is_regular_file(own, ec))
    throw std::runtime_error(Say("Quillet", "%1: ゲームのデータベース quillet.dat がありません")
                                 .arg(gameFolder.string()));
  if (Writable(gameFolder) && Writable(own))
    return own;
  const fs::path folder = OwnDataFolder(gameFolder);
  const fs::path copy = folder / kDatabase;
  if (fs::exists(copy, ec)) {
    ClaimDataFolder(folder, gameFolder);
    FollowNewVersion(own, folder);
    return copy;
  }
  try {
    fs::create_directories(folder);
    // Made under a temporary name and renamed, so a start cut short never leaves half a copy
    // that the next start would take for the player's state.
    const fs::path part = folder / "quillet.dat.part";
    CopyWithLog(own, part);
    ReplaceDatabase(part, copy);
    ClaimDataFolder(folder, gameFolder);
    WriteMark(folder, kVersion, Version(own));
  } catch (const fs::filesystem_error& e) {
    throw std::runtime_error(Say("Quillet", "%1: セーブと既読の記録を置くフォルダを作れません (%2)")
                                 .arg(folder.string())
                                 .arg(e.code().message()));
  }
  return copy;
}
