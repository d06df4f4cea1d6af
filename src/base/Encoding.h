#pragma once
// Conversions between the program's UTF-8, the UTF-16 of text windows and the CP932 (Shift-JIS)
// bytes that archives and old data carry. Conversions into CP932 throw EEncodingError when a
// character has no CP932 form or the input is malformed; all others replace each malformed or
// unconvertible unit with U+FFFD and never throw for bad input.
//
// CP932 goes through the program's own table (Cp932Table.h), which holds exactly what glibc's
// iconv does: the NEC and IBM extensions, the user-defined area as private-use characters, and the
// characters that encode one way only (¥ is written as 0x5C, which reads back as a backslash).
// Where several codes decode to one character (NEC row 13 and the JIS symbols, the NEC-selected and
// the IBM extensions), writing it back gives the code iconv prefers: text survives a round trip,
// its bytes may not.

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
