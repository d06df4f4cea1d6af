#pragma once
// TSaying: a message of the program, shown to the player or the writer. It is written in Japanese
// with holes %1 … %9 for the values; Say marks the pattern for the translation files (lupdate
// reads it as Qt's QT_TRANSLATE_NOOP), and the Qt skin puts the finished text into the player's
// language by finding its pattern again. So the core needs no translation library, and what it
// shows in Japanese is exactly the text written here.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

class TSaying {
public:
  explicit TSaying(const char* pattern) : pattern_(pattern) {}

  /// Fills the next hole; values are never read for holes themselves.
  TSaying& arg(std::string_view value) & {
    args_.emplace_back(value);
    return *this;
  }
  TSaying&& arg(std::string_view value) && { return std::move(arg(value)); }
  /// A message inside a message (a reason under its file's name).
  TSaying& arg(const TSaying& value) & { return arg(value.str()); }
  TSaying&& arg(const TSaying& value) && { return std::move(arg(value.str())); }
  template <std::integral N> TSaying& arg(N value) & { return arg(std::to_string(value)); }
  template <std::integral N> TSaying&& arg(N value) && { return std::move(arg(value)); }

  /// The finished text: each %n replaced by the n-th value, in one pass.
  std::string str() const;
  operator std::string() const { return str(); }

private:
  const char* pattern_;
  std::vector<std::string> args_;
};

/// The one translation context of the core's messages: the skin looks them up there.
inline constexpr const char* kSayingContext = "Quillet";

/// The context argument of Say; any other name than "Quillet" fails to compile, since the skin
/// would never find a message filed elsewhere.
struct TSayingContext {
  consteval TSayingContext(const char* name) {
    if (std::string_view(name) != std::string_view(kSayingContext))
      throw "the core's messages are filed under \"Quillet\"";
  }
};

/// A message of the program. The context is spelt out because the translation tool reads the
/// call, not its definition.
inline TSaying Say(TSayingContext, const char* pattern) { return TSaying(pattern); }
