// The command reference's table: it names the codes the schema's lookup names, only real
// columns, both languages everywhere, and its lookup is the one the grids rely on.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "GameFolder.h"
#include "authoring/CommandHelp.h"
#include "authoring/CommandReference.h"
#include "authoring/Console.h"
#include "authoring/ScriptColumns.h"
#include "database/DataModule.h"

namespace {
bool Stored(std::string_view column) {
  for (std::string_view c : kScriptColumns)
    if (c == column)
      return true;
  return false;
}

void ExpectComplete(const TColumnHelp& c, const std::string& where) {
  EXPECT_TRUE(Stored(c.column)) << where << ": no such column";
  EXPECT_EQ(c.name.ja.empty(), c.name.en.empty()) << where;
  for (std::string_view text : {c.meaning.ja, c.meaning.en, c.values.ja, c.values.en})
    EXPECT_FALSE(text.empty()) << where;
}
} // namespace

// The grids' lookup names and this table must not drift apart: a new code goes into both.
TEST(CommandHelp, TheSchemasCommandRowsNameExactlyTheTablesCodes) {
  TGameFolder folder;
  TDataModule1 data(folder.DatabasePath());
  TConsole console(data.Database());
  console.Run("SELECT Command_No, Command_Name FROM Command ORDER BY Command_No");
  std::vector<std::string> schema, table;
  for (const auto& row : console.Result().rows)
    schema.push_back(row[0] + " cmd" + row[1]);
  for (const TCommandHelp& c : CommandHelpTable())
    table.push_back(std::to_string(c.code) + " " + std::string(c.name));
  EXPECT_EQ(schema, table);
}

TEST(CommandHelp, EveryEntryNamesAStoredColumnOnceInBothLanguages) {
  int32_t previous = -1;
  for (const TCommandHelp& command : CommandHelpTable()) {
    const std::string where = std::to_string(command.code);
    EXPECT_GT(command.code, previous) << "codes ascend, each once";
    previous = command.code;
    EXPECT_FALSE(command.summary.ja.empty() || command.summary.en.empty()) << where;
    std::set<std::string_view> seen;
    for (const TColumnHelp& c : command.columns) {
      ExpectComplete(c, where + " " + std::string(c.column));
      EXPECT_TRUE(seen.insert(c.column).second) << where << " names " << c.column << " twice";
    }
  }
  for (const auto* shared : {&EveryRowColumns(), &EffectColumns()})
    for (const TColumnHelp& c : *shared)
      ExpectComplete(c, "shared " + std::string(c.column));
}

TEST(CommandHelp, AColumnMeansWhatItsRowsCommandReadsFromIt) {
  struct Case {
    int32_t code;
    const char* column;
    const char* name; // English header word; null: the command does not read the column
  };
  const Case cases[] = {
      {22, "c2", "wait"},         {22, "C2", "wait"},        {22, "c3", nullptr},
      {12, "c3", "height"},       {82, "c3", "after"},       {82, "Effect", nullptr},
      {12, "e_FileID", "mask"},   {29, "e_mode", "change"},  {24, "Effect", nullptr},
      {13, "ExecTime", "start"},  {90, "execTime", "time"},  {90, "c1", nullptr},
      {84, "ExecTime", "time"},   {87, "Image_ID", "image"}, {1, "label", "archive"},
      {73, "label", "archive"},   {0, "text_exec", nullptr}, {83, "label", "name"},
      {91, "text_view", nullptr}, {22, "TickCount", ""},
  };
  for (const Case& c : cases) {
    const TColumnHelp* help = FindColumnHelp(c.code, c.column);
    if (!c.name) {
      EXPECT_EQ(help, nullptr) << c.code << " " << c.column;
      continue;
    }
    ASSERT_NE(help, nullptr) << c.code << " " << c.column;
    EXPECT_EQ(help->name.en, c.name) << c.code << " " << c.column;
  }
  // A command that reads a column its own way says so instead of the shared meaning.
  EXPECT_NE(FindColumnHelp(19, "Effect")->values.en, EffectColumns()[0].values.en);
  EXPECT_NE(FindColumnHelp(84, "ExecTime")->meaning.en.find("2000000000"), std::string::npos);
  EXPECT_EQ(FindCommandHelp(90), nullptr);
}

// A bar inside a text would split its cell and shift the rest of the row.
TEST(CommandReference, EveryTableRowHasItsFiveCells) {
  std::istringstream lines(CommandReferenceMarkdown());
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| 列 / column", 0) == 0)
      rows = 1;
    else if (line.empty() || line[0] != '|')
      rows = 0;
    if (rows == 0)
      continue;
    int bars = 0;
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '|' && (i == 0 || line[i - 1] != '\\'))
        ++bars;
    EXPECT_EQ(bars, 6) << line;
  }
}
