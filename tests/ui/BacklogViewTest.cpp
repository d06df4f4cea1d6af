// The backlog over the real window: F5, the entry and the wheel open it with the pages the game
// showed; the wheel and keys scroll it; Esc, a right click and the wheel down past the end close
// it; a load or a restart starts it anew.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "WindowGame.h"
#include "database/ScriptRow.h"
#include "ui/player/BacklogView.h"

namespace {
TScriptRow Row(int seq, int command, const std::string& text = {}, int colour = 0, int c3 = 0) {
  TScriptRow r;
  r.seq_no = seq;
  r.command = command;
  r.ID1 = 1;
  r.text_file = text;
  r.c4 = colour;
  r.c5 = 16;
  r.c3 = c3;
  return r;
}

void Wheel(QWidget* w, int delta) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

struct BacklogWindow : ::testing::Test {
  TWindowGame game;
  void SetUp() override {
    TPlayerSettings s;
    s.CBox_NoRestartConfirm = 1; // the restart below goes ahead without a question
    game.Start(s);
    // What the interpreter reports as it runs a page, a question and its choices.
    for (const TScriptRow& r :
         {Row(10, 22, "【アカリ】", 12495615), Row(20, 22, "「蛍だ……！」"), Row(30, 29),
          Row(40, 22, "どうする？"), Row(50, 23, "光を追う", 0, 300),
          Row(60, 23, "引き返す", 0, 350), Row(350, 84)})
      game.form->TraceRow(r);
  }
  // The open view; a closed one may linger hidden until it is deleted.
  TBacklogView* View() {
    for (TBacklogView* v : game.window->findChildren<TBacklogView*>())
      if (v->isVisible())
        return v;
    return nullptr;
  }
  bool Closed() {
    return QTest::qWaitFor([&] { return !View(); }, 1000);
  }
};
} // namespace

TEST_F(BacklogWindow, ItShowsThePagesInTheirColoursWithTheChoiceTakenMarked) {
  game.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
  QAction* entry = game.window->findChild<QAction*>("MI_History");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->isVisible());
  QTest::keyClick(game.window.get(), Qt::Key_F5);
  ASSERT_TRUE(View());
  const auto& items = View()->Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, QStringLiteral("【アカリ】"));
  EXPECT_EQ(items[0].colour, QColor(255, 170, 190));
  EXPECT_EQ(items[0].pixelSize, 21);
  EXPECT_TRUE(items[3].choice);
  EXPECT_FALSE(items[3].taken);
  EXPECT_TRUE(items[4].taken);
  EXPECT_LT(items[1].rect.bottom(), items[2].rect.top()); // pages one under the other
  EXPECT_EQ(View()->geometry(), QRect(0, 0, 640, 480));
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_TRUE(Closed());
}

TEST_F(BacklogWindow, TheWheelOpensScrollsAndClosesItAndARightClickCloses) {
  for (int i = 0; i < 40; ++i) // enough lines to scroll
    game.form->TraceRow(Row(1000 + i, 22, "行 " + std::to_string(i)));
  Wheel(game.window.get(), 120); // wheel up: the settings' default is the backlog
  ASSERT_TRUE(View());
  EXPECT_GT(View()->MaxScrollUp(), 0);
  EXPECT_EQ(View()->ScrollUp(), 0);
  Wheel(View(), 240);
  EXPECT_EQ(View()->ScrollUp(), 80);
  QTest::keyClick(View(), Qt::Key_Home);
  EXPECT_EQ(View()->ScrollUp(), View()->MaxScrollUp());
  QTest::keyClick(View(), Qt::Key_End);
  EXPECT_EQ(View()->ScrollUp(), 0);
  Wheel(View(), -120); // down past the end
  EXPECT_TRUE(Closed());

  game.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
  QTest::keyClick(game.window.get(), Qt::Key_F5);
  ASSERT_TRUE(View());
  QTest::mouseClick(View(), Qt::RightButton);
  EXPECT_TRUE(Closed());
}

TEST_F(BacklogWindow, ARestartStartsItAnew) {
  game.window->findChild<QAction*>("MN_SkipToStart")->trigger();
  game.window->findChild<QAction*>("MI_History")->trigger();
  ASSERT_TRUE(View());
  EXPECT_TRUE(View()->Items().empty());
}
