/*
 * Finds a folder's quillet.dat through checks run in a fixed order, the first failure throwing an
 * EDatabaseError whose fault kind tells the cases apart.
 */
#include "database/GameDatabase.h"

#include <unistd.h>

#include <cerrno>

#include "base/GamePath.h"
#include "base/Saying.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
using TKind = TDatabaseFault::TKind;

// Carries SQLITE_CANTOPEN though no SQLite call was made, so Code() is nonzero as for an engine
// error.
[[noreturn]] void Refuse(TKind kind, const fs::path& about, const std::string& what) {
  throw EDatabaseError(what, {kind, about.string(), {}, {}}, SQLITE_CANTOPEN);
}

bool Denied(const std::error_code& ec) {
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}
} // namespace

fs::path FindGameDatabase(const fs::path& folder) {
  const fs::path file = folder / "quillet.dat";
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(file, ec);
  // Must precede the next test, whose `|| ec` would report an unreadable folder as a missing file.
  if (Denied(ec))
    Refuse(TKind::PermissionDenied, folder,
           Say("Quillet", "%1: 読み取りの許可がありません").arg(folder.string()));
  // symlink_status does not follow links, so a dangling link gets past this test.
  if (link.type() == fs::file_type::not_found || ec)
    // No game here at all: say how to make one.
    Refuse(TKind::Missing, file,
           Say("Quillet",
               "%1: ファイルがありません (新しいゲームのフォルダは quillet --new DIR で作れます)")
               .arg(file.string()));
  if (!ResolveGamePath(folder, "quillet.dat"))
    Refuse(TKind::OutsideFolder, file,
           Say("Quillet", "%1: ゲームフォルダの中にファイルが見つかりません").arg(file.string()));
  // Follows links, unlike symlink_status; a failed lookup also yields false.
  if (!fs::is_regular_file(file, ec))
    Refuse(TKind::NotAFile, file,
           Say("Quillet", "%1: 普通のファイルではありません").arg(file.string()));
  if (::access(file.c_str(), R_OK) != 0)
    Refuse(TKind::PermissionDenied, file,
           Say("Quillet", "%1: 読み取りの許可がありません").arg(file.string()));
  return file;
}
