// A long script's rows are read as they are reached: what the queries show must be what reading
// them all at the opening showed.
#include <gtest/gtest.h>

#include <vector>

#include "GameFolder.h"
#include "database/DataModule.h"

namespace {
constexpr int kRows = 3000; // many pages of the reader

// Rows v = 1 … kRows: seq_no 2v, command v % 7, c2 v % 10 (repeated values).
void FillScript(TGameFolder& folder) {
  folder.Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < " +
              std::to_string(kRows) +
              ") INSERT INTO Script (seq_no, command, c2, TickCount) "
              "SELECT 2 * v, v % 7, v % 10, -1 FROM n");
}

std::vector<int64_t> WalkSeqNos(TQuery& q) {
  std::vector<int64_t> seqs;
  for (q.First(); !q.Eof(); q.Next())
    seqs.push_back(q.AsInteger("seq_no"));
  return seqs;
}
} // namespace

// Another program changes rows that have not been read yet: the run still sees the table as it
// was when it was opened, every row once.
TEST(RowPages, TheRowsStillToComeAreThoseOfTheOpening) {
  TGameFolder folder;
  FillScript(folder);
  TDataModule1 dm(folder.DatabasePath(), TOpenMode::ReadWrite, false, true);
  TQuery& q = dm.adoMAIN;
  EXPECT_EQ(q.RecordCount(), kRows);
  folder.Exec("insert into Script (seq_no, command) values (5001, 1)");
  folder.Exec("update Script set command = 99 where seq_no = 5000");
  folder.Exec("delete from Script where seq_no = 4000");
  const std::vector<int64_t> seqs = WalkSeqNos(q);
  ASSERT_EQ(seqs.size(), static_cast<size_t>(kRows));
  for (int i = 0; i < kRows; ++i)
    ASSERT_EQ(seqs[i], 2 * (i + 1)) << i;
  ASSERT_TRUE(q.Locate("seq_no", 5000));
  EXPECT_EQ(q.AsInteger("command"), 2500 % 7);
  EXPECT_FALSE(q.Locate("seq_no", 5001));
  EXPECT_EQ(folder.QueryInt("select command from Script where seq_no = 5000"), 99);
}

TEST(RowPages, LocateAndWritesReachRowsNotYetRead) {
  TGameFolder folder;
  FillScript(folder);
  TDataModule1 dm(folder.DatabasePath(), TOpenMode::ReadWrite, false, true);
  TQuery& q = dm.adoMAIN;
  struct Case {
    const char* field;
    int64_t value;
    int recNo; // -1: not found
  };
  const Case cases[] = {
      {"seq_no", 7000, -1},          // past the last row
      {"seq_no", 2 * kRows - 1, -1}, // between two rows
      {"seq_no", 2 * kRows, kRows - 1},
      {"seq_no", 2, 0},
      {"c2", 3, 2},   // a repeated value: its first row
      {"c2", 10, -1}, // in no row: every row is read to know
  };
  for (const Case& c : cases) {
    q.First();
    EXPECT_EQ(q.Locate(c.field, c.value), c.recNo >= 0) << c.field << " " << c.value;
    EXPECT_EQ(q.RecNo(), c.recNo >= 0 ? c.recNo : 0) << c.field << " " << c.value;
  }
  q.MoveTo(2500);
  q.Edit();
  q.SetField("TickCount", int64_t{7});
  q.Post();
  EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 5002"), 7);
  const TFieldValue shared = dm.adoSub.ValueAt(2500, dm.adoSub.FieldIndex("TickCount"));
  ASSERT_TRUE(std::holds_alternative<int64_t>(shared)); // the sub script shares the rows
  EXPECT_EQ(std::get<int64_t>(shared), 7);
  q.Append();
  q.SetField("seq_no", int64_t{9000});
  q.Post();
  EXPECT_EQ(q.RecordCount(), kRows + 1);
  const std::vector<int64_t> seqs = WalkSeqNos(q);
  ASSERT_EQ(seqs.size(), static_cast<size_t>(kRows + 1));
  EXPECT_EQ(seqs.back(), 9000);
  EXPECT_EQ(seqs[kRows - 1], 2 * kRows);
}

// The sequencer runs a long script across the pages and marks every row it ran as read.
TEST(RowPages, ARunOverManyPagesMarksEveryRowItRan) {
  TGameFolder folder;
  folder.Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < " +
              std::to_string(kRows) +
              ") INSERT INTO Script (seq_no, ExecTime, command, TickCount) "
              "SELECT v, 0, 84, -1 FROM n");
  TGame game(folder);
  game.RunTimer();
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount < 0"), 0);
}
