/*
 * Runs SQL text through the authoring console against a small game database and checks the
 * results, the changes made and what a refused text leaves behind. The console shares its database
 * connection with the data module, so its statements must fit in with the module's queries and
 * with a batch that is already open. The tables are read back through the game folder to see what
 * was really stored.
 */
#include <gtest/gtest.h>

#include "GameFolder.h"
#include "authoring/Console.h"
#include "database/DataModule.h"

namespace {
struct ConsoleFixture : ::testing::Test {
  void SetUp() override {
    for (int64_t s : {10, 20})
      folder.AddScriptRow({{"seq_no", s}, {"command", 22}, {"text_exec", "s" + std::to_string(s)}});
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    console = std::make_unique<TConsole>(data->Database());
  }
  // Members are destroyed in reverse order: the console goes before the data module whose database
  // it uses, and both go before the folder.
  TGameFolder folder;
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TConsole> console;
};
} // namespace

TEST_F(ConsoleFixture, ShowsAnyResultSetWithNullsMarked) {
  console->Run("SELECT seq_no, upper(text_exec) AS t, c1 FROM Script WHERE seq_no > 5 "
               "ORDER BY seq_no DESC");
  const TConsoleResult& r = console->Result();
  EXPECT_EQ(r.columns, (std::vector<std::string>{"seq_no", "t", "c1"}));
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0], (std::vector<std::string>{"20", "S20", ""}));
  // A NULL arrives as an empty string in rows, so only isNull tells it from a real empty text.
  EXPECT_EQ(r.isNull[0], (std::vector<bool>{false, false, true}));
}

TEST_F(ConsoleFixture, RunsStatementsWithoutAResultAndSeveralInOneText) {
  console->Run("CREATE TABLE notes (n INTEGER);\nINSERT INTO notes VALUES (1), (2);\n"
               "UPDATE Script SET c1 = 7 WHERE seq_no = 10;");
  EXPECT_EQ(folder.QueryInt("SELECT sum(n) FROM notes"), 3);
  EXPECT_EQ(folder.QueryInt("SELECT c1 FROM Script WHERE seq_no = 10"), 7);
  EXPECT_TRUE(console->Result().columns.empty());
}

TEST_F(ConsoleFixture, ARefusedTextLeavesEveryTableAsItWas) {
  // Leaves a known result behind, so that the loop can see that a refused text doesn't replace it.
  console->Run("SELECT 1 AS kept");
  // Five of these change a table before the part that is refused, so the earlier statements have
  // to be undone too. COMMIT, ROLLBACK and RELEASE must not serve to end the console's own
  // protection early.
  const char* refused[] = {
      "UPDATE Script SET c1 = 5; DELETE FROM Script; SELECT * FROM nosuch",
      "DROP TABLE Script; INSERT INTO Script (seq_no) VALUES ('x', 2)",
      "UPDATE Script SET c1 = 9; COMMIT",
      "DELETE FROM Script; ROLLBACK",
      "SAVEPOINT a; DELETE FROM Script; RELEASE a; selec",
      "ATTACH DATABASE 'elsewhere.db' AS e",
  };
  for (const char* text : refused) {
    EXPECT_THROW(console->Run(text), EDatabaseError) << text;
    // Both rows start with c1 NULL. An update or a delete that stayed would lower the count, and a
    // dropped table would make the query fail.
    EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE c1 IS NULL"), 2) << text;
    EXPECT_EQ(console->Result().columns, (std::vector<std::string>{"kept"})) << text;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere.db"));
  // The connection is usable afterwards, and the queries still read and write.
  data->adoMAIN.Edit();
  data->adoMAIN.SetField("c1", int64_t{3});
  data->adoMAIN.Post();
  EXPECT_EQ(folder.QueryInt("SELECT c1 FROM Script WHERE seq_no = 10"), 3);
}

TEST_F(ConsoleFixture, JoinsTheRunsOpenBatchWithoutEndingIt) {
  TDatabase& db = data->Database();
  // The row edit waits in this batch while the console runs. The refused text may undo only its
  // own change to c2, not the pending TickCount, and the next text must join the same batch.
  db.BeginDeferred();
  data->adoMAIN.Edit();
  data->adoMAIN.SetField("TickCount", int64_t{5});
  data->adoMAIN.Post();
  EXPECT_THROW(console->Run("UPDATE Script SET c2 = 1; SELECT * FROM nosuch"), EDatabaseError);
  console->Run("UPDATE Script SET c3 = 1");
  db.CommitDeferred();
  EXPECT_EQ(folder.QueryInt("SELECT TickCount FROM Script WHERE seq_no = 10"), 5);
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE c2 IS NULL AND c3 = 1"), 2);
}
