#pragma once
// TMessageCatalog: the translation of the program's messages, read from a Qt translation source
// (.ts) file. A message reaches it finished, its values in place: the catalog finds the pattern
// the text was made from (Say's "…%1…") and fills that pattern's translation with the same
// values, each translated again when it is a message itself. The Qt skin and the command-line
// tools share it, so a message reads the same in the window and on the terminal.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMessageCatalog {
public:
  /// The finished translations of `context` in the .ts text (unfinished, vanished and obsolete
  /// entries are none yet).
  static TMessageCatalog FromTs(std::string_view ts, std::string_view context);

  bool Empty() const { return exact_.empty(); }
  /// The translation of the finished text `text`; nothing when it is no known message.
  std::optional<std::string> Translated(const std::string& text) const;

private:
  struct TPattern {
    std::vector<std::string> fixed; // the text around the holes: one more than holes
    std::vector<int> holes;         // each hole's number, 1 to 9
    std::vector<bool> number;       // a hole right before another one holds a number
    size_t literal = 0;             // characters of fixed text: the longest fixed text wins
    std::string translation;
  };
  static std::optional<TPattern> PatternOf(const std::string& source, std::string translation);
  static bool Match(const TPattern& p, std::string_view text, size_t hole, size_t at,
                    std::vector<std::string_view>& values);
  std::optional<std::string> Translated(const std::string& text, int depth) const;

  std::unordered_map<std::string, std::string> exact_;
  std::vector<TPattern> patterns_;
};

/// The shipped English translation (translations/quillet_en.ts), built into the program.
std::string_view ShippedEnglishSource();
