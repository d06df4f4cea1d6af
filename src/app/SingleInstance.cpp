#include "app/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

TSingleInstance::TSingleInstance(const fs::path& lockFile) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A lock file we cannot open tells nothing about other copies; starting beats refusing to.
  if (fd_ < 0)
    return;
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0)
    return;
  another_ = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
}

TSingleInstance::~TSingleInstance() {
  // The file stays: a copy that opened it just before a removal would lock the removed file while
  // the next copy locks a new one, and both would run.
  if (fd_ >= 0)
    ::close(fd_);
}

fs::path TSingleInstance::DefaultLockFile() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  fs::path dir;
  if (runtimeDir && *runtimeDir) {
    dir = runtimeDir;
  } else {
    std::error_code ec;
    dir = fs::temp_directory_path(ec);
    if (ec)
      dir = "/tmp";
  }
  return dir / "EX_Corvina";
}
