#pragma once
// What a message quotes of a text it did not write (a column of a script row, a file name): one
// line of about 80 characters at most, so that a row holding a megabyte of text cannot flood the
// screen or a log with it.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kExcerptChars = 80;

/// `text` on one line (line breaks and tabs written as \n, \r and \t, other control characters
/// as ?), cut after `maxChars` characters with "…"; a UTF-8 character is never cut in two.
std::string Excerpt(std::string_view text, size_t maxChars = kExcerptChars);
