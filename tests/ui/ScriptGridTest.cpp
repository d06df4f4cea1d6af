/*
 * Drives the workbench's script grid with real key presses and checks both ends of the path: what
 * the view shows and what the database file holds. Each test starts with the same five rows in a
 * shown, active window, and grid rows and recordset positions both count from zero. Edits travel
 * from the cell editor through the model into the recordset adoMAIN, while Table() reads the
 * result back over a connection of its own. The grid's questions and messages go to hooks of the
 * fixture, so no box stops a test. The last test joins the console and the range-copy panel to the
 * same grids.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "GameFolder.h"
#include "TestHost.h"
#include "WorkbenchFixture.h"
#include "database/DataModule.h"
#include "ui/workbench/BasicEditPanel.h"
#include "ui/workbench/ConsolePage.h"
#include "ui/workbench/GridPages.h"
#include "ui/workbench/QtToolHost.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/ScriptGridModel.h"

namespace {
// Column numbers of the grid.
constexpr int kSeq = 0, kLabel = 3, kCommand = 5, kCommandName = 6, kTextView = 10;

// Member order matters: members are destroyed in reverse, so the grids go before the data module
// they were built on, and that goes before the folder holding its database.
struct GridFixture : ::testing::Test {
  void SetUp() override {
    // The label rows, command 83, sit at indexes 1 and 3 and are named L20 and L40. Only the last
    // row, index 4, has "Forest Morning" in text_exec, so a search for it has exactly one place to
    // end.
    const std::pair<int64_t, int64_t> rows[] = {{10, 80}, {20, 83}, {30, 22}, {40, 83}, {50, 22}};
    for (auto [seq, command] : rows)
      folder.AddScriptRow({{"seq_no", seq},
                           {"command", command},
                           {"label", command == 83 ? "L" + std::to_string(seq) : ""},
                           {"text_view", "行" + std::to_string(seq)},
                           {"text_exec", seq == 50 ? "Forest Morning" : "x"}});
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    // Counting posts lets a test tell an edit that was written from one that was cancelled; the
    // rows above went in before the hook and do not count.
    data->adoMAIN.AfterPost = [this] { ++posts; };
    grids = std::make_unique<TGridPages>(*data);
    grids->resize(900, 400);
    // The answer is read when the grid asks, not here, so a test can change its mind between two
    // key presses.
    grid().confirm = [this](const QString&) { return answer; };
    grid().message = [this](const QString& m) { messages << m; };
    grids->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grids.get()));
    grids->activateWindow(); // shortcuts and editors need the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(grids.get()));
  }
  TScriptGrid& grid() { return grids->Main(); }
  TScriptGridModel& model() { return grid().Model(); }
  QString Cell(int row, int column) { return model().index(row, column).data().toString(); }
  // The table as the file holds it, one "seq_no,command,text_view" per row joined by semicolons,
  // with "-" for a null: "20,83,行20;30,22,行30". Rows sharing a seq_no are ordered by rowid, which
  // keeps the string the same from call to call.
  std::string Table() {
    TDatabase db(folder.DatabasePath());
    sqlite3_stmt* stmt = db.Prepare(
        "SELECT group_concat(r, ';') FROM (SELECT seq_no || ',' || ifnull(command, '-') || ',' || "
        "ifnull(text_view, '-') AS r FROM Script ORDER BY seq_no, rowid)");
    sqlite3_step(stmt);
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // Over an empty table group_concat gives null, which becomes an empty string. The text belongs
    // to the statement, so it is copied before the reset.
    std::string out = t ? t : "";
    sqlite3_reset(stmt);
    return out;
  }
  // Types a cell's new text as the writer would, through the view's own editor. A failed ASSERT
  // here leaves only this helper; the calling test runs on, so its own checks still have to hold.
  void Edit(int row, int column, const QString& text) {
    QTableView& view = grid().View();
    view.setFocus();
    view.setCurrentIndex(model().index(row, column));
    QTest::keyClick(&view, Qt::Key_Return); // Enter opens the editor
    // An open editor takes the focus. If the cell opened none, the focus stays on the view and the
    // next check stops here.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &view);
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    line->setText(text); // typed text need not be ASCII, which QTest cannot type

    QTest::keyClick(line, Qt::Key_Return); // and commits, once the queued commit is delivered
    QCoreApplication::processEvents();
  }

  TGameFolder folder;
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TGridPages> grids;
  int posts = 0;
  bool answer = true;
  QStringList messages;
};
} // namespace

TEST_F(GridFixture, ShowsTheRecordsetWithLookupsAndPostsEditsThroughIt) {
  ASSERT_EQ(model().rowCount(), 5);
  QStringList headers;
  for (int c = 0; c < model().columnCount(); ++c)
    headers << model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  // The current row waits for a click: it reads only its time.
  EXPECT_EQ(headers.join(' ').toStdString(),
            "seq_no TickCount ExecTime 時刻 label Image_ID command Command_Name cmd command_mode "
            "ID1 text_view c1 c2 c3 c4 c5 c6 c7 Effect_Name Effect e_time e_mode e_start e_end "
            "e_FileID");
  EXPECT_EQ(Cell(1, kCommandName), "Label");
  EXPECT_EQ(Cell(0, kLabel), "");

  Edit(2, kTextView, "書き直した");
  EXPECT_EQ(posts, 1) << "the edit went through Post";
  EXPECT_EQ(data->adoMAIN.RecNo(), 2) << "the grid's row is the recordset's row";
  EXPECT_NE(Table().find("30,22,書き直した"), std::string::npos);

  // The code column drives the name; picking a name writes its code.
  Edit(2, kCommand, "83");
  EXPECT_EQ(Cell(2, kCommandName), "Label");
  // Writes the name column straight through the model; the code column must then read 22, the code
  // ShowText stands for, in the grid and in the file.
  ASSERT_TRUE(model().setData(model().index(2, kCommandName), "ShowText", Qt::EditRole));
  EXPECT_EQ(Cell(2, kCommand), "22");
  EXPECT_NE(Table().find("30,22,"), std::string::npos);

  // A code that is no integer is refused, and nothing is written.
  const std::string before = Table();
  // The refusal shows in three ways: setData returns false, one message is given, and the table
  // reads as before.
  EXPECT_FALSE(model().setData(model().index(2, kCommand), "twelve", Qt::EditRole));
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(Table(), before);
}

TEST_F(GridFixture, UndoAndRedoRoundTripEditsInsertsDeletesAndCopies) {
  const std::string original = Table();
  // This row is edited now and deleted later, so undoing everything must first bring it back and
  // then take back its edit.
  Edit(0, kTextView, "A");
  grid().View().setCurrentIndex(model().index(3, kSeq));
  // The new row takes the current row's seq_no, 40, and has no command. The grid shows it at index
  // 3, where the next edit reaches it, but Table() lists it after the older 40 because its rowid
  // is higher.
  QTest::keyClick(&grid().View(), Qt::Key_Insert);
  Edit(3, kTextView, "new");
  grid().View().setCurrentIndex(model().index(0, kSeq));
  QTest::keyClick(&grid().View(), Qt::Key_Delete, Qt::ControlModifier); // the edited row
  // Rows a tool wrote elsewhere become one step too.
  data->adoMAIN.Append();
  data->adoMAIN.SetField("seq_no", int64_t{60});
  data->adoMAIN.Post();
  // A row posted straight to the recordset adds no undo step by itself; handing over its row id
  // does.
  grid().RowsWritten({data->adoMAIN.RowIdAt(data->adoMAIN.RecNo())}, "copy");
  const std::string after = Table();
  EXPECT_EQ(after, "20,83,行20;30,22,行30;40,83,行40;40,-,new;50,22,行50;60,-,-");
  // The five steps are the edit to "A", the insert, the edit to "new", the delete and the copy.
  EXPECT_EQ(grid().UndoStack().count(), 5);

  for (int i = 0; i < 5; ++i)
    QTest::keyClick(&grid().View(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table(), original) << "the deleted row came back with its edit undone";
  for (int i = 0; i < 5; ++i)
    QTest::keyClick(&grid().View(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Table(), after);
  EXPECT_EQ(model().rowCount(), data->adoMAIN.RecordCount());
}

// A refused question keeps all five rows; a granted one removes a row from the grid and from the
// file alike.
TEST_F(GridFixture, CtrlDeleteAsksFirst) {
  answer = false;
  QTest::keyClick(&grid().View(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(model().rowCount(), 5);
  QTest::keyClick(&grid().View(), Qt::Key_Delete); // Delete alone deletes nothing
  EXPECT_EQ(model().rowCount(), 5);
  answer = true;
  QTest::keyClick(&grid().View(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(model().rowCount(), 4);
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), 4);
}

TEST_F(GridFixture, EscapeCancelsAnEdit) {
  QTableView& view = grid().View();
  view.setFocus();
  view.setCurrentIndex(model().index(1, kTextView));
  QTest::keyClick(&view, Qt::Key_Return);
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(line, nullptr);
  QTest::keyClicks(line, "zzz");
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_EQ(Cell(1, kTextView), "行20");
  // No post at all: the typed text was dropped, not written and then put back.
  EXPECT_EQ(posts, 0);
}

TEST_F(GridFixture, FindAndLabelNavigationMoveTheRecordset) {
  grid().View().setFocus();
  QTest::keyClick(&grid().View(), Qt::Key_F, Qt::ControlModifier);
  auto* find = grid().findChild<QLineEdit*>("edtFind");
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->isVisible());
  QTest::keyClicks(find, "forest"); // text_exec, without regard to case
  QTest::keyClick(find, Qt::Key_Return);
  // The search starts at row 0 and matches "Forest Morning" at index 4; from there "l20" can only
  // be reached by wrapping round to index 1.
  EXPECT_EQ(data->adoMAIN.RecNo(), 4);
  EXPECT_EQ(grid().View().currentIndex().row(), 4);
  find->setText("l20"); // a label; the search goes round the end
  QTest::keyClick(find, Qt::Key_Return);
  EXPECT_EQ(data->adoMAIN.RecNo(), 1);
  find->setText("nowhere");
  QTest::keyClick(find, Qt::Key_Return);
  EXPECT_EQ(data->adoMAIN.RecNo(), 1);
  EXPECT_EQ(messages.size(), 1);

  auto* after = grid().findChild<QAction*>("actAfterLabel");
  auto* before = grid().findChild<QAction*>("actBeforeLabel");
  ASSERT_TRUE(after && before);
  EXPECT_EQ(after->text(), "直後のラベル行へ");
  // The start, index 1, is itself a label row, so the action has to leave it: forward to L40 at
  // index 3, then back to L20 at index 1.
  after->trigger();
  EXPECT_EQ(grid().View().currentIndex().row(), 3);
  before->trigger();
  EXPECT_EQ(grid().View().currentIndex().row(), 1);
}

// Every search ends on a row found or says why it found none.
TEST_F(GridFixture, ASearchThatFindsNoOtherRowSaysSo) {
  auto* find = grid().findChild<QLineEdit*>("edtFind");
  ASSERT_NE(find, nullptr);
  // The three outcomes: a match on another row, a match only on the row the search starts from,
  // and no match anywhere. The last two leave the recordset where it was.
  const struct {
    const char* text;
    int from;
    const char* says; // nullptr: the search moves without a word
  } cases[] = {
      {"forest", 0, nullptr},
      {"forest", 4, "'forest' はこの行のほかには見つかりません"},
      {"nowhere", 2, "'nowhere' は見つかりません"},
  };
  for (const auto& c : cases) {
    messages.clear();
    data->adoMAIN.MoveTo(c.from);
    // Brings the view to the row just set, so that the view and the recordset agree on where the
    // search starts.
    grid().FollowQuery();
    find->setText(c.text);
    grid().FindNext(true);
    EXPECT_EQ(messages, c.says ? QStringList{QString::fromUtf8(c.says)} : QStringList{}) << c.text;
    EXPECT_EQ(data->adoMAIN.RecNo(), c.says ? c.from : 4) << c.text;
  }

  // Nothing to find yet: the find bar opens and asks.
  messages.clear();
  find->clear();
  // Hidden first, so that a visible find box afterwards shows that FindNext opened the bar.
  grid().findChild<QWidget*>("FindBar")->hide();
  grid().FindNext(true);
  EXPECT_TRUE(find->isVisible());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GridFixture, TheRunningRowIsHighlightedAndFollowed) {
  bool running = false;
  // The grid asks this check each time it colours a row, so changing the variable is enough to
  // turn the highlight on.
  grid().SetRunningCheck([&] { return running; });
  data->adoMAIN.MoveTo(3);
  EXPECT_TRUE(WaitFor([&] { return grid().View().currentIndex().row() == 3; }))
      << "the view follows the recordset";
  EXPECT_FALSE(model().index(3, 0).data(Qt::BackgroundRole).isValid());
  running = true;
  EXPECT_TRUE(model().index(3, 0).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model().index(2, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(GridFixture, ARecordsetReopenedSmallerIsNeverReadPastItsEnd) {
  folder.AddRow("small", {{"seq_no", 1}});
  // The recordset now has one row while the model may still count five, so a cell asked for in
  // between must come back empty.
  data->ScriptRead("small");
  EXPECT_EQ(Cell(4, kSeq), ""); // before the view is told
  EXPECT_TRUE(WaitFor([&] { return model().rowCount() == 1; }));
  EXPECT_EQ(Cell(0, kSeq), "1");
}

TEST_F(GridFixture, ConsoleAndTableToolsInTheWindow) {
  TTestHost host;
  TQtToolHost tools(host, grids.get());
  tools.reload = [this](const std::string& name) { data->ScriptRead(name); };
  tools.showTab = [this](bool sub) { grids->ShowGrid(sub); };
  TConsolePage console(*data, tools, grids->Sub());
  console.Memo().setPlainText("SELECT seq_no, label FROM Script WHERE command = 83");
  console.btnShowClick();
  EXPECT_TRUE(grids->Sub().ShowingResult());
  EXPECT_EQ(grids->currentWidget(), &grids->Sub());
  // Labels L20 and L40 match, so the second result row holds L40 in its second column.
  EXPECT_EQ(grids->Sub().View().model()->rowCount(), 2);
  EXPECT_EQ(grids->Sub().View().model()->index(1, 1).data().toString(), "L40");

  const std::string before = Table();
  // The first statement alone would empty the table; since the second one fails, the script as a
  // whole must leave every row in place.
  console.Memo().setPlainText("DELETE FROM Script; SELECT nonsense FROM nowhere");
  console.btnScriptEditClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("nowhere"), std::string::npos);
  EXPECT_EQ(Table(), before);
  console.Memo().setPlainText("UPDATE Script SET text_view = 'z' WHERE seq_no = 10");
  {
    TMessageCatcher boxes; // a step done is told in an information box, not a warning
    console.btnScriptEditClick();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Success!"});
    EXPECT_EQ(boxes.icons, std::vector<QMessageBox::Icon>{QMessageBox::Information});
  }
  EXPECT_EQ(host.messages.size(), 1u);

  // A range copy through the panel is one undoable step of the main grid.
  TBasicEditPanel panel(*data, tools, folder.Path().string(), grid(), grids->Sub());
  // Rows 20 and 30 are copied to start at 100, which gives 100 and 110. The panel writes them
  // itself and reports them to the main grid, whose single undo must remove both.
  panel.SetDstScript("Script");
  panel.findChild<QSpinBox*>("edtSrcScriptStart")->setValue(20);
  panel.findChild<QSpinBox*>("edtSrcScriptEnd")->setValue(30);
  panel.findChild<QSpinBox*>("edtDstScriptNo")->setValue(100);
  panel.btnCopyScriptClick();
  // The copy also takes the sub grid off the query result the console had put there.
  EXPECT_FALSE(grids->Sub().ShowingResult());
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no IN (100, 110)"), 2);
  grid().UndoStack().undo();
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no >= 100"), 0);
  grid().UndoStack().redo();
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no >= 100"), 2);
}
