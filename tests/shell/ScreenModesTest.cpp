/*
 * Drives the form through full-screen switches and mouse moves, and checks the result on the host:
 * the timer shows whether the script runs, the sub-form whether the menu window is up. Entering
 * full screen pauses a running script, and moving the mouse below the top strip resumes it. A run
 * that was not going before the switch must not be started by it.
 */
#include <gtest/gtest.h>

#include "GameFolder.h"

TEST(ScreenModes, FullScreenPausesUntilTheMouseLeavesTheTopStrip) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 80}});
  folder.AddScriptRow({{"seq_no", 2}, {"command", 84}});
  TGame game(folder, true);
  // A non-zero left offset makes the switch visible: Window_Left must drop to 0 in full screen and
  // come back to 240 afterwards.
  game.form->LeftPanelWidth = 240;
  game.form->Window_Left = 240;
  game.form->btnExecClick();
  game.RunTimer(3);
  const int presented = game.host.framesPresented;

  game.form->MN_FullScreenClick();
  EXPECT_TRUE(game.form->bFullScreen);
  EXPECT_TRUE(game.host.fullScreen);
  EXPECT_EQ(game.form->Window_Left, 0);
  EXPECT_FALSE(game.host.timerEnabled);                // paused
  EXPECT_EQ(game.host.framesPresented, presented + 1); // the last frame shown again

  game.form->FormMouseMove(300, 34); // the top strip: the menu window, still paused
  EXPECT_TRUE(game.host.subForm);
  EXPECT_FALSE(game.host.timerEnabled);
  // The strip covers y up to 34, so 35 is the first position that closes the menu window and
  // resumes the timer.
  game.form->FormMouseMove(300, 35);
  EXPECT_FALSE(game.host.subForm);
  EXPECT_TRUE(game.host.timerEnabled);

  game.form->FormMouseMove(300, 10);
  game.form->MN_FullScreenClick(); // back to the window, from the menu window
  EXPECT_FALSE(game.form->bFullScreen);
  EXPECT_FALSE(game.host.fullScreen);
  EXPECT_FALSE(game.host.subForm);
  EXPECT_EQ(game.form->Window_Left, 240);
  EXPECT_TRUE(game.host.timerEnabled);
  game.form->FormMouseMove(300, 10); // in a window the strip means nothing
  EXPECT_FALSE(game.host.subForm);
}

TEST(ScreenModes, ClosingInFullScreenRestoresTheWindow) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  TGame game(folder);
  game.RunTimer();
  game.form->MN_FullScreenClick();
  game.form->FormMouseMove(5, 5);
  game.form->FormClose();
  EXPECT_FALSE(game.host.fullScreen);
  EXPECT_FALSE(game.host.subForm);
}

TEST(ScreenModes, AStoppedOrNeverStartedRunStaysStopped) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  TGame game(folder, true); // development mode: nothing runs until Exec
  // The first pass enters full screen and the second leaves it, so neither direction may start the
  // timer.
  for (int i = 0; i < 2; ++i) {
    game.form->MN_FullScreenClick();
    game.form->FormMouseMove(300, 200);
    EXPECT_FALSE(game.host.timerEnabled) << i;
  }
  EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 1"), -1);
}
