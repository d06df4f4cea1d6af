/*
 * Makes text from elsewhere fit for a one-line message, escaping control bytes and counting
 * characters by their first bytes.
 */
#include "base/Excerpt.h"

namespace {
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string Shown(char c) {
  switch (c) {
  case '\n':
    return "\\n";
  case '\r':
    return "\\r";
  case '\t':
    return "\\t";
  default:
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F ? std::string("?") : std::string(1, c);
  }
}
} // namespace

std::string Excerpt(std::string_view text, size_t maxChars) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // With maxChars 2, "ab" comes back whole, while "abc" stops at c and gives "ab…".
    if (!Continues(text[i]) && chars++ == maxChars)
      return out + "…";
    out += Shown(text[i]);
  }
  return out;
}
