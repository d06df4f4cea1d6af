/*
 * Drives the script queries of a TDataModule1 over small game databases and checks what they show
 * against what the file holds. Each test fills a TGameFolder first and then opens the module on
 * it, which leaves adoMAIN on the first script row without a call to ScriptRead. Edits go through
 * Edit or Append, SetField and Post, and folder.QueryInt then asks the database itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "database/DataModule.h"

namespace {
TRowSpec Row(int64_t seq, int64_t command) { return {{"seq_no", seq}, {"command", command}}; }

std::uintmax_t SizeOf(const std::filesystem::path& p) { return std::filesystem::file_size(p); }
} // namespace

TEST(Query, TableNamesFromDataAreWholeIdentifiersOfScriptTablesOrNothingRuns) {
  TGameFolder folder;
  for (int seq : {1, 2, 3})
    folder.AddScriptRow(Row(seq, 80));
  TDataModule1 dm(folder.DatabasePath());
  // A refused name that still restarted the query would put it back on row 1, so the check for row
  // 2 below would notice.
  dm.adoMAIN.Next(); // on row 2
  // The recursion in the first name has no end: if it ever reached SQLite as SQL, the test would
  // hang. The others try a union, a comment, quotes, a table of another kind and a missing one.
  const char* refused[] = {
      ("Script where (with recursive n(v) as (select 1 union all select v+1 from n) "
       "select count(*) from n) > 0"),
      "Script where 0 union all select * from SaveLoad",
      "Script --",
      "\"Script\"",
      "SaveLoad", // a table, but not a script
      "gone",
  };
  for (const char* name : refused) {
    EXPECT_THROW(dm.ScriptRead(name), EDatabaseError) << name;
    EXPECT_TRUE(dm.adoMAIN.Active()) << name;
    EXPECT_EQ(dm.adoMAIN.RecordCount(), 3) << name;
    EXPECT_EQ(dm.adoMAIN.AsInteger("seq_no"), 2) << name; // the running query is untouched
  }
  dm.ScriptRead("script"); // table names compare without case
  // Back on the first row, which shows that this name really was read anew.
  EXPECT_EQ(dm.adoMAIN.AsInteger("seq_no"), 1);
}

TEST(Query, AFailedWriteKeepsNothingThatWasNotWritten) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 80}, {"label", std::string("old")}});
  TDataModule1 dm(folder.DatabasePath());
  TQuery& q = dm.adoMAIN;
  // The setting makes writes fail while reads go on working, so the query can still be compared
  // with its old values.
  dm.Database().Exec("PRAGMA query_only = 1"); // as a file reopened read-only
  q.Edit();
  q.SetField("label", std::string("new"));
  q.SetField("TickCount", int64_t{5});
  try {
    q.Post();
    FAIL() << "posted to a read-only database";
  } catch (const EDatabaseError& e) {
    // The plain reason must not carry the text of the failed SQL statement.
    EXPECT_EQ(PlainReason(e).find("update"), std::string::npos);
  }
  // The failed Post ends the edit and brings back both old values; -1 is what TickCount held, as
  // the row was added without one.
  EXPECT_FALSE(q.Editing());
  EXPECT_EQ(q.AsString("label"), "old");
  EXPECT_EQ(q.AsInteger("TickCount"), -1);
  q.Append();
  q.SetField("seq_no", int64_t{9});
  EXPECT_THROW(q.Next(), EDatabaseError); // moving on posts
  // The appended row is dropped with its failed write, so the count does not include a row the
  // file lacks.
  EXPECT_EQ(q.RecordCount(), 1);
  dm.Database().Exec("PRAGMA query_only = 0");
  q.First();
  q.Edit();
  q.SetField("label", std::string("written"));
  q.Post();
  EXPECT_EQ(folder.QueryInt("select label = 'written' from Script"), 1);
}

TEST(Query, LocateFollowsEditsAppendsAndRealValues) {
  TGameFolder folder;
  // Two rows share seq_no 20, so Locate has to choose the first and find the second once the first
  // has changed.
  for (auto [seq, cmd] : {std::pair{10, 1}, {20, 2}, {20, 3}, {30, 4}})
    folder.AddScriptRow(Row(seq, cmd));
  folder.Exec("update Script set seq_no = 40.0 where command = 4");
  TDataModule1 dm(folder.DatabasePath());
  TQuery& q = dm.adoMAIN;
  ASSERT_TRUE(q.Locate("seq_no", 40)); // a real that equals the number
  EXPECT_EQ(q.AsInteger("command"), 4);
  ASSERT_TRUE(q.Locate("seq_no", 20));
  EXPECT_EQ(q.AsInteger("command"), 2);
  q.Edit();
  q.SetField("seq_no", int64_t{25});
  // No Post comes before this. The row with command 2 now holds 25, so the search for 20 must pass
  // it and stop at command 3.
  ASSERT_TRUE(q.Locate("seq_no", 20)); // the index follows the edit
  EXPECT_EQ(q.AsInteger("command"), 3);
  EXPECT_TRUE(q.Locate("seq_no", 25));
  q.Append();
  // 3000000000 is above 2147483647, the largest signed 32-bit value, so it must come through
  // neither cut nor wrapped.
  q.SetField("seq_no", int64_t{3000000000}); // wider than a cell
  q.SetField("command", int64_t{5});
  q.Post();
  ASSERT_TRUE(q.Locate("seq_no", 3000000000));
  EXPECT_EQ(q.AsInteger("command"), 5);
  // The row that had 30 was changed to 40 before the module opened.
  EXPECT_FALSE(q.Locate("seq_no", 30));
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where seq_no = 3000000000"), 1);
}

TEST(Query, TheSubScriptSharesTheRowsButNotARowAppendedToTheMainOne) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 80));
  TDataModule1 dm(folder.DatabasePath());
  dm.adoMAIN.Edit();
  dm.adoMAIN.SetField("TickCount", int64_t{12});
  dm.adoMAIN.Post();
  // The sub query shows the new value without being read again.
  EXPECT_EQ(dm.adoSub.AsInteger("TickCount"), 12); // the same row, as the file holds it
  dm.adoMAIN.Append();
  dm.adoMAIN.SetField("seq_no", int64_t{2});
  dm.adoMAIN.Post();
  EXPECT_EQ(dm.adoMAIN.RecordCount(), 2);
  EXPECT_EQ(dm.adoSub.RecordCount(), 1);
  // The append was already posted, and cancelling on the main query must not move the sub query
  // from its row.
  dm.adoMAIN.Cancel();
  EXPECT_EQ(dm.adoSub.AsInteger("seq_no"), 1);
}

TEST(Query, OnlyARegularSQLiteFileIsOpenedAndNothingElseIsChanged) {
  TGameFolder folder;
  const std::filesystem::path dir = folder.Path();
  std::filesystem::copy_file(folder.DatabasePath(), dir / "truncated.dat");
  // The SQLite header survives this cut, but pages it counts are gone. The 100 bytes kept of
  // half.dat are just the header.
  std::filesystem::resize_file(dir / "truncated.dat", 4096);
  std::filesystem::copy_file(folder.DatabasePath(), dir / "half.dat");
  std::filesystem::resize_file(dir / "half.dat", 100);
  // SQLite itself takes an empty file for a new, empty database, so this one needs a refusal of
  // its own.
  std::ofstream(dir / "empty.dat").close();
  std::ofstream(dir / "text.dat") << "Script,seq_no\n1,80\n";
  // Opening a FIFO for reading waits for a writer, so it has to be refused by its file type or the
  // test would hang.
  ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.dat");
  for (const char* name :
       {"truncated.dat", "half.dat", "empty.dat", "text.dat", "fifo.dat", "folder.dat"}) {
    const std::filesystem::path file = dir / name;
    const bool regular = std::filesystem::is_regular_file(file);
    // file_size throws for a folder or a FIFO, so only regular files are measured.
    const std::uintmax_t size = regular ? SizeOf(file) : 0;
    EXPECT_THROW(TDataModule1{file.string()}, EDatabaseError) << name;
    if (regular) {
      EXPECT_EQ(SizeOf(file), size) << name; // never turned into a database
    }
    // Even a refused open must not leave a write-ahead log beside the file.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << name;
  }
}
