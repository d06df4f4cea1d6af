#pragma once
// The database files this process holds open through SQLite. POSIX record locks belong to the
// process and the file: opening and closing any of these files (or their -wal, -shm, -journal)
// by other means drops every lock SQLite holds on it, and another program then takes the live
// database for unused and deletes its WAL. Readers of game files ask here before they open one.
// This is process-wide state because the locks it protects are.

#include <filesystem>

namespace HeldFiles {
/// Records that `database` is open (counted: each Hold wants one Release).
void Hold(const std::filesystem::path& database);
void Release(const std::filesystem::path& database);
/// True when `path` is, or is a side file of, a database this process holds open; decided by
/// stat alone, so asking never opens anything.
bool IsHeld(const std::filesystem::path& path);

/// Holds a database for as long as it lives.
class THold {
public:
  explicit THold(std::filesystem::path database) : database_(std::move(database)) {
    Hold(database_);
  }
  ~THold() { Release(database_); }
  THold(const THold&) = delete;
  THold& operator=(const THold&) = delete;

private:
  std::filesystem::path database_;
};
} // namespace HeldFiles
