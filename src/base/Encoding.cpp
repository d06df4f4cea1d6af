#include "base/Encoding.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";
constexpr char16_t kUtf16Replacement = u'\uFFFD';

// One iconv descriptor, closed on every path.
class IconvHandle {
public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw EEncodingError(std::string("no conversion from ") + from + " to " + to);
  }
  ~IconvHandle() { iconv_close(cd_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  iconv_t get() const { return cd_; }

private:
  iconv_t cd_;
};

struct Conversion {
  const char* from;
  const char* to;
  size_t unitBytes;             // size of one input code unit, skipped when it is bad
  std::string_view replacement; // empty: bad input throws
};

// Appends to `out` what one iconv call makes; true when it stopped for lack of room.
bool RunIconv(iconv_t cd, char** in, size_t* inLeft, std::string& out, size_t& used, int& err) {
  char* outPtr = out.data() + used;
  size_t outLeft = out.size() - used;
  size_t rc = iconv(cd, in, inLeft, &outPtr, &outLeft);
  err = rc == static_cast<size_t>(-1) ? errno : 0;
  used = static_cast<size_t>(outPtr - out.data());
  if (err == E2BIG) {
    out.resize(out.size() * 2 + 16);
    return true;
  }
  return false;
}

// Converts raw bytes; malformed or unconvertible units are replaced or thrown on, as asked.
std::string ConvertBytes(const Conversion& conv, const char* data, size_t size) {
  IconvHandle cd(conv.to, conv.from);
  std::string out(size * 2 + 16, '\0');
  size_t used = 0;
  char* in = const_cast<char*>(data); // iconv's signature; it does not write through it
  size_t inLeft = size;
  int err = 0;
  while (inLeft > 0) {
    if (RunIconv(cd.get(), &in, &inLeft, out, used, err) || err == 0)
      continue;
    // EILSEQ (malformed or no mapping) or EINVAL (cut off at the end).
    if (conv.replacement.empty())
      throw EEncodingError(std::string("text cannot be converted from ") + conv.from + " to " +
                           conv.to);
    size_t skip = std::min(conv.unitBytes, inLeft);
    in += skip;
    inLeft -= skip;
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    if (out.size() - used < conv.replacement.size())
      out.resize(out.size() * 2 + 16);
    std::memcpy(out.data() + used, conv.replacement.data(), conv.replacement.size());
    used += conv.replacement.size();
  }
  // Flush any pending state (a no-op for these encodings, but part of iconv's contract).
  while (RunIconv(cd.get(), nullptr, nullptr, out, used, err)) {
  }
  out.resize(used);
  return out;
}

std::string Utf16Replacement() {
  std::string bytes(sizeof(char16_t), '\0');
  std::memcpy(bytes.data(), &kUtf16Replacement, sizeof(char16_t));
  return bytes;
}

std::u16string BytesToUtf16(const std::string& bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  return text;
}

} // namespace

std::string Utf8ToCp932(std::string_view text) {
  return ConvertBytes({kUtf8, kCp932, 1, {}}, text.data(), text.size());
}

std::string Cp932ToUtf8(std::string_view text) {
  return ConvertBytes({kCp932, kUtf8, 1, kUtf8Replacement}, text.data(), text.size());
}

std::u16string Utf8ToUtf16(std::string_view text) {
  const std::string replacement = Utf16Replacement();
  return BytesToUtf16(ConvertBytes({kUtf8, kUtf16, 1, replacement}, text.data(), text.size()));
}

std::string Utf16ToUtf8(std::u16string_view text) {
  return ConvertBytes({kUtf16, kUtf8, sizeof(char16_t), kUtf8Replacement},
                      reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

std::string Utf16ToCp932(std::u16string_view text) {
  return ConvertBytes({kUtf16, kCp932, sizeof(char16_t), {}},
                      reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}
