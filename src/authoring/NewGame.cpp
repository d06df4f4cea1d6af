#include "authoring/NewGame.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "authoring/StarterPictures.h"
#include "authoring/StarterScene.h"
#include "base/DurableFiles.h"
#include "base/Saying.h"
#include "database/Database.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {
// Absolute, without "." or ".." parts or a trailing separator: the folder's own name is last.
fs::path Normalized(const fs::path& folder) {
  fs::path p = fs::absolute(folder).lexically_normal();
  if (!p.has_filename() && p.has_relative_path())
    p = p.parent_path();
  return p;
}

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

enum class TPlace { Missing, EmptyFolder };

// Whether the game may go to `p`, and how; refuses anything that already holds something.
TPlace CheckPlace(const fs::path& p) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(p, ec);
  if (link.type() == fs::file_type::not_found) {
    if (!fs::is_directory(p.parent_path(), ec))
      Refuse(Say("Quillet", "%1: 親フォルダ %2 がありません")
                 .arg(p.string())
                 .arg(p.parent_path().string()));
    return TPlace::Missing;
  }
  if (ec)
    Refuse(Say("Quillet", "%1: フォルダを調べられません (%2)").arg(p.string()).arg(ec.message()));
  if (!fs::is_directory(p, ec))
    Refuse(Say("Quillet", "%1: フォルダではありません").arg(p.string()));
  if (fs::symlink_status(p / "quillet.dat", ec).type() != fs::file_type::not_found)
    Refuse(
        Say("Quillet", "%1: すでにゲームのフォルダです (quillet.dat があります)").arg(p.string()));
  const bool empty = fs::is_empty(p, ec);
  if (ec)
    Refuse(Say("Quillet", "%1: フォルダを調べられません (%2)").arg(p.string()).arg(ec.message()));
  if (!empty)
    Refuse(Say("Quillet", "%1: 空のフォルダではありません (新しいゲームは、まだないフォルダか空の"
                          "フォルダに作ります)")
               .arg(p.string()));
  return TPlace::EmptyFolder;
}

// One line: a name with a line break would end game.ini's entry early.
std::string GameNameOf(const fs::path& p, const std::string& name) {
  std::string n = name.find_first_not_of(" \t") == std::string::npos ? p.filename().string() : name;
  for (char& c : n)
    if (static_cast<unsigned char>(c) < 0x20)
      c = ' ';
  return n;
}

void WriteGameIni(const fs::path& file, const std::string& name) {
  std::ofstream out(file, std::ios::binary);
  out << "; What the game declares about itself to the player program (UTF-8).\n"
         "[game]\n"
         "; The window's title.\n"
         "Name="
      << name
      << "\n\n[text]\n"
         "; Lines never begin with a closing mark or a small kana (plain: wherever the next\n"
         "; glyph does not fit, as old games were laid out).\n"
         "LineBreakRule=japanese\n";
  out.close();
  if (!out)
    throw std::runtime_error(file.string() + ": " + std::strerror(errno));
}

void WriteDatabase(const fs::path& file) {
  auto db = TDatabase::CreateNew(file.string());
  WriteStarterScene(*db);
  // Folded into the file itself: the folder then moves without a journal beside it.
  db->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::vector<std::string> Fill(const fs::path& dir, const std::string& name) {
  std::vector<std::string> files{"quillet.dat", "game.ini"};
  WriteDatabase(dir / "quillet.dat");
  WriteGameIni(dir / "game.ini", name);
  for (const auto& [file, picture] : StarterPictures()) {
    WriteBmpFile(picture, (dir / file).string());
    files.push_back(file);
  }
  fs::create_directory(dir / "Movie");
  files.push_back("Movie/");
  return files;
}

// A fresh folder only we know of, inside `parent`. It is private (mode 0700), so it never becomes
// the game's folder itself: what is built inside it is made the ordinary way, with the user's
// usual modes.
fs::path TemporaryFolder(const fs::path& parent) {
  // A short name of its own: the game's may already be as long as a name can be.
  std::string pattern = (parent / ".quillet-new-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), parent.string());
  return pattern;
}

void RemoveQuietly(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
}

// The whole folder takes the game's name at once.
void BuildBeside(const fs::path& p, const std::string& name, std::vector<std::string>& files) {
  const fs::path temp = TemporaryFolder(p.parent_path());
  try {
    const fs::path game = temp / "game";
    fs::create_directory(game);
    files = Fill(game, name);
    DurableRename(game, p);
  } catch (...) {
    RemoveQuietly(temp);
    throw;
  }
  RemoveQuietly(temp); // empty now: the game is in place whatever becomes of it
}

// An empty folder keeps its own place (it may be the shell's current folder, or a mount): the
// game is built inside it and its entries move up one by one, or are all taken back.
void BuildInside(const fs::path& p, const std::string& name, std::vector<std::string>& files) {
  const fs::path temp = TemporaryFolder(p);
  std::vector<fs::path> moved;
  try {
    files = Fill(temp, name);
    for (const std::string& file : files) {
      const std::string entry = file.ends_with('/') ? file.substr(0, file.size() - 1) : file;
      const fs::path to = p / entry;
      // Something put there meanwhile is never replaced.
      if (fs::symlink_status(to).type() != fs::file_type::not_found)
        throw std::runtime_error(to.string() + ": " + std::strerror(EEXIST));
      DurableRename(temp / entry, to);
      moved.push_back(to);
    }
  } catch (...) {
    for (const fs::path& m : moved)
      RemoveQuietly(m);
    RemoveQuietly(temp);
    throw;
  }
  RemoveQuietly(temp);
}
} // namespace

TNewGame CreateNewGame(const fs::path& folder, const std::string& name) {
  if (folder.empty())
    Refuse(Say("Quillet", "新しいゲームのフォルダが指定されていません"));
  TNewGame game;
  game.folder = Normalized(folder);
  const TPlace place = CheckPlace(game.folder);
  game.name = GameNameOf(game.folder, name);
  try {
    if (place == TPlace::Missing)
      BuildBeside(game.folder, game.name, game.files);
    else
      BuildInside(game.folder, game.name, game.files);
  } catch (const std::exception& e) {
    Refuse(Say("Quillet", "%1: 新しいゲームを作れませんでした (%2)")
               .arg(game.folder.string())
               .arg(e.what()));
  }
  return game;
}
