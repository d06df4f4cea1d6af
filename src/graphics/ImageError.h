#pragma once
// EImageError: a picture file that cannot be read or written (broken, truncated, unsupported).

#include <stdexcept>
#include <string>

class EImageError : public std::runtime_error {
public:
  explicit EImageError(const std::string& message) : std::runtime_error(message) {}
};
