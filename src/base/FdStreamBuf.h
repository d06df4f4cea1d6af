#pragma once
// TFdStreamBuf: a buffered, seekable input stream buffer over a file descriptor that it owns and
// closes, for files opened with flags that std::filebuf cannot ask for (non-blocking, no
// controlling terminal).

#include <array>
#include <streambuf>

class TFdStreamBuf : public std::streambuf {
public:
  explicit TFdStreamBuf(int fd);
  ~TFdStreamBuf() override;
  TFdStreamBuf(const TFdStreamBuf&) = delete;
  TFdStreamBuf& operator=(const TFdStreamBuf&) = delete;

protected:
  int_type underflow() override;
  std::streamsize xsgetn(char* out, std::streamsize count) override;
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode mode) override;

private:
  // Reads from the file at an offset, retrying interrupted reads; below 0 on an error.
  std::streamsize ReadAt(char* out, std::streamsize count, off_type at);

  int fd_;
  off_type bufferStart_ = 0; // file offset of eback()
  std::array<char, 64 * 1024> buffer_{};
};
