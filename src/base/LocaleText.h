#pragma once
// The language of what the command-line tools print: English under an English (any non-Japanese)
// locale, Japanese, in which every message is written, under a Japanese or an unset ("C") one —
// the rule the window follows when the user has chosen none.

#include <string>
#include <string_view>

/// True when the locale that LC_ALL, LC_MESSAGES or LANG name (the first one set) is not
/// Japanese and not the unset "C" or "POSIX".
bool EnglishLocale(const char* lcAll, const char* lcMessages, const char* lang);
/// The same for this process's environment.
bool EnglishLocale();

/// A finished message (or several lines of them) in the locale's language: its English from the
/// shipped translation under an English locale, else as it was written. A text that is no known
/// message stays as it is.
std::string InLocale(const std::string& text);
/// The same message in English whatever the locale (a text that is no known message stays).
std::string InEnglish(const std::string& text);
