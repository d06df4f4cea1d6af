#include "base/MessageCatalog.h"

#include <cstdlib>
#include <utility>

#include "base/Saying.h"

namespace {
constexpr int kMaxDepth = 6; // a reason inside a message inside a message, under names

// The text between <tag ...> and </tag> at or after `from`, with where the element ends; the
// attributes of the opening tag go to `attributes`. Nothing when there is no whole element.
std::optional<std::string_view> Element(std::string_view xml, std::string_view tag, size_t& from,
                                        std::string_view* attributes = nullptr) {
  const std::string open = "<" + std::string(tag);
  size_t start = xml.find(open, from);
  while (start != std::string_view::npos && xml.size() > start + open.size() &&
         xml[start + open.size()] != '>' && xml[start + open.size()] != ' ')
    start = xml.find(open, start + 1);
  if (start == std::string_view::npos)
    return std::nullopt;
  const size_t headEnd = xml.find('>', start);
  if (headEnd == std::string_view::npos)
    return std::nullopt;
  if (attributes)
    *attributes = xml.substr(start + open.size(), headEnd - start - open.size());
  if (xml[headEnd - 1] == '/') { // <tag/>
    from = headEnd + 1;
    return std::string_view();
  }
  const std::string close = "</" + std::string(tag) + ">";
  const size_t end = xml.find(close, headEnd);
  if (end == std::string_view::npos)
    return std::nullopt;
  from = end + close.size();
  return xml.substr(headEnd + 1, end - headEnd - 1);
}

void AppendUtf8(std::string& out, unsigned long c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6);
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | c >> 12);
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | c >> 18);
    out += char(0x80 | (c >> 12 & 0x3F));
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// XML's character references and the five named entities.
std::string Unescaped(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t semi = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
    if (semi == std::string_view::npos) {
      out += s[i];
      continue;
    }
    const std::string_view name = s.substr(i + 1, semi - i - 1);
    static const std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    bool known = false;
    for (auto [entity, c] : named)
      if (name == entity) {
        out += c;
        known = true;
      }
    if (!known && name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      AppendUtf8(
          out, std::strtoul(std::string(name.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10));
      known = true;
    }
    if (known)
      i = semi;
    else
      out += s[i];
  }
  return out;
}

size_t Characters(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    n += (c & 0xC0) != 0x80;
  return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

TMessageCatalog TMessageCatalog::FromTs(std::string_view ts, std::string_view context) {
  TMessageCatalog catalog;
  size_t at = 0;
  while (const auto body = Element(ts, "context", at)) {
    size_t in = 0;
    const auto name = Element(*body, "name", in);
    if (!name || Unescaped(*name) != context)
      continue;
    while (const auto message = Element(*body, "message", in)) {
      size_t part = 0;
      std::string_view attributes;
      const auto source = Element(*message, "source", part);
      const auto translation = Element(*message, "translation", part, &attributes);
      // Unfinished, vanished and obsolete entries are typed; numerus forms are not the core's.
      if (!source || !translation || attributes.find("type=") != std::string_view::npos ||
          translation->empty() || translation->find('<') != std::string_view::npos)
        continue;
      const std::string from = Unescaped(*source), to = Unescaped(*translation);
      catalog.exact_.emplace(from, to);
      if (auto p = PatternOf(from, to))
        catalog.patterns_.push_back(std::move(*p));
    }
  }
  return catalog;
}

std::optional<TMessageCatalog::TPattern> TMessageCatalog::PatternOf(const std::string& source,
                                                                    std::string translation) {
  TPattern p;
  p.translation = std::move(translation);
  std::string fixed;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '%' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9') {
      // Two holes side by side can only be told apart when the first is a number, which it is
      // in every such message (a row number before its reason).
      if (!p.holes.empty() && fixed.empty())
        p.number.back() = true;
      p.fixed.push_back(std::exchange(fixed, {}));
      p.holes.push_back(source[++i] - '0');
      p.number.push_back(false);
    } else {
      fixed += source[i];
    }
  }
  if (p.holes.empty())
    return std::nullopt;
  p.fixed.push_back(fixed);
  for (const std::string& f : p.fixed)
    p.literal += Characters(f);
  return p;
}

// Fills hole `hole` and the ones after it from `at` on, as a lazy regular expression would:
// each hole but the last (and but a number) takes the least it can. Messages nest to the right
// ("<file>: <reason>", where the reason may hold ": " of its own), so the first separator ends a
// name.
bool TMessageCatalog::Match(const TPattern& p, std::string_view text, size_t hole, size_t at,
                            std::vector<std::string_view>& values) {
  const std::string& after = p.fixed[hole + 1];
  if (hole + 1 == p.holes.size() && !p.number[hole]) {
    if (text.size() < at + after.size() || !text.ends_with(after))
      return false;
    values[hole] = text.substr(at, text.size() - after.size() - at);
    return true;
  }
  size_t longest = 0;
  if (p.number[hole]) {
    size_t end = at + (at < text.size() && text[at] == '-');
    while (end < text.size() && IsDigit(text[end]))
      ++end;
    longest = end - at;
  } else {
    longest = text.size() - at;
  }
  // A number right before another hole takes all its digits: nothing else tells where it ends.
  const bool greedy = p.number[hole];
  for (size_t i = 0; i <= longest; ++i) {
    const size_t length = greedy ? longest - i : i;
    const std::string_view value = text.substr(at, length);
    if (p.number[hole] && (value.empty() || value == "-"))
      continue;
    if (text.compare(at + length, after.size(), after) != 0)
      continue;
    values[hole] = value;
    const size_t next = at + length + after.size();
    if (hole + 1 == p.holes.size() ? next == text.size() : Match(p, text, hole + 1, next, values))
      return true;
  }
  return false;
}

std::optional<std::string> TMessageCatalog::Translated(const std::string& text) const {
  return Translated(text, 0);
}

std::optional<std::string> TMessageCatalog::Translated(const std::string& text, int depth) const {
  if (const auto it = exact_.find(text); it != exact_.end())
    return it->second;
  if (depth >= kMaxDepth)
    return std::nullopt;
  const TPattern* best = nullptr;
  std::vector<std::string_view> found;
  for (const TPattern& p : patterns_) {
    if ((best && p.literal <= best->literal) || !text.starts_with(p.fixed[0]))
      continue;
    std::vector<std::string_view> values(p.holes.size());
    if (Match(p, text, 0, p.fixed[0].size(), values)) {
      best = &p;
      found = std::move(values);
    }
  }
  if (!best)
    return std::nullopt;
  std::vector<std::string> values(9);
  for (size_t i = 0; i < best->holes.size(); ++i) {
    const std::string value(found[i]);
    values[size_t(best->holes[i] - 1)] = Translated(value, depth + 1).value_or(value);
  }
  // The core's own filling, so that holes read the same in both languages.
  TSaying filled(best->translation.c_str());
  for (const std::string& value : values)
    filled.arg(value);
  return filled.str();
}
