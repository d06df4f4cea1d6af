#pragma once
// What the script grids say of a column for a row's command, from the command table: a word after
// the column's name in the header, the full meaning in a tooltip, in the interface's language.

#include <QString>

#include <cstdint>
#include <string_view>

struct TColumnHelp;
struct TTwoLanguages;

class TColumnHelpText {
public:
  explicit TColumnHelpText(bool english) : english_(english) {}

  /// What command `code` reads from the stored column `field`, or null when it does not read it.
  /// The grid's text_view stands for text_exec, whose one-line copy it is.
  static const TColumnHelp* Help(int32_t code, std::string_view field);
  /// "c3 高さ": the header with the column's meaning in a word, or the header alone.
  QString Caption(const char* header, std::string_view field, int32_t code) const;
  /// The column's meaning and its unit or values, or that the command does not read it.
  QString Tip(const char* header, std::string_view field, int32_t code) const;

private:
  QString Shown(const TTwoLanguages& text) const;
  bool english_;
};
