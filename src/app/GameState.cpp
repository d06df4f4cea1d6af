#include "app/GameState.h"

#include "base/Saying.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const char* const kDatabase = "quillet.dat";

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

// Name= of [game]; the file's other sections belong to others and are passed over.
std::string DeclaredName(const fs::path& ini) {
  std::ifstream in(ini);
  std::string line, section;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line.starts_with("\xEF\xBB\xBF"))
      line.erase(0, 3); // a byte-order mark some editors write
    line = Trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#')
      continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trimmed(line.substr(1, line.size() - 2));
      continue;
    }
    const size_t eq = line.find('=');
    if (section == "game" && eq != std::string::npos && Trimmed(line.substr(0, eq)) == "Name")
      return Trimmed(line.substr(eq + 1));
  }
  return std::string();
}
} // namespace

std::string GameName(const fs::path& gameFolder) {
  const std::string declared = DeclaredName(gameFolder / "game.ini");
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
  const fs::path folder = GameDataFolder(gameFolder);
  const fs::path copy = folder / kDatabase;
  if (fs::exists(copy, ec))
    return copy;
  try {
    fs::create_directories(folder);
    // Made under a temporary name and renamed, so a start cut short never leaves half a copy
    // that the next start would take for the player's state.
    const fs::path part = folder / "quillet.dat.part";
    CopyWritable(own, part);
    const fs::path wal = own.string() + "-wal";
    if (fs::exists(wal, ec))
      CopyWritable(wal, copy.string() + "-wal");
    fs::rename(part, copy);
  } catch (const fs::filesystem_error& e) {
    throw std::runtime_error(Say("Quillet", "%1: セーブと既読の記録を置くフォルダを作れません (%2)")
                                 .arg(folder.string())
                                 .arg(e.code().message()));
  }
  return copy;
}
