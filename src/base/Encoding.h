#pragma once
// Conversions between the program's UTF-8, the UTF-16 of text windows and the CP932 (Shift-JIS)
// bytes that archives and old data carry. Conversions into CP932 throw EEncodingError when a
// character has no CP932 form or the input is malformed; all others replace each malformed or
// unconvertible unit with U+FFFD and never throw for bad input.

#include <stdexcept>
#include <string>
#include <string_view>

class EEncodingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

std::string Utf8ToCp932(std::string_view text);
std::string Cp932ToUtf8(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
std::string Utf16ToCp932(std::u16string_view text);
