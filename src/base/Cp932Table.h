#pragma once
// The CP932 code table, made at build time from the system's iconv (cmake/cp932), so that every
// platform reads and writes CP932 exactly as glibc's converter does. Lookups go through
// Encoding.h; only it reads these arrays.

#include <cstddef>
#include <cstdint>

/// A character that CP932 can hold and the code it is written as (one byte, or lead × 256 +
/// trail). Sorted by the character.
struct TCp932Code {
  char16_t unicode;
  uint16_t code;
};

/// Not a character of its own: a lead byte, or a code that maps to nothing.
inline constexpr char16_t kCp932NoChar = 0xFFFF;

/// What each byte alone decodes to.
extern const char16_t kCp932Single[256];
/// What lead byte L (0x80..0xFF) and trail byte T (0x40..0xFF) decode to, at
/// (L - 0x80) × 192 + (T - 0x40); no trail below 0x40 makes a character.
extern const char16_t kCp932Double[128 * 192];
/// Every character that encodes, including those that several codes decode to (the code is the
/// one iconv writes) and those that no code decodes to.
extern const TCp932Code kCp932Encode[];
extern const size_t kCp932EncodeCount;
