/*
 * Serves a std::istream from a descriptor through a 64 KiB buffer. Reads use pread at an offset
 * kept here, so the stream's position is bufferStart_ + (gptr() - eback()), whatever the
 * descriptor's own offset is. Small reads refill the buffer through underflow, large ones bypass
 * it, and seeks only move pointers or set where the next read starts.
 */
#include "base/FdStreamBuf.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

// Reading starts where the descriptor stands, as it would through the descriptor itself.
TFdStreamBuf::TFdStreamBuf(int fd) : fd_(fd) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  // lseek gives -1 on failure, which counts as offset 0.
  bufferStart_ = at > 0 ? at : 0;
  setg(buffer_.data(), buffer_.data(), buffer_.data());
}

TFdStreamBuf::~TFdStreamBuf() {
  if (fd_ >= 0)
    ::close(fd_);
}

std::streamsize TFdStreamBuf::ReadAt(char* out, std::streamsize count, off_type at) {
  ssize_t n = 0;
  do
    n = ::pread(fd_, out, static_cast<size_t>(count), at);
  while (n < 0 && errno == EINTR);
  return n;
}

TFdStreamBuf::int_type TFdStreamBuf::underflow() {
  if (gptr() < egptr())
    return traits_type::to_int_type(*gptr());
  // Must come before setg, which forgets the old length: a spent buffer of 65536 bytes from offset
  // 0 makes the next read start at 65536.
  bufferStart_ += egptr() - eback();
  setg(buffer_.data(), buffer_.data(), buffer_.data());
  const std::streamsize n = ReadAt(buffer_.data(), std::streamsize(buffer_.size()), bufferStart_);
  if (n <= 0)
    return traits_type::eof(); // a read error ends the stream, as it does for std::filebuf
  setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
  return traits_type::to_int_type(*gptr());
}

// Large reads (whole archive entries) go straight into the caller's memory.
std::streamsize TFdStreamBuf::xsgetn(char* out, std::streamsize count) {
  std::streamsize got = std::min<std::streamsize>(count, egptr() - gptr());
  std::copy(gptr(), gptr() + got, out);
  gbump(static_cast<int>(got));
  // A remainder smaller than the buffer goes through the base class, which calls underflow to
  // refill.
  if (count - got < std::streamsize(buffer_.size()))
    return got + std::streambuf::xsgetn(out + got, count - got);
  off_type at = bufferStart_ + (gptr() - eback());
  while (got < count) {
    const std::streamsize n = ReadAt(out + got, count - got, at);
    if (n <= 0)
      break;
    got += n;
    at += n;
  }
  // The emptied get area makes bufferStart_ alone the position, just past the bytes delivered.
  bufferStart_ = at;
  setg(buffer_.data(), buffer_.data(), buffer_.data());
  return got;
}

TFdStreamBuf::pos_type TFdStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                             std::ios_base::openmode mode) {
  const pos_type fail = pos_type(off_type(-1));
  if ((mode & std::ios_base::in) == 0)
    return fail;
  off_type base = 0;
  if (dir == std::ios_base::cur) {
    base = bufferStart_ + (gptr() - eback());
  } else if (dir == std::ios_base::end) {
    // This moves the descriptor's own offset, which pread ignores.
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0)
      return fail;
    base = end;
  }
  const off_type target = base + off;
  if (target < 0)
    return fail;
  // Inside what is buffered: move within it; elsewhere the next read starts there.
  if (target >= bufferStart_ && target <= bufferStart_ + (egptr() - eback())) {
    // With 500 bytes buffered from 1000, target 1200 sets gptr() to eback() + 200; target 1500
    // leaves nothing unread, so underflow continues from 1500.
    setg(eback(), eback() + (target - bufferStart_), egptr());
  } else {
    bufferStart_ = target;
    setg(buffer_.data(), buffer_.data(), buffer_.data());
  }
  return pos_type(target);
}

TFdStreamBuf::pos_type TFdStreamBuf::seekpos(pos_type pos, std::ios_base::openmode mode) {
  return seekoff(off_type(pos), std::ios_base::beg, mode);
}
