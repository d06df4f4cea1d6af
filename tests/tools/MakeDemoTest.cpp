// Building the demo again over a folder that has been played keeps what the player made there.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RunTool.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
// No row gives -999 and not -1, because -1 is a real value here: it is the TickCount of a row
// without a read mark.
int64_t QueryInt(TDatabase& db, const std::string& sql) {
  sqlite3_stmt* s = db.Prepare(sql);
  const int64_t v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -999;
  sqlite3_reset(s);
  return v;
}
} // namespace

TEST(MakeDemo, ARebuildKeepsTheSavesAndTheReadMarksOfRowsThatStillExist) {
  const fs::path out = fs::temp_directory_path() / ("quillet-makedemo-" + std::to_string(getpid()));
  fs::remove_all(out);
  const std::string source = fs::path(QUILLET_SOURCE_DIR) / "demo";
  ASSERT_EQ(RunTool("quillet-makedemo", {source, out.string()}, fs::temp_directory_path()).exitCode,
            0);
  {
    // The block closes this connection before the tool opens the same file for the rebuild.
    TDatabase db((out / "quillet.dat").string());
    // Several columns are changed, a blob among them, so a rebuild that carried over only some of
    // them would fail the count below.
    db.Exec("UPDATE SaveLoad SET seq_no = '2000', ScriptName = 'Script', memo = 'kept', "
            "ScreanShot = x'424d', flag1 = 2 WHERE SaveNo = 3");
    db.Exec("UPDATE SaveLoad SET memo = 'gallery' WHERE SaveNo = 100");
    db.Exec("UPDATE Script SET TickCount = 7 WHERE seq_no IN (100, 2000)");
    // A row that is now another command, and one the scenario no longer has: no marks.
    db.Exec("UPDATE Script SET TickCount = 9, command = 99 WHERE seq_no = 1010");
    // Row 9500 stands for a row that the rebuilt script does not contain.
    db.Exec("INSERT INTO Script (seq_no, command, TickCount) VALUES (9500, 84, 5)");
  }
  const TToolRun again =
      RunTool("quillet-makedemo", {source, out.string()}, fs::temp_directory_path());
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.err, "");
  {
    TDatabase db((out / "quillet.dat").string());
    EXPECT_EQ(QueryInt(db, "select count(*) from SaveLoad where SaveNo = 3 and seq_no = '2000' "
                           "and ScriptName = 'Script' and memo = 'kept' and "
                           "ScreanShot = x'424d' and flag1 = 2"),
              1);
    EXPECT_EQ(QueryInt(db, "select count(*) from SaveLoad where SaveNo = 100 and memo = 'gallery'"),
              1);
    // The rebuild has to keep the number of slots at 51, neither doubling the kept ones nor
    // dropping the rest.
    EXPECT_EQ(QueryInt(db, "select count(*) from SaveLoad"), 24 + 27);
    // Two marks of 7 make 14, so both must have survived.
    EXPECT_EQ(QueryInt(db, "select sum(TickCount) from Script where seq_no in (100, 2000)"), 14);
    // The played file had command 99 here and the rebuilt one has 1, so the mark of 9 is not
    // carried over.
    EXPECT_EQ(QueryInt(db, "select TickCount from Script where seq_no = 1010"), -1);
    EXPECT_EQ(QueryInt(db, "select command from Script where seq_no = 1010"), 1);
    EXPECT_EQ(QueryInt(db, "select count(*) from Script where seq_no = 9500"), 0);
    // Just rows 100 and 2000 may hold a mark; a stray one on another row would raise this count.
    EXPECT_EQ(QueryInt(db, "select count(*) from Script where TickCount >= 0"), 2);
  }
  fs::remove_all(out);
}
