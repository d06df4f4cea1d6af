#pragma once
// Stands in for libstdc++'s stdio_filebuf under libc++ (the web build) until the core reads files
// without it: a read-only stream buffer over a descriptor it owns.

#include <unistd.h>

#include <array>
#include <ios>
#include <streambuf>

namespace __gnu_cxx {

template <class CharT> class stdio_filebuf : public std::basic_streambuf<CharT> {
public:
  stdio_filebuf(int fd, std::ios_base::openmode) : fd_(fd) {}
  ~stdio_filebuf() override {
    if (fd_ >= 0)
      ::close(fd_);
  }
  stdio_filebuf(const stdio_filebuf&) = delete;
  stdio_filebuf& operator=(const stdio_filebuf&) = delete;

protected:
  using Base = std::basic_streambuf<CharT>;
  using int_type = typename Base::int_type;
  using pos_type = typename Base::pos_type;
  using off_type = typename Base::off_type;

  int_type underflow() override {
    const ssize_t got = ::read(fd_, buf_.data(), buf_.size());
    if (got <= 0)
      return Base::traits_type::eof();
    this->setg(buf_.data(), buf_.data(), buf_.data() + got);
    return Base::traits_type::to_int_type(buf_[0]);
  }

  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    // The descriptor stands past what is buffered; a relative seek counts from the reader.
    if (dir == std::ios_base::cur)
      off -= this->egptr() - this->gptr();
    const int whence = dir == std::ios_base::beg   ? SEEK_SET
                       : dir == std::ios_base::cur ? SEEK_CUR
                                                   : SEEK_END;
    const off_t at = ::lseek(fd_, static_cast<off_t>(off), whence);
    this->setg(buf_.data(), buf_.data(), buf_.data());
    return at < 0 ? pos_type(off_type(-1)) : pos_type(at);
  }

  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }

private:
  int fd_;
  std::array<CharT, 65536> buf_{};
};

} // namespace __gnu_cxx
