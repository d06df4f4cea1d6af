// The player's pages on the real window: Page Up steps back, a click or Page Down forward again,
// F7 comes back to the page of F6, and the backlog returns to one of its pages.

#include <gtest/gtest.h>

#include <QTest>

#include "WindowGame.h"
#include "ui/player/BacklogView.h"

namespace {
// Rows 1, 3 and 5 wait; flag 1 counts the waits passed.
struct RollbackWindow : ::testing::Test {
  TWindowGame game;
  void SetUp() override {
    game.folder.AddScriptRow(
        {{"seq_no", 4}, {"command", 86}, {"command_mode", 1}, {"c1", 1}, {"c2", 1}});
    game.folder.AddScriptRow({{"seq_no", 5}, {"command", 80}});
    game.folder.AddScriptRow({{"seq_no", 6}, {"command", 80}});
    TPlayerSettings s;
    s.CBox_NoLoadConfirm = 1;
    game.Start(s);
    game.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
    ASSERT_TRUE(WaitingAfter(1));
  }
  TMainForm& F() { return *game.form; }
  // The run waits for a click after row `seq` (the next row is current).
  bool WaitingAfter(int seq) {
    return QTest::qWaitFor(
        [&] {
          return F().key_wait && !F().SystemRun.bRunning &&
                 game.data->adoMAIN.AsInteger("seq_no") == seq + 1;
        },
        3000);
  }
  void Click() { QTest::mouseClick(game.Screen(), Qt::LeftButton, {}, QPoint(100, 100)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(game.window.get(), key, modifiers);
  }
};
} // namespace

TEST_F(RollbackWindow, PageUpStepsBackAndAClickOrPageDownGoesForward) {
  Click();
  ASSERT_TRUE(WaitingAfter(3));
  Click();
  ASSERT_TRUE(WaitingAfter(5));
  EXPECT_EQ(F().Flag[1], 2);
  Key(Qt::Key_PageUp);
  ASSERT_TRUE(WaitingAfter(3));
  EXPECT_EQ(F().Flag[1], 1);
  Click(); // forward again, to the page left
  ASSERT_TRUE(WaitingAfter(5));
  EXPECT_EQ(F().Flag[1], 2);
  EXPECT_FALSE(game.window->History()->SteppedBack());
  Key(Qt::Key_PageUp);
  Key(Qt::Key_Up, Qt::KeypadModifier);
  ASSERT_TRUE(WaitingAfter(1));
  EXPECT_EQ(F().Flag[1], 0);
  Key(Qt::Key_PageUp); // the first page: nothing before it
  EXPECT_FALSE(game.window->History()->CanStepBack());
  Key(Qt::Key_PageDown);
  ASSERT_TRUE(WaitingAfter(3));
  Click();
  ASSERT_TRUE(WaitingAfter(5)); // back at the page left, where a click goes on again
  EXPECT_FALSE(game.window->History()->SteppedBack());
}

TEST_F(RollbackWindow, F7ComesBackToThePageOfF6) {
  Click();
  ASSERT_TRUE(WaitingAfter(3));
  Key(Qt::Key_F6);
  Click();
  ASSERT_TRUE(WaitingAfter(5));
  Key(Qt::Key_F7);
  ASSERT_TRUE(WaitingAfter(3));
  EXPECT_EQ(F().Flag[1], 1);
}

// Each page of the backlog the player can go back to says so; choosing it shows that page.
TEST_F(RollbackWindow, TheBacklogReturnsToOneOfItsPages) {
  TScriptRow text;
  text.command = 22;
  text.ID1 = 1;
  text.text_file = "一ページ目";
  F().TraceRow(text); // a line on the first page, as a text row would add it
  Click();
  ASSERT_TRUE(WaitingAfter(3));
  text.text_file = "二ページ目";
  F().TraceRow(text);
  Click();
  ASSERT_TRUE(WaitingAfter(5));
  Key(Qt::Key_F5);
  auto* view = game.window->findChild<TBacklogView*>();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->Returns().size(), 1u) << "one page, both lines";
  ASSERT_EQ(view->Items().size(), 2u);
  EXPECT_EQ(view->Returns()[0].page, 1u) << "the line showed on the second page";
  QTest::mouseClick(view, Qt::LeftButton, {}, view->Shown(view->Returns()[0].rect).center());
  ASSERT_TRUE(WaitingAfter(3));
  EXPECT_EQ(F().Flag[1], 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }, 1000));
}
