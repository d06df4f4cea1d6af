// The script grid explains its columns for the current row's command: a word after the column's
// name, the full meaning in the tooltip, and the columns the command does not read dimmed. It
// follows the current row however it moves, and speaks English in the English interface.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "GameFolder.h"
#include "database/DataModule.h"
#include "ui/Translation.h"
#include "ui/workbench/GridPages.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/ScriptGridModel.h"

namespace {
// Column numbers of the grid.
constexpr int kSeq = 0, kExecTime = 2, kLabel = 3, kCommand = 5, kTextView = 10, kC2 = 12, kC3 = 13,
              kEffect = 19;

struct GridHelpFixture : ::testing::Test {
  void SetUp() override {
    folder.AddScriptRow({{"seq_no", 10}, {"command", 22}, {"ID1", 1}, {"c2", 0}});
    folder.AddScriptRow({{"seq_no", 20}, {"command", 12}, {"Image_ID", 10}});
    folder.AddScriptRow({{"seq_no", 30}, {"command", 84}, {"ExecTime", 2000000000}});
    folder.AddScriptRow({{"seq_no", 40}, {"command", 90}});
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
  }
  void TearDown() override { grids.reset(); }
  // Made after the language is chosen, as the program makes its window.
  void Open() {
    grids = std::make_unique<TGridPages>(*data);
    grids->resize(900, 300);
    grids->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grids.get()));
    grids->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grids.get()));
  }
  TScriptGridModel& model() { return grids->Main().Model(); }
  QTableView& view() { return grids->Main().View(); }
  QVariant Header(int column, int role = Qt::DisplayRole) {
    return model().headerData(column, Qt::Horizontal, role);
  }
  bool HeaderDimmed(int column) { return Header(column, Qt::ForegroundRole).isValid(); }
  bool CellDimmed(int row, int column) {
    return model().index(row, column).data(Qt::ForegroundRole).isValid();
  }
  void Select(int row) {
    view().setFocus();
    view().setCurrentIndex(model().index(row, kSeq));
  }

  TGameFolder folder;
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TGridPages> grids;
};
} // namespace

TEST_F(GridHelpFixture, TheHeaderSaysWhatTheCurrentRowsCommandReads) {
  Open();
  Select(0); // a text row
  EXPECT_EQ(Header(kC2).toString(), "c2 待ち");
  EXPECT_EQ(Header(kTextView).toString(), "text_view 本文") << "the copy of text_exec";
  EXPECT_EQ(Header(kExecTime).toString(), "ExecTime 時刻");
  EXPECT_EQ(Header(kSeq).toString(), "seq_no");
  EXPECT_EQ(Header(kC3).toString(), "c3");
  EXPECT_TRUE(Header(kC2, Qt::ToolTipRole).toString().contains("0 = 待つ"));
  EXPECT_TRUE(Header(kC3, Qt::ToolTipRole).toString().contains("：この行のコマンドは読みません"));
  EXPECT_FALSE(HeaderDimmed(kC2));
  EXPECT_FALSE(HeaderDimmed(kCommand));
  EXPECT_TRUE(HeaderDimmed(kC3));
  EXPECT_FALSE(HeaderDimmed(kEffect)) << "text rows start effects";
  const QVariant dim = Header(kC3, Qt::ForegroundRole);
  ASSERT_TRUE(dim.canConvert<QBrush>());
  EXPECT_NE(dim.value<QBrush>().color(), view().palette().color(QPalette::Text));

  // Cells are dimmed by their own row's command, whichever row is current.
  EXPECT_FALSE(CellDimmed(0, kC2));
  EXPECT_TRUE(CellDimmed(0, kC3));
  EXPECT_FALSE(CellDimmed(1, kC3)) << "a place row reads its height";
  EXPECT_TRUE(CellDimmed(1, kTextView));
}

TEST_F(GridHelpFixture, ItFollowsTheCurrentRowHoweverItMoves) {
  Open();
  Select(0);
  QSignalSpy told(&model(), &QAbstractItemModel::headerDataChanged);
  QTest::keyClick(&view(), Qt::Key_Down); // the writer moves to the place row
  EXPECT_EQ(data->adoMAIN.RecNo(), 1);
  EXPECT_EQ(Header(kC3).toString(), "c3 高さ");
  EXPECT_EQ(Header(kC2).toString(), "c2 左");
  EXPECT_EQ(told.count(), 1);

  // The recordset moves by itself (a run, a search): the header follows with the view.
  data->adoMAIN.MoveTo(2);
  grids->Main().FollowQuery();
  EXPECT_EQ(Header(kC3).toString(), "c3");
  EXPECT_TRUE(Header(kExecTime, Qt::ToolTipRole).toString().contains("2000000000"));
  EXPECT_EQ(told.count(), 2);

  // An unknown code reads nothing but the columns every row has.
  QTest::keyClick(&view(), Qt::Key_Down);
  EXPECT_TRUE(HeaderDimmed(kC2));
  EXPECT_TRUE(HeaderDimmed(kLabel));
  EXPECT_FALSE(HeaderDimmed(kExecTime));

  // Writing the current row's command retells the header at once.
  view().setCurrentIndex(model().index(3, kCommand));
  QTest::keyClick(&view(), Qt::Key_Return);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->setText("82");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(Header(kC3).toString(), "c3 行先");
  EXPECT_FALSE(CellDimmed(3, kC3));
  // Moving between rows of the same command tells the header nothing new.
  const int before = told.count();
  model().CurrentRowMoved();
  EXPECT_EQ(told.count(), before);
}

TEST_F(GridHelpFixture, TheEnglishInterfaceExplainsInEnglish) {
  TTranslation english;
  ASSERT_TRUE(english.Install(*QCoreApplication::instance(), TLanguage::English));
  Open();
  Select(1);
  EXPECT_EQ(Header(kC3).toString(), "c3 height");
  const QString tip = Header(kC3, Qt::ToolTipRole).toString();
  EXPECT_TRUE(tip.contains("height shown")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("pixels")) << tip.toStdString();
  EXPECT_EQ(Header(kTextView, Qt::ToolTipRole).toString(),
            "text_view: the row's command does not read it");
  EXPECT_EQ(model().index(1, kC3).data(Qt::ToolTipRole).toString(), tip);
  grids.reset(); // the window never outlives its language
}
