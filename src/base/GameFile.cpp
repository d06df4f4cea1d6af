#include "base/GameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/FdStreamBuf.h"
#include "base/HeldFiles.h"

namespace {
std::string Reason(int error) { return std::strerror(error); }

// A stream that owns its file buffer (and through it the descriptor).
class TFdStream : public std::istream {
public:
  explicit TFdStream(int fd) : std::istream(nullptr), buf_(fd) { rdbuf(&buf_); }

private:
  TFdStreamBuf buf_;
};
} // namespace

TGameFile::TGameFile(const std::filesystem::path& path) : path_(path) {
  // Closing it again would drop the database engine's locks on it.
  if (HeldFiles::IsHeld(path))
    throw EGameFileError(path.string() + ": is a database this program has open");
  // O_NONBLOCK: opening a FIFO with no writer (or a device) must not wait for ever.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0)
    throw EGameFileError(path.string() + ": cannot be opened: " + Reason(errno));
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    throw EGameFileError(path.string() + (S_ISDIR(st.st_mode) ? ": is a folder"
                                          : st.st_mode != 0
                                              ? ": is not a regular file"
                                              : ": cannot be read: " + Reason(error)));
  }
  // Reads of a regular file never block anyway; the flag only mattered for the open.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  size_ = static_cast<uint64_t>(st.st_size);
}

TGameFile::~TGameFile() {
  if (fd_ >= 0)
    ::close(fd_);
}

TGameFile::TGameFile(TGameFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), size_(other.size_) {
  other.fd_ = -1;
}

int TGameFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

std::vector<uint8_t> TGameFile::ReadAll(uint64_t maxBytes) {
  if (size_ > maxBytes)
    throw EGameFileError(path_.string() + ": " + std::to_string(size_) +
                         " bytes is more than the " + std::to_string(maxBytes) + " allowed");
  std::vector<uint8_t> bytes(static_cast<size_t>(size_));
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd_, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      throw EGameFileError(path_.string() + ": cannot be read: " + Reason(errno));
    if (n == 0)
      break; // the file shrank while we read it: keep what is there
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

std::unique_ptr<std::istream> TGameFile::Stream() && {
  auto stream = std::make_unique<TFdStream>(fd_);
  fd_ = -1; // the stream's buffer closes it
  return stream;
}

std::vector<uint8_t> ReadGameFile(const std::filesystem::path& path, uint64_t maxBytes) {
  return TGameFile(path).ReadAll(maxBytes);
}
