#include "text/LineBreaking.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr std::u16string_view kNoLineStart =
    u"、。，．,.:;?!・：；？！‼⁇⁈⁉)]}）〕］｝〉》」』】〙〗〟’”｠»"
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    u"ー々〻ゝゞヽヾ…‥〜～゠"
    u"､｡｣ｧｨｩｪｫｬｭｮｯｰ";
constexpr std::u16string_view kNoLineEnd = u"([{（〔［｛〈《「『【〘〖〝‘“｟«｢";

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0x00A0; }

// One character: a UTF-16 unit, or a surrogate pair.
size_t CharLength(std::u16string_view text) {
  if (text.size() > 1 && text[0] >= 0xD800 && text[0] < 0xDC00 && text[1] >= 0xDC00 &&
      text[1] < 0xE000)
    return 2;
  return text.empty() ? 0 : 1;
}

// How far the characters from the start that `take` accepts reach, up to `limit` (a run that
// goes past it is longer than can be of use).
int64_t RunLength(std::u16string_view text, int64_t limit,
                  const std::function<bool(char16_t)>& take,
                  const std::function<int64_t(std::u16string_view)>& advance) {
  int64_t run = 0;
  while (!text.empty() && take(text[0]) && run <= limit) {
    const size_t n = CharLength(text);
    run += advance(text.substr(0, n));
    text.remove_prefix(n);
  }
  return run;
}

} // namespace

std::optional<TLineBreakRule> LineBreakRuleNamed(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.empty() || lower == "plain")
    return TLineBreakRule::Plain;
  if (lower == "japanese")
    return TLineBreakRule::Japanese;
  return std::nullopt;
}

bool NoLineStart(char16_t c) { return kNoLineStart.find(c) != std::u16string_view::npos; }

bool NoLineEnd(char16_t c) { return kNoLineEnd.find(c) != std::u16string_view::npos; }

bool WordCharacter(char16_t c) {
  if (c <= 0x20 || IsSpace(c) || c == 0x7F)
    return false;
  // Latin, Greek and Cyrillic with their punctuation, and the apostrophe of "don’t"; CJK text,
  // its marks (… included) and full-width forms wrap glyph by glyph.
  return c < 0x0530 || (c >= 0x1E00 && c < 0x2000) || c == 0x2019;
}

bool BreakBefore(TLineBreakRule rule, std::u16string_view queued, int64_t at, int64_t length,
                 char16_t before, const std::function<int64_t(std::u16string_view)>& advance) {
  if (at <= 0 || before == 0 || queued.empty())
    return false;
  const char16_t c = queued[0];
  // A word starts here: it goes down whole when it does not fit but a line would hold it.
  if (WordCharacter(c) && !WordCharacter(before)) {
    const int64_t word = RunLength(queued, length, WordCharacter, advance);
    if (at + word > length && word <= length)
      return true;
  }
  if (rule != TLineBreakRule::Japanese)
    return false;
  const size_t n = CharLength(queued);
  const int64_t own = advance(queued.substr(0, n));
  const std::u16string_view rest = queued.substr(n);
  // Closing marks after this character stay with it, so it goes down with them (the line ends
  // a little short rather than a mark beginning the next one).
  if (!NoLineStart(c)) {
    const int64_t marks = RunLength(rest, length, NoLineStart, advance);
    if (marks > 0 && at + own + marks > length && own + marks <= length)
      return true;
  }
  // An opening mark goes down with the character it opens.
  if (NoLineEnd(c) && !rest.empty()) {
    const int64_t next = advance(rest.substr(0, CharLength(rest)));
    if (at + own + next > length && own + next <= length)
      return true;
  }
  return false;
}
