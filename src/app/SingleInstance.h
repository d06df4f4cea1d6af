#pragma once
// TSingleInstance: keeps a second copy of the game from running. It takes an advisory lock on a
// lock file and holds it for its lifetime; the kernel drops the lock when the process ends, so a
// crashed copy never blocks the next start.

#include <filesystem>

class TSingleInstance {
public:
  /// Tries the lock on `lockFile` without waiting.
  explicit TSingleInstance(const std::filesystem::path& lockFile = DefaultLockFile());
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  /// True when another process holds the lock: this copy must end at once.
  bool AnotherInstance() const { return another_; }

  /// "EX_Corvina" in $XDG_RUNTIME_DIR, else in the temporary folder.
  static std::filesystem::path DefaultLockFile();

private:
  int fd_ = -1;
  bool another_ = false;
};
