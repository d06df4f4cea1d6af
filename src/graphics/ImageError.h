#pragma once
// EImageError: a picture file that cannot be read or written (broken, truncated, unsupported),
// and the size a picture file declares.

#include <cstdint>
#include <stdexcept>
#include <string>

/// The width and height a picture file declares.
struct TPictureSize {
  int64_t width = 0;
  int64_t height = 0;
};

class EImageError : public std::runtime_error {
public:
  explicit EImageError(const std::string& message) : std::runtime_error(message) {}
};
