#include "base/Encoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "base/Cp932Table.h"

// Every conversion is the program's own, so that archives and names read alike on every platform;
// each one does what glibc's iconv did with the same input, bad input included (the tests compare
// them code by code).
namespace {

constexpr const char* kUtf16Name =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char32_t kBad = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

[[noreturn]] void CannotConvert(const char* from) {
  throw EEncodingError(std::string("text cannot be converted from ") + from + " to CP932");
}

bool InRange(uint8_t byte, uint8_t low, uint8_t high) { return byte >= low && byte <= high; }

// The character at text[i], strictly formed (no overlong forms, surrogates or values past
// U+10FFFF); i moves past it, or by one byte when it is malformed or cut off.
char32_t NextUtf8(std::string_view text, size_t& i) {
  const auto at = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = at(i);
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF; // range of the second byte
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (InRange(lead, 0xC2, 0xDF)) {
    length = 2, cp = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3, cp = lead & 0x0F;
    low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4, cp = lead & 0x07;
    low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    ++i;
    return kBad;
  }
  if (text.size() - i < length || !InRange(at(i + 1), low, high)) {
    ++i;
    return kBad;
  }
  for (size_t k = 1; k < length; ++k) {
    if (!InRange(at(i + k), 0x80, 0xBF)) {
      ++i;
      return kBad;
    }
    cp = (cp << 6) | (at(i + k) & 0x3F);
  }
  i += length;
  return cp;
}

// The character at text[i]; a surrogate that is not part of a pair is one bad unit.
char32_t NextUtf16(std::u16string_view text, size_t& i) {
  const char16_t unit = text[i++];
  if (unit < 0xD800 || unit > 0xDFFF)
    return unit;
  if (unit >= 0xDC00 || i == text.size() || text[i] < 0xDC00 || text[i] > 0xDFFF)
    return kBad;
  return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i++] - 0xDC00);
}

// The character of the CP932 code at text[i]; a byte that starts no code is one bad unit.
char32_t NextCp932(std::string_view text, size_t& i) {
  const auto lead = static_cast<uint8_t>(text[i]);
  if (kCp932Single[lead] != kCp932NoChar) {
    ++i;
    return kCp932Single[lead];
  }
  if (lead >= 0x80 && i + 1 < text.size()) {
    const auto trail = static_cast<uint8_t>(text[i + 1]);
    const char16_t cp =
        trail >= 0x40 ? kCp932Double[(lead - 0x80) * 192 + (trail - 0x40)] : kCp932NoChar;
    if (cp != kCp932NoChar) {
      i += 2;
      return cp;
    }
  }
  ++i;
  return kBad;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  const int trail = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  constexpr uint8_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLeadMarks[trail] | (cp >> (6 * trail)));
  for (int k = trail - 1; k >= 0; --k)
    out += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
    return;
  }
  out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
  out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
}

// Appends the CP932 code of cp; false when CP932 has none.
bool AppendCp932(std::string& out, char32_t cp) {
  // Language tags carry no text, and iconv drops them.
  if (cp >= 0xE0000 && cp <= 0xE007F)
    return true;
  if (cp >= 0x10000)
    return false;
  const std::span<const TCp932Code> codes(kCp932Encode, kCp932EncodeCount);
  const auto it = std::lower_bound(codes.begin(), codes.end(), cp,
                                   [](const TCp932Code& c, char32_t v) { return c.unicode < v; });
  if (it == codes.end() || it->unicode != cp)
    return false;
  if (it->code > 0xFF)
    out += static_cast<char>(it->code >> 8);
  out += static_cast<char>(it->code & 0xFF);
  return true;
}

template <typename Text, typename Next>
std::string ToCp932(Text text, Next next, const char* from) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = next(text, i);
    if (cp == kBad || !AppendCp932(out, cp))
      CannotConvert(from);
  }
  return out;
}

} // namespace

std::string Utf8ToCp932(std::string_view text) { return ToCp932(text, NextUtf8, "UTF-8"); }

std::string Cp932ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCp932(text, i);
    AppendUtf8(out, cp == kBad ? kReplacement : cp);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextUtf8(text, i);
    AppendUtf16(out, cp == kBad ? kReplacement : cp);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextUtf16(text, i);
    AppendUtf8(out, cp == kBad ? kReplacement : cp);
  }
  return out;
}

std::string Utf16ToCp932(std::u16string_view text) { return ToCp932(text, NextUtf16, kUtf16Name); }
