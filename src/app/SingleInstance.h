#pragma once
// TSingleInstance: keeps a second copy of the game from running. It takes an advisory lock on a
// lock file and holds it for its lifetime; the kernel drops the lock when the process ends, so a
// crashed copy never blocks the next start. The copy holding the lock listens on a local socket
// beside the file, so that a second copy can ask it to come to the front before it ends.

#include <filesystem>
#include <sys/types.h>

class TSingleInstance {
public:
  /// Tries the lock on `lockFile` without waiting.
  explicit TSingleInstance(const std::filesystem::path& lockFile = DefaultLockFile());
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  /// True when another process holds the lock: this copy must end at once.
  bool AnotherInstance() const { return another_; }

  /// For the copy that must end: asks the running one to show itself. False when it could not
  /// be reached.
  bool AskToRaise() const;
  /// For the running copy: the listening socket, readable when a second copy asks (-1: none).
  int RaiseRequests() const { return listenFd_; }
  /// Accepts every waiting request; true when there was one.
  bool TakeRaiseRequests();

  /// "EX_Corvina" in LockFolder() for this user.
  static std::filesystem::path DefaultLockFile();
  /// One folder per user whatever the environment: $XDG_RUNTIME_DIR when set, else
  /// /run/user/<uid> when it exists, else the private folder quillet-<user> in /tmp (made with
  /// mode 0700; refused, as empty, when it is not a folder of ours that only we can use).
  static std::filesystem::path LockFolder(const char* xdgRuntimeDir, uid_t uid,
                                          const std::filesystem::path& runUser = "/run/user",
                                          const std::filesystem::path& temp = "/tmp");

private:
  void Listen();
  std::filesystem::path socketPath_;
  int fd_ = -1;
  int listenFd_ = -1;
  bool another_ = false;
};
