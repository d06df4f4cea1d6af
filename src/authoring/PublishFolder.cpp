/*
 * Judges whether a destination can be used, makes the hidden sibling folder the game is built in,
 * lists the files that travel along and writes new ones. TStagingFolder owns its folder from
 * construction until Commit renames it. Destinations should pass through FolderPath first, because
 * the other code takes their parent and last name apart, which a trailing separator would upset.
 */
#include "authoring/PublishFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "base/DurableFiles.h"
#include "base/GamePath.h"
#include "base/Saying.h"

namespace fs = std::filesystem;

fs::path FolderPath(const fs::path& dist) {
  fs::path path = fs::absolute(dist).lexically_normal();
  // A path such as "/games/out/" has an empty filename, and its parent_path is "/games/out".
  return path.has_filename() ? path : path.parent_path();
}

std::optional<std::string> RefuseDestination(const fs::path& root, const fs::path& dist) {
  const std::string named = dist.string();
  std::error_code ec;
  if (!fs::is_directory(root, ec))
    return Say("Quillet", "'%1' はフォルダではありません").arg(root.string());
  // Looks at the entry itself, not through a link: a dangling link counts as existing, and a link
  // to a folder is refused as no folder.
  if (fs::exists(fs::symlink_status(dist, ec))) {
    if (!fs::is_directory(fs::symlink_status(dist, ec)))
      return Say("Quillet", "'%1' があり、フォルダではありません").arg(named);
    if (!fs::is_empty(dist, ec) || ec)
      return Say("Quillet", "'%1' があり、空ではありません").arg(named);
  }
  if (!fs::is_directory(dist.parent_path(), ec))
    return Say("Quillet", "フォルダ '%1' がありません").arg(dist.parent_path().string());
  // The destination may not exist yet, hence weakly_canonical. Resolving links on both sides
  // catches one that reaches into the root through a link.
  if (IsInsideFolder(fs::weakly_canonical(dist), fs::canonical(root)))
    return Say("Quillet", "'%1' がゲームフォルダ '%2' の中にあります")
        .arg(named)
        .arg(root.string());
  return std::nullopt;
}

TStagingFolder::TStagingFolder(const fs::path& dist) : dist_(dist) {
  // For "/games/out" the pattern is "/games/.out.publishing-XXXXXX", and mkdtemp writes the final
  // letters into the string itself. Sharing the parent lets Commit move the folder by a rename.
  std::string name =
      (dist.parent_path() / ("." + dist.filename().string() + ".publishing-XXXXXX")).string();
  if (!mkdtemp(name.data()))
    throw std::runtime_error(Say("Quillet", "'%1' の隣にフォルダを作れません: %2")
                                 .arg(dist.string())
                                 .arg(std::strerror(errno)));
  path_ = name;
}

TStagingFolder::~TStagingFolder() {
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!committed_)
    fs::remove_all(path_, ec);
}

void TStagingFolder::Commit() {
  // mkdtemp makes the folder private; a game folder is for everyone to read.
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  DurableRename(path_, dist_); // every file of it on the disk before the folder takes its name
  // Set only after the rename, so if that throws the destructor still removes the folder.
  committed_ = true;
}

std::vector<std::pair<fs::path, fs::path>> GameExtras(const fs::path& root) {
  std::vector<std::pair<fs::path, fs::path>> out;
  std::error_code ec;
  // The player reads game.ini under this name only; CD tracks it finds in any letter case.
  if (fs::is_regular_file(root / "game.ini", ec))
    out.emplace_back(root / "game.ini", "game.ini");
  const std::optional<fs::path> cd = ResolveGamePath(root, "CD");
  if (!cd || !fs::is_directory(*cd, ec))
    return out;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(*cd))
    if (!e.is_symlink() && e.is_regular_file())
      out.emplace_back(e.path(), e.path().lexically_relative(root));
  return out;
}

void WriteNewFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes the buffer, so the test below also sees errors that appear only then, such as
  // a full disk.
  out.close();
  if (!out)
    throw std::runtime_error(Say("Quillet", "'%1' を書けません").arg(path.string()));
}
