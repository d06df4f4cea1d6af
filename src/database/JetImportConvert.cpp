// The player's conversion of a game folder whose quillet.dat is still an old Jet file.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "database/JetImport.h"

#include "base/DurableFiles.h"
#include "base/Saying.h"

namespace {
// A copy that never replaces an existing file, for file systems without hard links.
void CopyExclusive(const std::string& from, const std::string& to) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = in < 0 ? -1 : open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = in >= 0 && out >= 0;
  char buf[65536];
  for (ssize_t n; ok && (n = read(in, buf, sizeof buf)) != 0;)
    ok = n > 0 && write(out, buf, static_cast<size_t>(n)) == n;
  ok = ok && fsync(out) == 0;
  const int err = errno;
  if (out >= 0 && close(out) != 0)
    ok = false;
  if (in >= 0)
    close(in);
  if (!ok) {
    if (out >= 0)
      std::remove(to.c_str());
    throw EJetImportError(to + ": " + std::strerror(err));
  }
}

// Keeps the old file under its new name; refuses when that name is taken.
void KeepOldFile(const std::string& fileName, const std::string& kept) {
  if (link(fileName.c_str(), kept.c_str()) == 0)
    return;
  if (errno == EEXIST)
    throw EJetImportError(
        Say("Quillet", "%1 がすでにあるため変換しません (上書きしません)").arg(kept));
  CopyExclusive(fileName, kept);
}
} // namespace

std::string ConvertJetDatabase(const std::string& fileName) {
  if (!IsJetFile(fileName))
    return "";
  const std::string kept = fileName + ".jet";
  const std::string fresh = fileName + ".converting";
  // Why the conversion failed is a message of its own, put in after the colon.
  const auto failed = [&fileName](const std::string& why) -> std::string {
    return Say("Quillet", "%1 を変換できません: %2").arg(fileName).arg(why);
  };
  const std::string folder = std::filesystem::path(fileName).parent_path().string();
  if (access(folder.empty() ? "." : folder.c_str(), W_OK) != 0)
    throw EJetImportError(Say("Quillet",
                              "%1 は古い形式 (Jet) のデータベースですが、フォルダに書き込めない"
                              "ため変換できません。quillet-import %1 NEW.dat で変換してください")
                              .arg(fileName));
  if (access(kept.c_str(), F_OK) == 0)
    throw EJetImportError(failed(Say("Quillet", "%1 がすでにあります (上書きしません)").arg(kept)));
  try {
    ImportJet(fileName, fresh); // checked: integrity and the row count of every table
    struct stat old {};
    if (stat(fileName.c_str(), &old) == 0) // the new file may be read and written as the old
      chmod(fresh.c_str(), old.st_mode & 07777);
  } catch (const EJetImportError& e) {
    throw EJetImportError(failed(e.what()));
  }
  try {
    KeepOldFile(fileName, kept);
  } catch (const EJetImportError& e) {
    std::remove(fresh.c_str());
    throw EJetImportError(failed(e.what()));
  }
  try {
    DurableRename(fresh, fileName); // a power loss leaves the old file or the new one
  } catch (const std::filesystem::filesystem_error& e) {
    std::remove(fresh.c_str());
    std::remove(kept.c_str()); // the old file is still in place under its own name
    throw EJetImportError(failed(e.code().message()));
  }
  return Say("Quillet",
             "%1 を新しい形式 (SQLite) に変換しました。元のファイルは %2 に残してあります")
      .arg(fileName)
      .arg(kept);
}
