// The story's end on the real window: the screen says it is over and offers the title or the
// way out, by keys or the mouse, instead of a screen where clicks do nothing.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "WindowGame.h"
#include "ui/player/EndScreen.h"

namespace {
struct EndOfStory : ::testing::Test {
  TWindowGame game; // rows 1 and 3 wait for a click; the script ends after row 3
  void SetUp() override {
    game.Start();
    game.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
    ASSERT_TRUE(ToTheEnd());
  }
  TMainForm& F() { return *game.form; }
  bool Waiting() {
    return QTest::qWaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }, 3000);
  }
  bool ToTheEnd() {
    for (int i = 0; i < 2; ++i) {
      if (!Waiting() || game.window->EndScreen())
        return false; // the end came before the story did
      QTest::mouseClick(game.Screen(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    return QTest::qWaitFor([&] { return game.window->EndScreen() != nullptr; }, 3000);
  }
  TEndScreen* End() { return game.window->EndScreen(); }
};
} // namespace

// The last row waits for a click: the story ends there, but its last page stays until the
// player has read it.
TEST_F(EndOfStory, ItSaysSoAndTheKeysTakeTheTitleWhichPlaysTheStoryAgain) {
  ASSERT_TRUE(End()->isVisible());
  EXPECT_TRUE(F().bRunEnded);
  EXPECT_EQ(End()->geometry(), QRect(0, 0, 640, 480)); // over the whole game screen
  EXPECT_EQ(QApplication::focusWidget(), End()->TitleButton());
  EXPECT_EQ(End()->TitleButton()->text(), QStringLiteral("タイトルへ"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), End()->ExitButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  ASSERT_EQ(QApplication::focusWidget(), End()->TitleButton());
  F().Flag[1] = 0;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(Waiting()); // the first row's wait, from the start
  EXPECT_EQ(game.data->adoMAIN.AsInteger("seq_no"), 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !End(); }, 1000));
  EXPECT_FALSE(F().bRunEnded);
  // The keys are the game's again, and the story can end once more.
  EXPECT_TRUE(ToTheEnd());
  EXPECT_EQ(F().Flag[1], 1);
}

TEST_F(EndOfStory, ClicksOnTheScreenDoNothingTheExitClosesTheGame) {
  QTest::mouseClick(game.Screen(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(End() && End()->isVisible());
  QTest::mouseClick(End()->ExitButton(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !game.window->isVisible(); }, 3000));
}
