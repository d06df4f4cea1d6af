#include "base/DurableFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/HeldFiles.h"

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

void Sync(const fs::path& path, bool folder) {
  // A database this process has open keeps its locks only while nothing else closes it; the
  // engine syncs its own files anyway.
  if (!folder && HeldFiles::IsHeld(path))
    return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK |
                                          (folder ? O_DIRECTORY : 0));
  if (fd < 0)
    Fail("cannot open to flush", path, errno);
  const int rc = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (rc != 0)
    Fail("cannot flush", path, error);
}
} // namespace

void FlushToDisk(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_directory(status) || fs::is_regular_file(status))
    Sync(path, fs::is_directory(status));
}

void FlushTree(const fs::path& path) {
  if (fs::is_directory(fs::symlink_status(path)))
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(path))
      FlushToDisk(e.path());
  FlushToDisk(path);
}

void DurableRename(const fs::path& from, const fs::path& to) {
  FlushTree(from);
  fs::rename(from, to);
  const fs::path parent = to.has_parent_path() ? to.parent_path() : fs::path(".");
  try {
    Sync(parent, true);
  } catch (const fs::filesystem_error&) {
    // The rename stands and callers must not undo it; the disk keeps it at its next flush.
  }
}
