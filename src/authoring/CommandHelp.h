#pragma once
// The writer's reference of the script commands: for each code what it does and what each column
// it reads means, in Japanese and English side by side. The grids' headers and the generated
// docs/commands.md both read it, so they say the same.

#include <cstdint>
#include <string_view>
#include <vector>

/// One text in the two languages of the interface.
struct TTwoLanguages {
  std::string_view ja, en;
};

/// What a command takes from one column of its row.
struct TColumnHelp {
  std::string_view column; // the stored column, spelt as the schema spells it
  TTwoLanguages name; // a word or two for the grid's header (empty: the column speaks for itself)
  TTwoLanguages meaning;
  TTwoLanguages values; // unit or allowed values
};

struct TCommandHelp {
  int32_t code;
  std::string_view name; // the program's name of the code (cmdLoadImage …)
  TTwoLanguages summary;
  std::vector<TColumnHelp> columns; // in the table's column order, effect columns included
};

/// A prose section of the reference: how rows work together.
struct TIdiom {
  TTwoLanguages title;
  TTwoLanguages text;
};

/// Every command the interpreter knows, in ascending code.
const std::vector<TCommandHelp>& CommandHelpTable();
/// The command of `code`, or null for a code the interpreter does not know (it does nothing).
const TCommandHelp* FindCommandHelp(int32_t code);
/// The columns every row has whatever its command (seq_no, ExecTime, TickCount, command).
const std::vector<TColumnHelp>& EveryRowColumns();
/// The effect columns as every command that starts an effect reads them.
const std::vector<TColumnHelp>& EffectColumns();
/// What `column` (any letter case) means on a row of command `code`: the command's own entry,
/// else the entry every row has; null when the command does not read the column.
const TColumnHelp* FindColumnHelp(int32_t code, std::string_view column);
/// How a choice holds the story, how a click wait is made, restarts, the script clock.
const std::vector<TIdiom>& CommandIdioms();
