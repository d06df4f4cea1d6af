// The table list over db.mdb and the database-file commands that move a query to another file.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "authoring/RunControls.h"
#include "authoring/TableNames.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {

// Runs the SQL on a database that CreateNew has just made with the program's own schema, so
// callers can insert into Script without creating it.
void MakeDatabase(const fs::path& path, const std::string& sql) {
  TDatabase::CreateNew(path.string())->Exec(sql);
}

// zeta stays ahead of alpha, so the list follows creation and is not sorted. COMMAND_old and
// SAVELOAD2 stay in, which shows that program tables are matched by whole name and not by prefix.
// The index, the view, the fts5 table with its shadow tables, and the sqlite_sequence table that
// AUTOINCREMENT brings must all stay out.
TEST(TableNames, OrdinaryTablesInStoredOrderWithoutTheProgramsOwn) {
  TGameFolder folder;
  const fs::path mdb = folder.Path() / "db.mdb";
  // The schema makes Script, Command, effect, dummy and SaveLoad; the rest come after.
  MakeDatabase(mdb, "CREATE TABLE zeta (seq_no INTEGER);"
                    "CREATE TABLE COMMAND_old (x);"
                    "CREATE TABLE alpha (seq_no INTEGER);"
                    "CREATE TABLE SAVELOAD2 (x);"
                    "CREATE INDEX alpha_seq ON alpha (seq_no);"
                    "CREATE VIEW v AS SELECT * FROM alpha;"
                    "CREATE TABLE withkey (id INTEGER PRIMARY KEY AUTOINCREMENT);"
                    "CREATE VIRTUAL TABLE fts USING fts5(body);");
  // A table list that differs only in the case of a program table name is still left out.
  TDatabase(mdb.string()).Exec("ALTER TABLE dummy RENAME TO d2; ALTER TABLE d2 RENAME TO DUMMY");
  // The rename above goes by way of d2 because SQLite compares table names without case and would
  // refuse DUMMY as already taken.
  EXPECT_EQ(
      ListScriptTables(mdb.string()),
      (std::vector<std::string>{"Script", "zeta", "COMMAND_old", "alpha", "SAVELOAD2", "withkey"}));
}

TEST(TableNames, AMissingFileOrOneThatIsNoDatabaseIsAnErrorAndStaysMissing) {
  TGameFolder folder;
  const fs::path mdb = folder.Path() / "db.mdb";
  EXPECT_THROW(ListScriptTables(mdb.string()), EDatabaseError);
  EXPECT_FALSE(fs::exists(mdb)); // listing never makes the file
  // The stream is a temporary, so the text is flushed and the file closed before the next line
  // tries to list it.
  std::ofstream(mdb) << "not a database at all, just some text that is long enough";
  EXPECT_THROW(ListScriptTables(mdb.string()), EDatabaseError);
}

// The first call fails because db.mdb is not there yet. The stale "old" entry must be gone even
// so, or the box would offer tables of a file that could not be read.
TEST(TableNames, TheComboListIsEmptiedFirstAndStaysEmptyOnAnError) {
  TGameFolder folder;
  TGame game(folder, true);
  TRunControls run(*game.form);
  std::vector<std::string> items{"old"};
  EXPECT_THROW(run.GetTableName2ComboBox(items), EDatabaseError);
  EXPECT_TRUE(items.empty());
  fs::copy_file(folder.DatabasePath(), folder.Path() / "db.mdb");
  run.GetTableName2ComboBox(items);
  EXPECT_EQ(items, std::vector<std::string>{"Script"});
}

// Two files with the same schema: the game's row is labelled "here", the other file's first row
// "there", so one label tells which file a query reads. The members are destroyed in reverse
// order, so run goes before the game whose form it was built on, and the folder goes last.
class DatabaseFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder.AddScriptRow({{"seq_no", 1}, {"command", 84}, {"label", "here"}});
    other = folder.Path() / "other.dat";
    // Two rows against the game's one, so the record count tells the files apart as well as the
    // label does.
    MakeDatabase(other, "INSERT INTO Script (seq_no, command, label) VALUES (7, 84, 'there');"
                        "INSERT INTO Script (seq_no, command) VALUES (8, 84);");
    game = std::make_unique<TGame>(folder, true);
    run = std::make_unique<TRunControls>(*game->form);
  }
  TGameFolder folder;
  fs::path other;
  std::unique_ptr<TGame> game;
  std::unique_ptr<TRunControls> run;
};

TEST_F(DatabaseFilesTest, TheMainQueryReadsAndRunsTheChosenFileAndNothingElseMoves) {
  run->mnLoadMainMDBClick(other.string());
  TDataModule1& dm = *game->data;
  ASSERT_TRUE(dm.adoMAIN.Active());
  // Rows come by seq_no, so the current row after loading is number 7, the labelled one.
  EXPECT_EQ(dm.adoMAIN.AsString("label"), "there");
  EXPECT_EQ(dm.adoMAIN.RecordCount(), 2);
  EXPECT_EQ(dm.adoSub.AsString("label"), "here");
  EXPECT_EQ(dm.adoSaveLoad.RecordCount() > 0, true);
  // A run writes its read marks into the chosen file.
  game->form->btnExecClick();
  game->RunTimer();
  TDatabase chosen(other.string());
  // A row that has not been run holds -1 in TickCount, so counting values from 0 up gives the rows
  // the run has marked: here both.
  sqlite3_stmt* s = chosen.Prepare("SELECT count(*) FROM Script WHERE TickCount >= 0");
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(s, 0), 2);
  // A stepped statement keeps its read lock until it is reset. This connection lives to the end of
  // the test, and a table is created in the same file further down.
  sqlite3_reset(s);
  EXPECT_EQ(folder.QueryInt("SELECT TickCount FROM Script"), -1);
  // Reload keeps reading the chosen file: its own tables, not those of quillet.dat.
  EXPECT_TRUE(run->btnReloadMainScriptClick("Script"));
  EXPECT_EQ(dm.adoMAIN.RecordCount(), 2);
  TDatabase(other.string()).CreateScriptTable("only_there");
  folder.AddRow("only_here", {{"seq_no", 1}, {"command", 84}});
  EXPECT_TRUE(run->btnReloadMainScriptClick("only_there"));
  EXPECT_EQ(dm.adoMAIN.RecordCount(), 0);
  // only_here exists in the game's own file alone, so finding it would mean the reload had gone
  // back there. The failed reload must also leave table_name at the last table that opened.
  EXPECT_THROW(run->btnReloadMainScriptClick("only_here"), EDatabaseError);
  EXPECT_EQ(game->form->table_name, "only_there");
}

TEST_F(DatabaseFilesTest, TheSubQueryMovesAloneAndCanMoveAgain) {
  run->mnLoadSubMDBClick(other.string());
  EXPECT_EQ(game->data->adoSub.AsString("label"), "there");
  EXPECT_EQ(game->data->adoMAIN.AsString("label"), "here");
  // Choosing the game's own database by its path is the way back.
  run->mnLoadSubMDBClick(folder.DatabasePath());
  EXPECT_EQ(game->data->adoSub.AsString("label"), "here");
}

// A failed load does not fall back to the file read before: the query that was to move ends up
// closed, while the other one stays open.
TEST_F(DatabaseFilesTest, AFileThatIsNoDatabaseIsRefusedAndThatQueryStaysClosed) {
  const fs::path text = folder.Path() / "notes.mdb";
  std::ofstream(text) << "these are notes, not a database; sqlite must refuse this file";
  const fs::path missing = folder.Path() / "missing.mdb";
  for (const fs::path& bad : {text, missing}) {
    SCOPED_TRACE(bad.string());
    EXPECT_THROW(run->mnLoadSubMDBClick(bad.string()), EDatabaseError);
    EXPECT_FALSE(game->data->adoSub.Active());
    EXPECT_TRUE(game->data->adoMAIN.Active());
  }
  // SQLite can create a file that it is asked to open, so a mistyped name must not leave an empty
  // database behind.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_THROW(run->mnLoadMainMDBClick(text.string()), EDatabaseError);
  EXPECT_FALSE(game->data->adoMAIN.Active());
  // A good file afterwards works.
  run->mnLoadMainMDBClick(other.string());
  EXPECT_EQ(game->data->adoMAIN.AsString("label"), "there");
}

} // namespace
