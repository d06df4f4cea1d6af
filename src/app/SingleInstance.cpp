#include "app/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

namespace fs = std::filesystem;

namespace {

// The socket beside the lock file; false when its path does not fit an address.
bool SocketAddress(const fs::path& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  const std::string& p = path.native();
  if (p.empty() || p.size() >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
  return true;
}

std::string UserName(uid_t uid) {
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && *found->pw_name)
    return found->pw_name;
  return std::to_string(uid);
}

// A folder of our own that no one else may enter or write: anything else could let another user
// hold our lock or answer our socket.
bool PrivateFolder(const fs::path& dir, uid_t uid) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat st {};
  return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
         (st.st_mode & 077) == 0;
}

} // namespace

TSingleInstance::TSingleInstance(const fs::path& lockFile)
    : socketPath_(lockFile.empty() ? fs::path() : fs::path(lockFile.native() + ".sock")) {
  if (lockFile.empty())
    return;
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A lock file we cannot open tells nothing about other copies; starting beats refusing to.
  if (fd_ < 0)
    return;
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    Listen();
    return;
  }
  another_ = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
}

TSingleInstance::~TSingleInstance() {
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
  }
  // The lock file stays: a copy that opened it just before a removal would lock the removed file
  // while the next copy locks a new one, and both would run.
  if (fd_ >= 0)
    ::close(fd_);
}

// Only the lock's holder gets here, so a socket file left by a copy that crashed is stale.
void TSingleInstance::Listen() {
  sockaddr_un address;
  if (!SocketAddress(socketPath_, address))
    return;
  ::unlink(socketPath_.c_str());
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0)
    return;
  if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 4) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

bool TSingleInstance::AskToRaise() const {
  sockaddr_un address;
  if (!another_ || !SocketAddress(socketPath_, address))
    return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return sent;
}

bool TSingleInstance::TakeRaiseRequests() {
  bool any = false;
  for (int client;
       listenFd_ >= 0 && (client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    ::close(client);
    any = true;
  }
  return any;
}

fs::path TSingleInstance::LockFolder(const char* xdgRuntimeDir, uid_t uid, const fs::path& runUser,
                                     const fs::path& temp) {
  if (xdgRuntimeDir && *xdgRuntimeDir)
    return xdgRuntimeDir;
  std::error_code ec;
  const fs::path own = runUser / std::to_string(uid);
  if (fs::is_directory(own, ec))
    return own;
  const fs::path dir = temp / ("quillet-" + UserName(uid));
  return PrivateFolder(dir, uid) ? dir : fs::path();
}

fs::path TSingleInstance::DefaultLockFile() {
  const fs::path dir = LockFolder(std::getenv("XDG_RUNTIME_DIR"), ::getuid());
  return dir.empty() ? dir : dir / "EX_Corvina";
}
