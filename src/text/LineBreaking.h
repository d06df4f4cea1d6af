#pragma once
// Where a text window's line may end. The old program broke a line wherever the next glyph did
// not fit, and old games were laid out against that, so it stays the default for Japanese text;
// a game may choose the Japanese line-start rule (kinsoku) in its game.ini. A run of Latin
// letters (a word of a game written in English) goes to the next line whole under either rule.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

enum class TLineBreakRule {
  Plain,    // a line ends where the next glyph does not fit
  Japanese, // closing marks and small kana never begin a line, opening marks never end one
};

/// The rule `[text] LineBreakRule=` names ("plain", "japanese", any letter case; empty: plain);
/// nothing for another value.
std::optional<TLineBreakRule> LineBreakRuleNamed(std::string_view name);

/// Marks that may not begin a line in Japanese typesetting: closing brackets, the comma and full
/// stop, small kana, the long-vowel and iteration marks …
bool NoLineStart(char16_t c);
/// Opening brackets, which may not end a line.
bool NoLineEnd(char16_t c);
/// A character of a word that wraps as a whole: Latin, Greek and Cyrillic letters, digits and
/// the punctuation written against them, but no space and no CJK character.
bool WordCharacter(char16_t c);

/// Says whether the line is to break before the first character of `queued`, which would be
/// typed `at` pixels into a line `length` pixels long after `before` (the character typed last
/// on this line; 0 at the start of a line, where nothing breaks). `advance` measures a character
/// (one UTF-16 unit or a surrogate pair) along the line. The caller breaks anyway when that
/// character itself does not fit; this adds the breaks that move it down with what follows.
bool BreakBefore(TLineBreakRule rule, std::u16string_view queued, int64_t at, int64_t length,
                 char16_t before, const std::function<int64_t(std::u16string_view)>& advance);
