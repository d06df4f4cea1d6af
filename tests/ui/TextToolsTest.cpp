/*
 * Drives the workbench's text-entry page and correction memo through their real widgets and checks
 * the result in the game's database. The fixture builds a folder with two Script rows, and the
 * data module, grid pages and tool host on top of it, in that order. Button clicks then write rows
 * through the grid, which records them on its undo stack, while the tests read the file back over
 * a separate connection. Edits not yet posted therefore show in the widgets but not in the query
 * results.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "GameFolder.h"
#include "TestHost.h"
#include "WorkbenchFixture.h"
#include "database/DataModule.h"
#include "ui/workbench/GridPages.h"
#include "ui/workbench/QtToolHost.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/TextCorrection.h"
#include "ui/workbench/TextEditPage.h"

namespace {
struct TextTools : ::testing::Test {
  void SetUp() override {
    folder.AddScriptRow({{"seq_no", 10}, {"command", 22}, {"text_exec", "old"}});
    folder.AddScriptRow({{"seq_no", 20}, {"command", 80}});
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    grids = std::make_unique<TGridPages>(*data);
    tools = std::make_unique<TQtToolHost>(host, grids.get());
  }
  // First column of the first result row; no row and NULL both give an empty string. The text is
  // copied before the reset, which ends the life of SQLite's own pointer.
  std::string Text(const char* sql) {
    TDatabase db(folder.DatabasePath());
    sqlite3_stmt* s = db.Prepare(sql);
    std::string out;
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_reset(s);
    return out;
  }
  // Destroyed in reverse order, so the tool host goes before the host and grids it was given, and
  // the data module before the folder.
  TGameFolder folder;
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TGridPages> grids;
  TTestHost host;
  std::unique_ptr<TQtToolHost> tools;
};
} // namespace

TEST_F(TextTools, TextButtonWritesAtTheStopLineAsOneUndoableStep) {
  // The page advances this string itself: text at 500, line break at 510, so 520 is next.
  std::string stop = "500";
  TTextEditPage page(*data, *tools, grids->Main(), stop);
  page.Memo2->setPlainText("森の朝\nふたたび");
  page.findChild<QPushButton*>("btnAddText")->click();
  EXPECT_EQ(stop, "520") << "the text and its line break";
  EXPECT_EQ(Text("SELECT text_exec FROM Script WHERE seq_no = 500"), "森の朝ふたたび");
  EXPECT_EQ(folder.QueryInt("SELECT c1 FROM Script WHERE seq_no = 510"), 1);
  EXPECT_EQ(data->adoMAIN.AsInteger("seq_no"), 510) << "the grid stands on the last new row";
  page.findChild<QPushButton*>("btnClrText")->click();
  EXPECT_EQ(folder.QueryInt("SELECT command FROM Script WHERE seq_no = 520"), 29);
  EXPECT_EQ(grids->Main().UndoStack().count(), 2);
  // The first undo removes row 520, the second both 500 and 510, leaving the fixture's two rows.
  grids->Main().UndoStack().undo();
  grids->Main().UndoStack().undo();
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), 2);
  EXPECT_EQ(stop, "530") << "undo takes the rows back, not the stop line";

  // A line break and a tab alone count as no text.
  page.Memo2->setPlainText("\n\t");
  page.findChild<QPushButton*>("btnAddText")->click();
  EXPECT_EQ(host.messages.back(), "文章を入力してください");
}

TEST_F(TextTools, TheTextRowsExtrasBelongToTextAndTheHoldToChoices) {
  std::string stop = "500";
  TTextEditPage page(*data, *tools, grids->Main(), stop);
  auto* lineBreak = page.findChild<QCheckBox*>("ckbLineBreak");
  auto* wait = page.findChild<QCheckBox*>("ckbClickWait");
  auto* hold = page.findChild<QPushButton*>("btnCloseChoices");
  EXPECT_TRUE(lineBreak->isChecked() && wait->isChecked());
  EXPECT_TRUE(lineBreak->isEnabled() && wait->isEnabled());
  EXPECT_FALSE(hold->isEnabled());
  page.cmbTextMode->setCurrentText("Select");
  EXPECT_FALSE(lineBreak->isEnabled() || wait->isEnabled());
  ASSERT_TRUE(hold->isEnabled());
  hold->click();
  EXPECT_EQ(Text("SELECT command || ',' || ExecTime FROM Script WHERE seq_no = 500"),
            "84,2000000000");
  EXPECT_EQ(stop, "510");
  EXPECT_EQ(grids->Main().UndoStack().count(), 1);
}

TEST_F(TextTools, TheCorrectionMemoEditsTheCurrentRowsTextUntilPostedOrCancelled) {
  TTextCorrection correction(*data, *tools, grids->Main(), folder.Path().string() + "/");
  EXPECT_EQ(correction.DBMemo1->toPlainText(), "old");
  correction.DBMemo1->setPlainText("新しい\n文章");
  EXPECT_TRUE(data->adoMAIN.Editing());
  EXPECT_EQ(Text("SELECT text_exec FROM Script WHERE seq_no = 10"), "old");
  correction.findChild<QPushButton*>("btnTextPost")->click();
  EXPECT_EQ(Text("SELECT text_exec || '|' || text_view FROM Script WHERE seq_no = 10"),
            "新しい文章|新しい文章");

  // The path under the game folder is cut to its relative part.
  correction.PutFileName(QString::fromStdString(folder.Path().string() + "/bg/forest.bmp"));
  EXPECT_EQ(correction.DBMemo1->toPlainText(), "bg/forest.bmp");
  // Cancel returns to the last posted text, not to the original "old".
  correction.findChild<QPushButton*>("btnCancel")->click();
  EXPECT_EQ(correction.DBMemo1->toPlainText(), "新しい文章");

  // Row 20 has no text, so the memo must empty; the wait allows for a late refresh.
  data->adoMAIN.Next(); // the memo follows the grid's row
  EXPECT_TRUE(WaitFor([&] { return correction.DBMemo1->toPlainText().isEmpty(); }))
      << correction.DBMemo1->toPlainText().toStdString();
}
