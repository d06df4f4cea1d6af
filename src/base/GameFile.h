#pragma once
// TGameFile: a file that a game names (picture, wave, archive, CD track), opened for reading
// without ever blocking. Only regular files are accepted: a FIFO, a device, a socket or a folder
// under a game's name is refused at once instead of hanging the player in open or read.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <stdexcept>
#include <vector>

/// A game file that cannot be opened or read, is not a regular file, or is too large.
class EGameFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The most a file read whole may hold: the largest picture (64 Mpixel at 32 bits, 256 MiB)
/// with room for its headers. Archive entries are held to 256 MiB by the archive reader.
inline constexpr uint64_t kMaxGameFileBytes = (uint64_t{256} << 20) + (uint64_t{1} << 20);

class TGameFile {
public:
  /// Opens `path` read-only and non-blocking; EGameFileError unless it is a regular file.
  explicit TGameFile(const std::filesystem::path& path);
  ~TGameFile();
  TGameFile(TGameFile&& other) noexcept;
  TGameFile& operator=(TGameFile&&) = delete;
  TGameFile(const TGameFile&) = delete;
  TGameFile& operator=(const TGameFile&) = delete;

  uint64_t Size() const { return size_; }
  /// The open descriptor; the file still owns it.
  int Fd() const { return fd_; }
  /// Hands the descriptor over to the caller, who must close it.
  int Release();
  /// Every byte of the file; EGameFileError when it holds more than maxBytes (checked before
  /// anything is read) or a read fails.
  std::vector<uint8_t> ReadAll(uint64_t maxBytes = kMaxGameFileBytes);
  /// A seekable stream over the file, which takes the descriptor over.
  std::unique_ptr<std::istream> Stream() &&;

private:
  std::filesystem::path path_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

/// TGameFile(path).ReadAll(maxBytes).
std::vector<uint8_t> ReadGameFile(const std::filesystem::path& path,
                                  uint64_t maxBytes = kMaxGameFileBytes);
