/*
 * Drives the picture editor on a real 640 by 480 widget and checks both what it shows and what it
 * writes to the Script table. The fixture opens an editor over a temporary game folder; the tests
 * then move, resize or fill it through mouse events, keys and direct calls. Position and size are
 * read back from the editor's view, while written rows are queried through the folder, outside the
 * grid's own query. The editor, the grid with its undo stack and the strip of tool bars are shared
 * within a test, so the expected numbers build on the steps before them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>

#include "GameFolder.h"
#include "TestHost.h"
#include "database/DataModule.h"
#include "ui/workbench/EditForm.h"
#include "ui/workbench/GridPages.h"
#include "ui/workbench/QtToolHost.h"
#include "ui/workbench/ScriptGrid.h"

namespace {
// Members are destroyed in reverse order, so bars and screen would go before tools, grids and
// data. The editor uses all of these, which is why it is not left to the fixture's destructor.
struct EditorFixture : ::testing::Test {
  void SetUp() override {
    // This becomes the current row, and the editor proposes the number two past it: 98 gives 100,
    // the start of the seq numbers expected below.
    folder.AddScriptRow({{"seq_no", 98}, {"command", 80}});
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    grids = std::make_unique<TGridPages>(*data);
    tools = std::make_unique<TQtToolHost>(host, grids.get());
    screen.setFixedSize(640, 480);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    TOpenedPicture opened;
    opened.Picture.SetPixelFormat(TPixelFormat::pf32bit);
    opened.Picture.SetSize(400, 300);
    opened.Caption = "chara/akari.bmp";
    // Comes back as command_mode in the row that DrawExecute writes.
    opened.window_mode = 2;
    editor = Open(opened);
    editor->edtImageNo->setText("20");
    QApplication::processEvents();
  }
  // Runs while the fixture's members are still alive. If SetUp stopped early the pointer is still
  // null, and deleting null does nothing.
  void TearDown() override { delete editor; }
  // The caller owns the result: TearDown deletes the one kept in editor, so a test that opens
  // another deletes it itself.
  TEditForm* Open(const TOpenedPicture& opened) {
    return new TEditForm(screen, bars, *data, *tools, grids->Main(), opened);
  }
  // Sends a mouse event with the left button held, as a drag delivers it.
  void Mouse(QWidget* w, QEvent::Type type, QPoint global) {
    // The local position is worked out afresh for each event, because a drag moves the widget
    // under the pointer while the global point stays valid. A release reports no button as still
    // held, as Qt does.
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  TGameFolder folder;
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TGridPages> grids;
  TTestHost host;
  std::unique_ptr<TQtToolHost> tools;
  QWidget screen;
  QStackedWidget bars;
  TEditForm* editor = nullptr;
};

// Left comes before top here, the reverse of c1 and c2 in the written rows.
std::tuple<int, int, int, int> Box(const TEditorView& v) {
  return {v.left, v.top, v.width, v.height};
}
} // namespace

TEST_F(EditorFixture, OpensFittedAtTheLoadPointAndSeqFollowsTheCurrentRow) {
  EXPECT_EQ(Box(editor->View()), std::make_tuple(0, 100, 400, 300));
  EXPECT_EQ(editor->edtSeq->value(), 100);
  EXPECT_EQ(editor->parentWidget(), &screen);
}

TEST_F(EditorFixture, DrawRowTakesTheGameScreenGeometryAndScroll) {
  for (int pass = 0; pass < 2; ++pass) { // the second pass makes room for the scroll bars
    const QSize frame = editor->size() - editor->ScrollBox1->viewport()->size();
    editor->resize(frame + QSize(200, 100));
    QApplication::processEvents();
  }
  ASSERT_EQ(editor->ScrollBox1->viewport()->size(), QSize(200, 100));
  // Left, top, width, height and both scroll offsets all get different values, so a swapped pair
  // of columns in the written row cannot pass.
  editor->MovePictureTo({300, 120});
  editor->ScrollBox1->verticalScrollBar()->setValue(40);
  editor->ScrollBox1->horizontalScrollBar()->setValue(16);
  ASSERT_TRUE(editor->DrawExecute());
  // c1 and c2 take top and left, c3 and c4 the height and width of the visible part rather than of
  // the 400 by 300 picture, c5 and c6 the vertical and horizontal scroll.
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no = 100 AND command = 12 AND "
                            "c1 = 120 AND c2 = 300 AND c3 = 100 AND c4 = 200 AND c5 = 40 AND "
                            "c6 = 16 AND Image_ID = 20 AND command_mode = 2"),
            1);
  EXPECT_EQ(editor->edtSeq->value(), 102);
  EXPECT_EQ(grids->Main().UndoStack().count(), 1);
}

TEST_F(EditorFixture, DraggingTheToolBarAndTheArrowKeysMoveThePictureInGamePixels) {
  QWidget* bar = editor->ToolBar1;
  ASSERT_EQ(bars.currentWidget(), bar) << "the strip shows the editor's tool bar";
  const QPoint from = bar->mapToGlobal(QPoint(4, 4));
  Mouse(bar, QEvent::MouseButtonPress, from);
  Mouse(bar, QEvent::MouseMove, from + QPoint(30, 20));
  // Offsets count from the press, not from the previous move: the box ends at 0 + 150 and 100 +
  // 60. Adding both moves up would give 180, 180.
  Mouse(bar, QEvent::MouseMove, from + QPoint(150, 60));
  Mouse(bar, QEvent::MouseButtonRelease, from + QPoint(150, 60));
  EXPECT_EQ(Box(editor->View()), std::make_tuple(150, 160, 400, 300));
  editor->setFocus();
  // Shift makes the step 10 pixels, a plain arrow key 1: 150 becomes 160 and 160 becomes 159.
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(Box(editor->View()), std::make_tuple(160, 159, 400, 300));

  QTest::mouseDClick(editor->EditImage, Qt::LeftButton); // back at the load point
  EXPECT_EQ(Box(editor->View()), std::make_tuple(0, 100, 400, 300));
}

TEST_F(EditorFixture, AScreenSizedPictureFillsTheScreenAndDoubleClickRefitsExactly) {
  TOpenedPicture background;
  background.Picture.SetPixelFormat(TPixelFormat::pf32bit);
  background.Picture.SetSize(640, 480);
  background.Caption = "bg/room.bmp";
  TEditForm* full = Open(background);
  EXPECT_EQ(Box(full->View()), std::make_tuple(0, 0, 640, 480)) << "no room left for a frame";
  EXPECT_EQ(bars.currentWidget(), full->ToolBar1) << "the newest editor's tool bar shows";
  full->edtImageNo->setText("10");
  ASSERT_TRUE(full->DrawExecute());
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE command = 12 AND c1 = 0 AND "
                            "c2 = 0 AND c3 = 480 AND c4 = 640"),
            1);
  delete full;
  EXPECT_EQ(bars.indexOf(editor->ToolBar1), 0) << "a closed editor takes its tool bar along";

  // Sized by hand, then double-clicked: exactly the picture again, at the load point.
  editor->resize(150, 90);
  QTest::mouseDClick(editor->EditImage, Qt::LeftButton);
  EXPECT_EQ(Box(editor->View()), std::make_tuple(0, 100, 400, 300));
  // The picture can be dragged by itself, as by its tool bar.
  const QPoint from = editor->EditImage->mapToGlobal(QPoint(10, 10));
  Mouse(editor->EditImage, QEvent::MouseButtonPress, from);
  Mouse(editor->EditImage, QEvent::MouseMove, from + QPoint(40, -30));
  Mouse(editor->EditImage, QEvent::MouseButtonRelease, from + QPoint(40, -30));
  EXPECT_EQ(Box(editor->View()), std::make_tuple(40, 70, 400, 300));
}

TEST_F(EditorFixture, TheSeqBoxFollowsRowsBeyondThirtyThousand) {
  folder.AddScriptRow({{"seq_no", 30000000}, {"command", 22}});
  // The new row went in through the folder, not through this query, so the query is reopened
  // before it looks for the row.
  data->adoMAIN.Close();
  data->adoMAIN.Open();
  ASSERT_TRUE(data->adoMAIN.Locate("seq_no", 30000000));
  TOpenedPicture blank;
  TEditForm* late = Open(blank);
  EXPECT_EQ(late->edtSeq->value(), 30000002);
  late->edtImageNo->setText("5");
  ASSERT_TRUE(late->DrawExecute());
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no = 30000002"), 1);
  EXPECT_EQ(late->edtSeq->value(), 30000004);
  delete late;
}

TEST_F(EditorFixture, ClicksOnThePictureDoNotReachTheGameScreenBeneath) {
  // Qt passes a mouse event that a child ignores on to its parent, where this filter would count
  // it. Returning false lets the event continue as usual.
  struct TClickCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      presses += e->type() == QEvent::MouseButtonPress;
      return false;
    }
  } counter;
  screen.installEventFilter(&counter);
  QTest::mouseClick(editor->EditImage, Qt::LeftButton);
  // A press on the screen itself proves that the filter counts; had the first click come through
  // as well, the total would be 2.
  QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(600, 20));
  EXPECT_EQ(counter.presses, 1);
}

TEST_F(EditorFixture, QuickEntryWritesFourRowsAndEachIsAnUndoStep) {
  ASSERT_TRUE(editor->actEasyExecute());
  // Four rows at 100, 102, 104 and 106 leave 108 as the next number.
  EXPECT_EQ(editor->edtSeq->value(), 108);
  EXPECT_EQ(folder.QueryInt("SELECT group_concat(command) = '1,12,13,19' FROM (SELECT command "
                            "FROM Script WHERE seq_no BETWEEN 100 AND 106 ORDER BY seq_no)"),
            1);
  EXPECT_EQ(grids->Main().UndoStack().count(), 4);
  // Through the grid's own undo and redo actions (Ctrl+Z, Ctrl+Y): one row a step.
  auto* undo = grids->Main().findChild<QAction*>("actUndo");
  auto* redo = grids->Main().findChild<QAction*>("actRedo");
  ASSERT_TRUE(undo && redo);
  const char* count = "SELECT count(*) FROM Script WHERE seq_no BETWEEN 100 AND 106";
  // The last row written goes first, so 106 disappears while the other three stay.
  undo->trigger();
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no = 106"), 0);
  EXPECT_EQ(folder.QueryInt(count), 3);
  for (int i = 0; i < 3; ++i)
    undo->trigger();
  EXPECT_EQ(folder.QueryInt(count), 0);
  for (int i = 0; i < 4; ++i)
    redo->trigger();
  EXPECT_EQ(folder.QueryInt("SELECT group_concat(command) = '1,12,13,19' FROM (SELECT command "
                            "FROM Script WHERE seq_no BETWEEN 100 AND 106 ORDER BY seq_no)"),
            1);
}

TEST_F(EditorFixture, TextFrameIsATranslucentKeyOutlineWithThePreviewLine) {
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(40);
  editor->ShowTextFrame(QStringLiteral("あいう"), font, QColor(255, 0, 0));
  const QImage shown = editor->EditImage->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(400, 300));
  // The first point lies on the left border at half height, the second inside the frame and well
  // below the preview text.
  const QColor edge = shown.pixelColor(0, 150), inside = shown.pixelColor(200, 250);
  for (int channel : {edge.red(), edge.green(), edge.blue()})
    EXPECT_NEAR(channel, 95, 1); // the key grey, give or take the pixmap's rounding
  EXPECT_GT(edge.alpha(), inside.alpha());
  EXPECT_LT(edge.alpha(), 255);
  EXPECT_LT(inside.alpha(), 128);
  // Three characters of 40 pixels take about 120 by 40, within the scanned corner. Counting just
  // opaque, clearly red pixels leaves out the translucent frame and the blended glyph edges.
  int red = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 160; ++x) {
      const QColor c = shown.pixelColor(x, y);
      red += c.alpha() == 255 && c.red() > 200 && c.green() < 60;
    }
  EXPECT_GT(red, 50);
  EXPECT_EQ(Box(editor->View()), std::make_tuple(0, 100, 400, 300)); // the frame keeps its size
}
