// The development window as a writer uses it: its controls and their names, the run buttons, the
// keys of the lines, the label picker, the trees following a run, the grid button and what the
// window remembers per game folder.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "LayeredScript.h"
#include "WorkbenchFixture.h"
#include "authoring/PanelRules.h"
#include "ui/GameScreen.h"
#include "ui/workbench/GameCheckDialog.h"
#include "ui/workbench/LabelPicker.h"
#include "ui/workbench/Workbench.h"

namespace {

// A row with no label, time or text, for tables where only the presence of a row and its seq_no
// matter.
TRowSpec Plain(int64_t seq) { return {{"seq_no", seq}, {"command", 84}}; }

// Reads the first column of the top-level entries only, in tree order; child entries are left out.
QStringList Items(const QTreeWidget* tree) {
  QStringList texts;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    texts << tree->topLevelItem(i)->text(0);
  return texts;
}

// Each test gets its own game folder and window. The script is the layered opening followed by
// timed rows, so a test can stop a run at a known row or catch it under way.
class WorkbenchTest : public ::testing::Test {
protected:
  void SetUp() override {
    AddLayeredOpening(folder);
    // The rest comes due one row every 200 ms of script time, so a run takes a while.
    for (int64_t seq = 80; seq <= 200; seq += 10)
      folder.AddScriptRow({{"seq_no", seq}, {"command", 84}, {"ExecTime", (seq - 70) * 20}});
    // The rows must be in the folder before this, since the window opens its database at once. Row
    // 80 is due at (80 - 70) * 20 = 200 ms and row 200 at 2600 ms, well within the 5 seconds that
    // RunEnds allows.
    dev = std::make_unique<TDevWindow>(folder);
  }
  // Closes the window while the folder still exists. Tests that restart the program reset and
  // remake dev themselves, and this then closes the last one.
  void TearDown() override { dev.reset(); }
  template <class W> W* Find(const char* name) { return dev->Find<W>(name); }
  // Types the text as key presses, so the line's own key handling takes part. The old text is
  // selected first and the first key replaces it; an empty text would press no key and leave the
  // line as it was.
  void SetLine(const char* name, const QString& text) {
    QLineEdit* line = Find<QLineEdit>(name);
    line->selectAll();
    QTest::keyClicks(line, text);
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Waits until the core's run flag drops, for up to 5 seconds. It returns true at once when no
  // run is under way, so check first that one started if that matters.
  bool RunEnds() {
    return WaitFor([this] { return !dev->Form().RunPanel.btnExecRed; });
  }

  // Declared before dev, so it is destroyed after it: the window works on this folder's files
  // until it closes.
  TGameFolder folder;
  std::unique_ptr<TDevWindow> dev;
};

TEST_F(WorkbenchTest, ShowsEveryControlWithItsNameCaptionAndStartUpContent) {
  EXPECT_EQ(Find<QWidget>("grbScriptExec")->accessibleName(), "スクリプト実行");
  const struct {
    const char* name;
    const char* text;
  } lines[] = {{"edtStartSeq", "1"},
               {"edtStopSeq", "30000000"},
               {"edtSaveBMP", ""},
               {"edtCDTrack", "1"},
               {"edtSoundName", ""}};
  for (const auto& l : lines)
    EXPECT_EQ(Find<QLineEdit>(l.name)->text(), l.text) << l.name;
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"btnExec", "実 行"},
                 {"btnStop", "停 止"},
                 {"btnContionue", "再実行"},
                 {"btnJump", "開始行へ"},
                 {"btnReloadMainScript", "再読込"},
                 {"btnGridOpen", "グリッドを開く"},
                 {"btnCDStart", "Start"},
                 {"btnCDStop", "Stop"},
                 {"btnSoundStart", "Start"},
                 {"btnSoundStop", "Stop"}};
  for (const auto& b : buttons)
    EXPECT_EQ(Find<QPushButton>(b.name)->text(), b.caption) << b.name;
  auto items = [](QComboBox* c) {
    QStringList list;
    for (int i = 0; i < c->count(); ++i)
      list << c->itemText(i);
    return list;
  };
  QComboBox* mode = Find<QComboBox>("cmbExecMode");
  EXPECT_EQ(items(mode), (QStringList{"Timer1", "TickCount", "Loop"}));
  EXPECT_EQ(mode->currentIndex(), 0);
  EXPECT_EQ(items(Find<QComboBox>("edtDTime")), (QStringList{"16", "32", "64", "128"}));
  // The starting value 50 is not one of the four choices listed, so this box has to hold free text
  // as well as its items.
  EXPECT_EQ(Find<QComboBox>("edtDTime")->currentText(), "50");
  EXPECT_EQ(items(Find<QComboBox>("cmbTable")), (QStringList{"script", "script_demo"}));
  EXPECT_EQ(Find<QComboBox>("cmbTable")->currentText(), "script");
  EXPECT_FALSE(Find<QCheckBox>("ckbSaveBMP")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("ckReplay")->isChecked());
  // The replay box stays checked though the writer can't see it, so both states are tested.
  EXPECT_TRUE(Find<QCheckBox>("ckReplay")->isHidden());

  // Every control says what it is: its name, a caption for screen readers, and a tip.
  int controls = 0;
  // Walks the real widget tree instead of a list of names, so a control added later is held to the
  // same rule without a change here. isAncestorOf leaves out widgets that live in another window,
  // such as dialogs and popups.
  for (QWidget* w : dev->Window().findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    // Qt's own parts of a control (a tab bar's scroll buttons, a combo box's list) are not ours.
    if (!control || !dev->Window().isAncestorOf(w) || w->objectName().startsWith("qt_") ||
        !w->parentWidget() || qobject_cast<QComboBox*>(w->parentWidget()) ||
        qobject_cast<QTabBar*>(w->parentWidget()) ||
        (w->objectName().isEmpty() && qobject_cast<QAbstractItemView*>(w)))
      continue;
    ++controls;
    // Puts the class and object name into the failure message; without it a missing tip could not
    // be traced to its control.
    SCOPED_TRACE(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
    EXPECT_FALSE(w->objectName().isEmpty());
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_FALSE(w->toolTip().isEmpty());
  }
  // Guards the loop itself: if the filter above skipped too much, the checks would pass without
  // having looked at anything.
  EXPECT_GE(controls, 20);

  // The game screen sits right of the left panel at its own size.
  auto* screen = dev->Window().findChild<TGameScreen*>();
  // The corner is taken in window coordinates, because the screen's own position is relative to
  // its parent. The panel's width and the core's Window_Left must both agree with it.
  const QPoint corner = screen->mapTo(&dev->Window(), QPoint(0, 0));
  EXPECT_EQ(corner.x(), Find<QWidget>("LeftPanel")->width());
  EXPECT_EQ(corner.x(), dev->Form().Window_Left);
  EXPECT_EQ(screen->size(), QSize(640, 480));
}

TEST_F(WorkbenchTest, TheFileMenuHoldsThePictureEditorAndDatabaseCommandsInOrder) {
  QMenu* file = dev->Window().menuBar()->findChild<QMenu*>("MI_File");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->menuAction()->isVisible());
  QStringList entries;
  for (QAction* a : file->actions())
    entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(entries,
            (QStringList{"新しいゲーム…", "-", "スクロール画像として読込", "拡大縮小画像として読込",
                         "α付画像として読込", "エフェクト範囲指定", "エディットフォームを開く", "-",
                         "実行スクリプトファイルを指定", "補助スクリプトファイルを指定", "-",
                         "ゲームフォルダのチェック", "ストーリーマップ", "配布用に書き出す…"}));
  EXPECT_TRUE(file->actions()[6]->isEnabled()); // the empty placement editor
}

TEST_F(WorkbenchTest, TheGameCheckListsWhatWillFailAndLeadsToItsRow) {
  // Gives row 40 a picture that is not in the folder, which makes it the single finding expected
  // below.
  TQuery& q = dev->Data().adoMAIN;
  ASSERT_TRUE(q.Locate("seq_no", 40));
  q.Edit();
  q.SetField("text_exec", std::string("missing.bmp"));
  q.Post();
  // Moves the query off row 40. Otherwise the last check would hold even if activating the finding
  // did nothing.
  q.First();
  QAction* check = dev->Window().findChild<QAction*>("mnGameCheck");
  ASSERT_NE(check, nullptr);
  check->trigger();
  auto* dialog = dev->Window().findChild<TGameCheckDialog*>();
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->findChild<QTreeWidget*>("lvFindings");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(2), "40");
  // Emits the signal that a double click or Enter on the finding would raise, so the jump is
  // tested without depending on where the item is drawn.
  emit list->itemActivated(list->topLevelItem(0), 0);
  EXPECT_EQ(dev->CurrentRow(), 40);
  dialog->close();
}

TEST_F(WorkbenchTest, ExecRunsToTheStopLineAndContinueGoesOnWhileTheTreesFollow) {
  // The stop line is inclusive: with 50 set, row 50 still runs and the query is left on the next
  // row, 60.
  SetLine("edtStopSeq", "50");
  Click("btnExec");
  EXPECT_EQ(Find<QPushButton>("btnExec")->text(), "実行中");
  EXPECT_TRUE(Find<QPushButton>("btnSoundStart")->isHidden());
  ASSERT_TRUE(RunEnds());
  // Refreshed by hand before the controls are read, so the checks don't depend on when the window
  // next updates itself. The idle caption is now 実行, without the space it has at start-up.
  dev->Window().Workbench()->Refresh();
  EXPECT_EQ(Find<QPushButton>("btnExec")->text(), "実行");
  EXPECT_FALSE(Find<QPushButton>("btnSoundStart")->isHidden());
  EXPECT_EQ(dev->CurrentRow(), 60);
  EXPECT_EQ(Items(Find<QTreeWidget>("trvVisible")), (QStringList{"3: p.bmp"}));
  EXPECT_TRUE(Items(Find<QTreeWidget>("trvInVisible")).contains("12: p.bmp"));

  // Continue goes on from row 60 instead of the start line. By row 70 picture 12 has moved from
  // the hidden tree to the visible one, which shows that both trees follow the run.
  SetLine("edtStopSeq", "70");
  Click("btnContionue");
  EXPECT_EQ(Find<QPushButton>("btnExec")->text(), "実行中!");
  ASSERT_TRUE(RunEnds());
  dev->Window().Workbench()->Refresh();
  EXPECT_EQ(Items(Find<QTreeWidget>("trvVisible")), (QStringList{"3: p.bmp", "12: p.bmp"}));
  EXPECT_FALSE(Items(Find<QTreeWidget>("trvInVisible")).contains("12: p.bmp"));
  EXPECT_EQ(Find<QListWidget>("lvwImageFile")->count(), 2);
}

TEST_F(WorkbenchTest, StopHaltsATimerRun) {
  SetLine("edtStopSeq", "30000000");
  // The run's loop pumps the window's events itself, so the click comes from inside it, once
  // the run has gone some way into the rows that come due one by one.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [this, &watch] {
    if (dev->CurrentRow() >= 100) {
      watch.stop();
      Click("btnStop");
    }
  });
  watch.start(5);
  Click("btnExec");
  ASSERT_TRUE(RunEnds());
  EXPECT_EQ(dev->Form().limit_Seq, -1);
  EXPECT_EQ(Find<QPushButton>("btnExec")->text(), "実行");
  const int64_t halted = dev->CurrentRow();
  const uint32_t lastPass = dev->Form().Now_Tick;
  LetRunningTimersFire(dev->Form().d_time);
  EXPECT_EQ(dev->Form().Now_Tick, lastPass) << "a loop pass ran after the stop";
  EXPECT_EQ(dev->CurrentRow(), halted);
  EXPECT_NE(halted, -1); // halted inside the table, not at its end
}

TEST_F(WorkbenchTest, EnterAndArrowKeysInTheLines) {
  SetLine("edtStartSeq", "40");
  QLineEdit* start = Find<QLineEdit>("edtStartSeq");
  QLineEdit* stop = Find<QLineEdit>("edtStopSeq");
  QLineEdit* stem = Find<QLineEdit>("edtSaveBMP");
  // Qt gives a widget focus only in the active window, so without this the hasFocus checks would
  // fail.
  dev->Window().activateWindow();
  start->setFocus();
  QTest::keyClick(start, Qt::Key_Down);
  EXPECT_TRUE(stop->hasFocus());
  QTest::keyClick(stop, Qt::Key_Return); // jumps to the start line, not the stop line
  EXPECT_EQ(dev->CurrentRow(), 40);
  QTest::keyClick(stop, Qt::Key_Up);
  EXPECT_TRUE(start->hasFocus());
  stem->setFocus();
  QTest::keyClick(stem, Qt::Key_Up);
  EXPECT_TRUE(start->hasFocus());
  // Leaves row 40 again, so that the jump from the start line is seen by itself and not left over
  // from the one above.
  dev->Data().adoMAIN.First();
  QTest::keyClick(start, Qt::Key_Return);
  EXPECT_EQ(dev->CurrentRow(), 40);
  // The digit is added at the end of 40, giving 405: moving between the lines and pressing Return
  // have not selected the text.
  QTest::keyClicks(start, "5"); // other keys type as usual
  EXPECT_EQ(start->text(), "405");
}

TEST_F(WorkbenchTest, TheLabelPickerWidensOverTheStartLineAndJumpsToThePickedLabel) {
  // Closed, the picker is a 20 pixel button at x 120; open, it spans 200 pixels from x 3 and hides
  // the start line it covers.
  auto* picker = Find<TLabelPicker>("cmbStartSeq");
  QLineEdit* start = Find<QLineEdit>("edtStartSeq");
  EXPECT_EQ(picker->geometry().left(), 120);
  EXPECT_EQ(picker->width(), 20);
  picker->showPopup();
  EXPECT_EQ(picker->geometry().left(), 3);
  EXPECT_EQ(picker->width(), 200);
  EXPECT_TRUE(start->isHidden());
  ASSERT_EQ(picker->count(), 2);
  EXPECT_EQ(picker->itemText(1), "30");
  QAbstractItemView* list = picker->view();
  // The key press below needs an open list, and the popup may take a few passes of the event loop
  // to show.
  ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
  // Row 1 is the second label, whose text is 30. Picking it must fill the start line and also move
  // the query there.
  list->setCurrentIndex(list->model()->index(1, 0));
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_TRUE(WaitFor([start] { return !start->isHidden(); }));
  EXPECT_EQ(picker->width(), 20);
  EXPECT_EQ(start->text(), "30");
  EXPECT_EQ(dev->CurrentRow(), 30);
}

TEST_F(WorkbenchTest, ANumberBoxThatIsNoIntegerShowsTheMessageAndNothingStarts) {
  TMessageCatcher messages;
  SetLine("edtStopSeq", "3O");
  const uint32_t lastPass = dev->Form().Now_Tick;
  Click("btnExec");
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("3O"), std::string::npos);
  LetRunningTimersFire(50); // the run group's tick length
  EXPECT_EQ(dev->Form().Now_Tick, lastPass) << "a loop pass ran";
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount >= 0"), 0);
}

TEST_F(WorkbenchTest, TheGridButtonOpensTheGridOverTheWindowAndClosesItAgain) {
  auto* splitter = Find<QSplitter>("MainSplitter");
  QPushButton* grid = Find<QPushButton>("btnGridOpen");
  // Kept from before the grid opens, because the second click must bring back this exact height
  // and not some default. Index 1 is the splitter's lower part.
  const int normal = splitter->sizes()[1];
  EXPECT_GE(normal, 177);
  Click("btnGridOpen");
  EXPECT_EQ(grid->text(), "グリッドを閉じる");
  // All but the run group and the right page's tabs.
  const int tabs = Find<QTabWidget>("RightPage")->tabBar()->height();
  EXPECT_EQ(splitter->sizes()[1],
            splitter->height() - Find<QWidget>("grbScriptExec")->height() - tabs);
  Click("btnGridOpen");
  EXPECT_EQ(grid->text(), "グリッドを開く");
  EXPECT_EQ(splitter->sizes()[1], normal);
}

// Pressed with the mouse or from the keyboard, in the paced modes: the run stops at its first
// click wait and nothing that came with the press releases it.
TEST(WorkbenchExec, TheMouseAndTheKeyboardBothStopAtTheFirstClickWait) {
  for (int mode : {0, 1})
    for (bool mouse : {true, false}) {
      TGameFolder folder;
      folder.AddScriptRow({{"seq_no", 10}, {"command", 80}});
      folder.AddScriptRow({{"seq_no", 20}, {"command", 84}});
      TDevWindow dev(folder);
      dev.Find<QComboBox>("cmbExecMode")->setCurrentIndex(mode);
      auto* exec = dev.Find<QPushButton>("btnExec");
      if (mouse) {
        QTest::mouseClick(exec, Qt::LeftButton);
      } else {
        exec->setFocus();
        QTest::keyClick(exec, Qt::Key_Space);
      }
      ASSERT_TRUE(WaitFor([&] { return dev.Form().key_wait; })) << mode << mouse;
      // A stray click would release it within a few passes.
      EXPECT_FALSE(WaitFor([&] { return !dev.Form().key_wait; }, 300))
          << "mode " << mode << (mouse ? " mouse" : " keyboard");
      EXPECT_EQ(folder.QueryInt("SELECT TickCount FROM Script WHERE seq_no = 20"), -1);
    }
}

TEST_F(WorkbenchTest, TheGameScreenShowsWholeBelowTheEditorsStrip) {
  auto* screen = dev->Window().findChild<TGameScreen*>();
  auto* strip = Find<QWidget>("EditorBars");
  ASSERT_TRUE(WaitFor([&] {
    return screen->visibleRegion().boundingRect().size() == QSize(640, 480);
  })) << "the panels below cover part of the screen";
  EXPECT_LE(strip->mapTo(&dev->Window(), QPoint(0, strip->height())).y(),
            screen->mapTo(&dev->Window(), QPoint(0, 0)).y());
  dev->Form().MN_FullScreenClick();
  EXPECT_TRUE(strip->isHidden());
  dev->Form().MN_FullScreenClick();
  EXPECT_FALSE(strip->isHidden());
}

TEST_F(WorkbenchTest, FullScreenHidesThePanelsAndLeavingItBringsThemBack) {
  auto* screen = dev->Window().findChild<TGameScreen*>();
  // The same call enters and leaves full screen, so it is made twice and the panels are checked
  // after each.
  dev->Form().MN_FullScreenClick();
  for (const char* panel : {"LeftPanel", "RightPanel", "BottomPanel"})
    EXPECT_TRUE(Find<QWidget>(panel)->isHidden()) << panel;
  EXPECT_EQ(dev->Form().Window_Left, 0);
  dev->Form().MN_FullScreenClick();
  for (const char* panel : {"LeftPanel", "RightPanel", "BottomPanel"})
    EXPECT_FALSE(Find<QWidget>(panel)->isHidden()) << panel;
  EXPECT_EQ(dev->Form().Window_Left, 240);
  // The core's Window_Left is right at once, but the widgets are only moved when Qt lays the
  // window out again, so the screen's position is waited for.
  ASSERT_TRUE(WaitFor([&] { return screen->mapTo(&dev->Window(), QPoint(0, 0)).x() == 240; }));
  EXPECT_EQ(screen->size(), QSize(640, 480));
}

TEST_F(WorkbenchTest, ReloadShowsTheMainGridTabAndARefusedNameSaysWhy) {
  auto* page = Find<QTabWidget>("BottomPage");
  // Starts on another tab, since index 0 after the reload would otherwise prove nothing.
  page->setCurrentIndex(2);
  Click("btnReloadMainScript");
  EXPECT_EQ(page->currentIndex(), 0);
  TMessageCatcher messages;
  Find<QComboBox>("cmbTable")->setEditText("no table");
  // The tab is set away from the grid once more. A refused name must leave it at 2 and keep the
  // table already loaded, with a single message.
  page->setCurrentIndex(2);
  Click("btnReloadMainScript");
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(page->currentIndex(), 2);
  EXPECT_EQ(dev->Form().table_name, "script");
}

TEST_F(WorkbenchTest, TheRunGroupAndTheWindowComeBackForTheSameGameFolder) {
  SetLine("edtStopSeq", "1200");
  Find<QComboBox>("edtDTime")->setEditText("32");
  Find<QComboBox>("cmbExecMode")->setCurrentIndex(2);
  dev->Window().resize(1300, 800);
  auto* splitter = Find<QSplitter>("MainSplitter");
  const int strip = Find<QWidget>("EditorBars")->sizeHint().height();
  // The resize rule runs after the splitter's own resize and sets the bottom page's height;
  // the editors' strip above the game screen is not the panels' room.
  ASSERT_TRUE(WaitFor([splitter, strip] {
    return splitter->height() > 700 &&
           splitter->sizes()[1] == FormResizeBottomHeight(splitter->height() - strip);
  }));
  splitter->setSizes({splitter->height() - 300, 300 - splitter->handleWidth()});
  const QList<int> sizes = splitter->sizes();
  dev.reset(); // closing remembers
  folder.AddRow("script_b", Plain(5));
  dev = std::make_unique<TDevWindow>(folder);
  EXPECT_EQ(Find<QLineEdit>("edtStopSeq")->text(), "1200");
  EXPECT_EQ(Find<QComboBox>("edtDTime")->currentText(), "32");
  EXPECT_EQ(Find<QComboBox>("cmbExecMode")->currentIndex(), 2);
  EXPECT_EQ(dev->Form().RunPanel.cmbExecMode, 2);
  EXPECT_EQ(dev->Window().size(), QSize(1300, 800));
  ASSERT_TRUE(
      WaitFor([this, &sizes] { return Find<QSplitter>("MainSplitter")->sizes() == sizes; }));
}

// A stop line or tick an earlier session left behind would end or pace the next run unseen: the
// fields say where their values came from, and one button puts the start-up values back.
TEST_F(WorkbenchTest, RememberedStopLineAndTickAreMarkedAndTheStartUpValuesComeBack) {
  auto marked = [this](const char* name) {
    QWidget* w = Find<QWidget>(name);
    return w->property("remembered").toBool() && w->toolTip() == QStringLiteral("前回の値");
  };
  auto* defaults = Find<QPushButton>("btnRunDefaults");
  EXPECT_FALSE(marked("edtStopSeq") || marked("edtDTime"));
  EXPECT_FALSE(defaults->isEnabled());

  SetLine("edtStopSeq", "1060");
  dev.reset();
  dev = std::make_unique<TDevWindow>(folder);
  defaults = Find<QPushButton>("btnRunDefaults");
  EXPECT_EQ(Find<QLineEdit>("edtStopSeq")->text(), "1060");
  EXPECT_TRUE(marked("edtStopSeq"));
  EXPECT_FALSE(marked("edtDTime")) << "the tick came back as it starts";
  EXPECT_TRUE(defaults->isEnabled());

  // A value the writer types now is the writer's own.
  SetLine("edtStopSeq", "1070");
  EXPECT_FALSE(marked("edtStopSeq"));
  EXPECT_NE(Find<QLineEdit>("edtStopSeq")->toolTip(), QStringLiteral("前回の値"));

  Find<QComboBox>("edtDTime")->setEditText("32");
  dev.reset();
  dev = std::make_unique<TDevWindow>(folder);
  EXPECT_TRUE(marked("edtStopSeq") && marked("edtDTime"));
  QTest::mouseClick(Find<QPushButton>("btnRunDefaults"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>("edtStopSeq")->text(), "30000000");
  EXPECT_EQ(Find<QComboBox>("edtDTime")->currentText(), "50");
  EXPECT_EQ(dev->Form().RunPanel.edtStopSeq, "30000000");
  EXPECT_EQ(dev->Form().RunPanel.edtDTime, "50");
  EXPECT_FALSE(marked("edtStopSeq") || marked("edtDTime"));
  EXPECT_FALSE(Find<QPushButton>("btnRunDefaults")->isEnabled());
}

// The destination starts empty, so 新規 names no table the writer did not type; the source list
// is the game file's tables, read with the run stopped.
TEST_F(WorkbenchTest, TheDestinationStartsEmptyAndTheSourceListStopsTheRunFirst) {
  EXPECT_EQ(Find<QLineEdit>("edtDstScript")->text(), "");
  {
    TMessageCatcher boxes;
    QTest::mouseClick(Find<QPushButton>("btmNewTable"), Qt::LeftButton);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].find("already exists"), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(boxes.icons[0], QMessageBox::Warning);
  }
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 5);

  folder.AddRow("chapter2", Plain(5));
  Click("btnExec");
  ASSERT_TRUE(dev->Form().RunPanel.btnExecRed);
  auto* source = Find<QComboBox>("cmbSrcScript");
  source->showPopup();
  EXPECT_FALSE(dev->Form().RunPanel.btnExecRed) << "the run stops before the tables are read";
  QStringList items;
  for (int i = 0; i < source->count(); ++i)
    items << source->itemText(i);
  EXPECT_EQ(items, (QStringList{"Script", "chapter2"}));
  EXPECT_EQ(source->currentText(), "script");
  source->hidePopup();
}

TEST_F(WorkbenchTest, ARememberedTableThatStillExistsIsReloaded) {
  folder.AddRow("script_b", Plain(5));
  // Only the text is changed and reload is never clicked, so it is the name in the box that
  // closing remembers.
  Find<QComboBox>("cmbTable")->setEditText("script_b");
  dev.reset();
  dev = std::make_unique<TDevWindow>(folder);
  EXPECT_EQ(dev->Form().table_name, "script_b");
  EXPECT_EQ(dev->CurrentRow(), 5);
  // Dropped while the window is still open, so closing stores a name whose table is gone by the
  // next start.
  folder.Exec("DROP TABLE script_b");
  dev.reset();
  dev = std::make_unique<TDevWindow>(folder);
  EXPECT_EQ(dev->Form().table_name, "Script"); // gone: the start-up table, without an error
  // Row 10 is the first row of the start-up table, where script_b had row 5, so the query really
  // changed tables.
  EXPECT_EQ(dev->CurrentRow(), 10);
}

// The grids' undo, redo and search are in the Edit menu with their keys, and the keys work from
// anywhere in the window on the grid the bottom page shows.
TEST_F(WorkbenchTest, TheEditMenuCarriesTheGridsUndoRedoAndSearchWithTheirKeys) {
  auto* edit = Find<QMenu>("MI_Edit");
  QStringList entries;
  for (QAction* a : edit->actions())
    if (!a->isSeparator())
      entries << a->text() + " " + a->shortcut().toString();
  EXPECT_EQ(entries,
            (QStringList{"元に戻す Ctrl+Z", "やり直し Ctrl+Y", "検索 Ctrl+F", "次を検索 F3"}));

  TMessageCatcher boxes; // a search that finds nothing would wait for its box
  dev->Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dev->Window()));
  auto* screen = dev->Window().findChild<TGameScreen*>();
  screen->setFocus();
  QTest::keyClick(screen, Qt::Key_F, Qt::ControlModifier);
  auto* grid = Find<QWidget>("grdMAINPanel");
  auto* find = grid->findChild<QLineEdit*>("edtFind");
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->isVisible());
  EXPECT_TRUE(find->hasFocus());
  find->setText(QStringLiteral("なかほど"));
  screen->setFocus();
  QTest::keyClick(screen, Qt::Key_F3);
  EXPECT_EQ(dev->CurrentRow(), 30);

  // A row inserted in the grid is taken back by the menu's key, from the grid itself too.
  const int64_t rows = folder.QueryInt("SELECT count(*) FROM Script");
  QTest::mouseClick(Find<QWidget>("DBNavigator1")->findChild<QAbstractButton*>("nbInsert"),
                    Qt::LeftButton);
  ASSERT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), rows + 1);
  auto* view = grid->findChild<QTableView*>();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), rows);
  QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), rows + 1);
  EXPECT_TRUE(boxes.texts.empty());
}

} // namespace
