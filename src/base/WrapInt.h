#pragma once
// 32-bit arithmetic on script values that wraps like the old platform's instead of overflowing,
// so extreme positions and sizes from a script stay defined.

#include <cstdint>

inline int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

inline int32_t AddWrap(int32_t a, int64_t b) { return Wrap32(static_cast<int64_t>(a) + b); }

/// A script value in pixels as layer geometry in 1/1024 pixel.
inline int32_t ToFixed(int32_t pixels) { return Wrap32(static_cast<int64_t>(pixels) * 1024); }

/// Layer geometry in 1/1024 pixel as whole pixels, rounded toward zero.
inline int32_t ToPixels(int32_t fixed) { return fixed / 1024; }
