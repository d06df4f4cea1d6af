// Conversions between UTF-8, UTF-16 and CP932.

#include <gtest/gtest.h>

#include "base/Encoding.h"

namespace {

const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

TEST(EncodingTest, ConvertsBetweenUtf8AndCp932) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"BG01.bmp", "BG01.bmp"},
      {"ソ", "\x83\x5C"}, // trail byte is a backslash
      {"ア", "\x83\x41"}, // trail byte is a capital A
      {"ｱ", "\xB1"},      // half-width kana: one byte
      {"～", "\x81\x60"},
      {"①", "\x87\x40"},  // NEC special character
      {"髙", "\xFB\xFC"}, // IBM extension
      {"背景_01.bmp", "\x94\x77\x8C\x69_01.bmp"},
  };
  for (const auto& [utf8, cp932] : cases) {
    EXPECT_EQ(Utf8ToCp932(utf8), cp932) << utf8;
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8) << utf8;
  }
}

TEST(EncodingTest, ConversionsToCp932ThrowOnWhatCp932CannotHold) {
  for (const std::string bad : {"😀", "a\xFF", "\xE3\x82", "\xC0\xAF"})
    EXPECT_THROW(Utf8ToCp932(bad), EEncodingError) << bad;
  EXPECT_THROW(Utf16ToCp932(u"a😀"), EEncodingError);
  EXPECT_THROW(Utf16ToCp932(std::u16string(1, char16_t(0xD800))), EEncodingError);
}

// Bad input becomes U+FFFD, one per bad unit; lots of it must not overrun the output buffer.
TEST(EncodingTest, ConversionsFromCp932AndToUnicodeReplaceBadInput) {
  EXPECT_EQ(Cp932ToUtf8("A\x80"
                        "B"),
            "A" + kReplacement + "B");
  EXPECT_EQ(Cp932ToUtf8("A\x83"), "A" + kReplacement); // lead byte without a trail
  std::string many;
  for (int i = 0; i < 1000; ++i)
    many += kReplacement;
  EXPECT_EQ(Cp932ToUtf8(std::string(1000, '\x80')), many);

  EXPECT_EQ(Utf8ToUtf16("a\xFF"
                        "b"),
            u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("a\xE3\x82"), u"a\uFFFD\uFFFD"); // cut-off sequence
  std::u16string loneSurrogate = u"a";
  loneSurrogate += char16_t(0xDC00);
  loneSurrogate += u"b";
  EXPECT_EQ(Utf16ToUtf8(loneSurrogate), "a" + kReplacement + "b");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), kReplacement);
}

TEST(EncodingTest, ConvertsBetweenUtf8AndUtf16) {
  const std::string utf8 = "テキスト window 😀 ①";
  const std::u16string utf16 = u"テキスト window 😀 ①";
  EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
  EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
  EXPECT_EQ(Utf8ToUtf16(""), u"");
  EXPECT_EQ(Utf16ToCp932(u"ソA"), "\x83\x5C"
                                  "A");
  const std::string longText(100000, 'x');
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(longText)), longText);
}

} // namespace
