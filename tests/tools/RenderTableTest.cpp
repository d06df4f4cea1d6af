// quillet-render --table: a folder's other script table played headless, as the workbench's run
// table plays it.

#include <gtest/gtest.h>

#include "GameFolder.h"
#include "RunTool.h"

namespace {
TRowSpec Row(int64_t seq, int64_t command) { return {{"seq_no", seq}, {"command", command}}; }

// Script and Other, each with rows of their own, and a table that is not a script.
void AddTwoTables(TGameFolder& folder) {
  // The two tables share no seq_no, so a single trace line such as "row 10 83" is enough to tell
  // which one ran.
  folder.AddRows("Script", {Row(1, 83), Row(2, 86)});
  folder.AddRows("Other", {Row(10, 83), Row(20, 84), Row(30, 86)});
  folder.Exec("CREATE TABLE Notes (id INTEGER, body TEXT)");
}

TToolRun Render(const TGameFolder& folder, std::vector<std::string> args) {
  args.insert(args.begin(), {"--root", folder.Path().string(), "--trace"});
  return RunTool("quillet-render", args, folder.Path());
}

int64_t ReadRows(TGameFolder& folder, const std::string& table) {
  // A row counts as read once its TickCount is zero or more, which a fresh row must not be. The
  // table name is pasted into the SQL as it stands, so pass plain names only.
  return folder.QueryInt("SELECT count(*) FROM " + table + " WHERE TickCount >= 0");
}
} // namespace

TEST(RenderTable, RunsTheNamedTableInEitherModeAndLeavesScriptUnread) {
  for (const bool dev : {false, true}) {
    // Each mode needs its own folder: the first run leaves three read marks in Other, and the
    // count for the second would then pass without a single row being read.
    TGameFolder folder;
    AddTwoTables(folder);
    std::vector<std::string> args{"--table", "Other"};
    if (dev)
      args.push_back("--dev");
    const TToolRun r = Render(folder, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "row 10 83\nrow 20 84\nrow 30 86\n") << "dev " << dev;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadRows(folder, "Other"), 3) << "dev " << dev;
    EXPECT_EQ(ReadRows(folder, "Script"), 0) << "dev " << dev;
  }
}

TEST(RenderTable, ATableTheRunCannotUseIsNamedAndNothingRuns) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* said;
  } cases[] = {
      {{"--table", "Missing"}, 1, "quillet-render: --table: quillet.dat has no table 'Missing'\n"},
      {{"--table", "Notes"},
       1,
       "quillet-render: --table: table 'Notes' is no script table: it lacks the columns seq_no, "
       "ExecTime, TickCount, … (23 in all)\n"},
      {{"--table", "Other; DROP TABLE Script"}, 2, "--table: 'Other; DROP TABLE Script' is not"},
      {{"--table", "9lives"}, 2, "--table: '9lives' is not a table name"},
      {{"--table", "Other", "--table", "Script"}, 2, "--table: given twice"},
  };
  for (const auto& c : cases) {
    TGameFolder folder;
    AddTwoTables(folder);
    const TToolRun r = Render(folder, c.args);
    EXPECT_EQ(r.exitCode, c.status) << c.said;
    // A status 1 text holds the "quillet-render: " prefix itself and must be found at 0. A status
    // 2 text leaves it out and must be found right behind it, at 16.
    EXPECT_EQ(r.err.find(c.said), c.status == 1 ? 0u : std::string("quillet-render: ").size())
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadRows(folder, "Script") + ReadRows(folder, "Other"), 0);
    // Script must still exist with both rows, which would not hold if the name with DROP TABLE in
    // it had reached the database as SQL.
    EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), 2);
  }
}
