// The program's own conversions against glibc's iconv, code by code: the desktop read archives
// and names through iconv before, and must read them exactly so now (the web build has no iconv
// of that kind at all).

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/Encoding.h"

namespace {

const std::string kUtf8Replacement = "\xEF\xBF\xBD";

// iconv from one encoding to another, with the program's rule for bad input: refuse (nullopt)
// or put the replacement for each bad unit.
class Iconv {
public:
  Iconv(const char* to, const char* from, size_t unit, std::string replacement = {})
      : cd_(iconv_open(to, from)), unit_(unit), replacement_(std::move(replacement)) {}
  ~Iconv() { iconv_close(cd_); }
  bool Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> operator()(std::string_view input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
      char buffer[256];
      char* to = buffer;
      size_t toLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &in, &inLeft, &to, &toLeft);
      const int error = rc == static_cast<size_t>(-1) ? errno : 0;
      out.append(buffer, to);
      if (error == 0 || error == E2BIG)
        continue;
      if (replacement_.empty())
        return std::nullopt;
      const size_t skip = std::min(unit_, inLeft);
      in += skip, inLeft -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      out += replacement_;
    }
    return out;
  }

private:
  iconv_t cd_;
  size_t unit_;
  std::string replacement_;
};

std::string Utf16Bytes(std::u16string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

std::string Utf32ToUtf8(Iconv& toUtf8, char32_t cp) {
  char bytes[4];
  std::memcpy(bytes, &cp, 4);
  return toUtf8(std::string_view(bytes, 4)).value();
}

// The program's conversion to CP932, nullopt where it refuses.
template <typename F, typename Text> std::optional<std::string> Refusable(F convert, Text text) {
  try {
    return convert(text);
  } catch (const EEncodingError&) {
    return std::nullopt;
  }
}

struct IconvCodes : ::testing::Test {
  Iconv cp932ToUtf8{"UTF-8", "CP932", 1, kUtf8Replacement};
  Iconv utf8ToCp932{"CP932", "UTF-8", 1};
  Iconv utf16ToCp932{"CP932", "UTF-16LE", 2};
  Iconv utf32ToUtf8{"UTF-8", "UTF-32LE", 4};
  void SetUp() override {
    if (!cp932ToUtf8.Opened() || !utf8ToCp932.Opened() || !utf16ToCp932.Opened())
      GTEST_SKIP() << "this system's iconv has no CP932";
  }
};

// Each byte alone and each pair of bytes: single-byte codes, every lead with every trail (the NEC
// and IBM rows, the user-defined area), lone leads and bytes that start no code.
TEST_F(IconvCodes, DecodesEveryOneAndTwoByteSequenceAsIconvDoes) {
  for (int a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    ASSERT_EQ(Cp932ToUtf8(one), cp932ToUtf8(one).value()) << std::hex << a;
    for (int b = 0; b < 256; ++b) {
      const std::string two = one + static_cast<char>(b);
      ASSERT_EQ(Cp932ToUtf8(two), cp932ToUtf8(two).value()) << std::hex << a << " " << b;
    }
  }
}

// Every Unicode scalar value, from UTF-8 and from UTF-16: the code iconv writes (the preferred one
// where several codes decode to the same character), or a refusal where it refuses.
TEST_F(IconvCodes, EncodesEveryCharacterAsIconvDoes) {
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF)
      continue;
    const std::string utf8 = Utf32ToUtf8(utf32ToUtf8, cp);
    const auto expected = utf8ToCp932(utf8);
    ASSERT_EQ(Refusable(Utf8ToCp932, utf8), expected) << std::hex << uint32_t(cp);
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    ASSERT_EQ(Refusable(Utf16ToCp932, utf16), expected) << std::hex << uint32_t(cp);
  }
  for (char16_t unit = 0xD800; unit <= 0xDFFF; ++unit) {
    const std::u16string lone(1, unit);
    ASSERT_EQ(Refusable(Utf16ToCp932, lone), utf16ToCp932(Utf16Bytes(lone)))
        << std::hex << uint32_t(unit);
  }
}

// Several codes decode to one character (NEC row 13 and JIS symbols, the NEC-selected and the IBM
// extensions); written back, each becomes the code iconv prefers, so a name read and written again
// may change its bytes but never its text.
TEST_F(IconvCodes, ManyToOneCodesComeBackAsIconvsPreferredCode) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x87\x90", "\x81\xE0"}, // ≒: NEC row 13 → JIS
      {"\x87\x9A", "\x81\xE6"}, // ∵
      {"\xED\x40", "\xFA\x5C"}, // 纊: NEC-selected IBM extension → IBM extension
      {"\xEE\xF9", "\x81\xCA"}, // ￢
      {"\xFA\x54", "\x81\xCA"}, // ￢: IBM extension → JIS
      {"\xEE\xEF", "\xFA\x40"}, // ⅰ
  };
  for (const auto& [code, preferred] : cases) {
    const std::string text = Cp932ToUtf8(code);
    EXPECT_EQ(text, cp932ToUtf8(code).value());
    EXPECT_EQ(Utf8ToCp932(text), preferred) << text;
    EXPECT_EQ(utf8ToCp932(text), preferred) << text;
  }
  for (int code = 0; code < 0x10000; ++code) {
    std::string bytes(1, static_cast<char>(code & 0xFF));
    if (code > 0xFF)
      bytes.insert(bytes.begin(), static_cast<char>(code >> 8));
    const std::string text = Cp932ToUtf8(bytes);
    if (text.find(kUtf8Replacement) == std::string::npos) {
      ASSERT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << std::hex << code;
    }
  }
}

// The UTF-8 and UTF-16 conversions, bad input included: every scalar value both ways, every
// sequence of up to three bytes that starts like UTF-8, and every unpaired surrogate.
TEST(EncodingAgainstIconv, ConvertsUtf8AndUtf16AsIconvDoes) {
  Iconv utf8ToUtf16("UTF-16LE", "UTF-8", 1, Utf16Bytes(u"\uFFFD"));
  Iconv utf16ToUtf8("UTF-8", "UTF-16LE", 2, kUtf8Replacement);
  Iconv utf32ToUtf8("UTF-8", "UTF-32LE", 4);
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF)
      continue;
    const std::string utf8 = Utf32ToUtf8(utf32ToUtf8, cp);
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    ASSERT_EQ(Utf16Bytes(utf16), utf8ToUtf16(utf8).value()) << std::hex << uint32_t(cp);
    ASSERT_EQ(Utf16ToUtf8(utf16), utf8) << std::hex << uint32_t(cp);
  }
  for (int a = 0x80; a < 0x100; ++a)
    for (int b = 0; b < 0x100; ++b)
      for (int c = 0; c < (a >= 0xE0 ? 0x100 : 1); ++c) {
        std::string bytes{static_cast<char>(a), static_cast<char>(b)};
        if (a >= 0xE0)
          bytes += static_cast<char>(c);
        ASSERT_EQ(Utf16Bytes(Utf8ToUtf16(bytes)), utf8ToUtf16(bytes).value())
            << std::hex << a << " " << b << " " << c;
      }
  for (char16_t unit = 0xD800; unit <= 0xDFFF; ++unit)
    for (const std::u16string& text :
         {std::u16string(1, unit), std::u16string{unit, u'A'}, std::u16string{u'A', unit}}) {
      ASSERT_EQ(Utf16ToUtf8(text), utf16ToUtf8(Utf16Bytes(text)).value())
          << std::hex << uint32_t(unit);
    }
}

} // namespace
