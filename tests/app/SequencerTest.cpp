/*
 * Runs small scripts through the sequencer and checks which rows ran, when, and how the run ended.
 * Rows go into a TGameFolder before a TGame opens it; then either timer ticks drive the run, or
 * loop mode carries it inside SequenceStart. Results are read from the form's fields, the host's
 * clock, passes and messages, and the TickCount column, where -1 marks a row that has not run and
 * 0 or more one that has. Settings in RunPanel are made before the run is started, by Restart or
 * btnExecClick.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "GameFolder.h"
#include "graphics/Bmp.h"

namespace {
// execTime is on the scale of Total_Time and the host's clock; 0 makes the row due at once.
TRowSpec Row(int64_t seq, int64_t command, int64_t execTime = 0) {
  return {{"seq_no", seq}, {"command", command}, {"ExecTime", execTime}};
}

// Records in which loop pass each row ran.
std::map<int32_t, int> TracePasses(TGame& game) {
  // The map is shared with the callback because TraceRow stays set on the form after this function
  // returns; a reference to a local map would dangle if another row ran. A row that runs twice
  // keeps its later pass.
  auto passes = std::make_shared<std::map<int32_t, int>>();
  game.form->TraceRow = [passes, &game](const TScriptRow& r) {
    (*passes)[r.seq_no] = game.host.passes;
  };
  game.RunTimer();
  return *passes;
}

// Starts a fresh run from the first row, as a restart does.
void Restart(TGame& game, int mode = 0) {
  // The cursor must stand on the first row before SequenceStart. With mode 0 the run then waits
  // for timer ticks; with mode 2 the call itself runs the script and returns when the run is over.
  game.form->Win_img_default();
  game.data->adoMAIN.First();
  game.form->SequenceStart(mode);
}
} // namespace

TEST(Sequencer, PlayerModeStartsOnTheFirstTimerTick) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84));
  TGame game(folder);
  EXPECT_TRUE(game.host.timerEnabled);
  EXPECT_EQ(game.host.timerInterval, 50);
  game.RunTimer();
  EXPECT_GE(folder.QueryInt("select TickCount from Script where seq_no = 1"), 0);
  EXPECT_TRUE(game.form->bRunEnded);
  EXPECT_FALSE(game.host.timerEnabled);
}

TEST(Sequencer, ExecTimeIsReachedInTheTenthDuePass) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84, 0));
  folder.AddScriptRow(Row(2, 84, 500));
  TGame game(folder);
  const auto passes = TracePasses(game);
  ASSERT_EQ(passes.size(), 2u);
  // At the default interval of 50, a row due at 500 comes 500 / 50 = 10 passes after the row due
  // at 0.
  EXPECT_EQ(passes.at(2) - passes.at(1), 10);
}

TEST(Sequencer, AQuietScreenStillWaitsRealTimeForExecTime) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84, 0));
  folder.AddScriptRow(Row(2, 84, 500));
  TGame game(folder);
  game.host.clockMovesPerPass = false; // time passes only while the loop waits for it
  // Indexed by seq_no, so element 0 stays unused.
  uint32_t ranAt[3] = {};
  game.form->TraceRow = [&](const TScriptRow& r) { ranAt[r.seq_no] = game.host.clock; };
  game.RunTimer();
  EXPECT_GE(ranAt[2] - ranAt[1], 500u);
  // The upper bound leaves two ticks of 50 for the wait to overshoot.
  EXPECT_LE(ranAt[2] - ranAt[1], 600u);
}

TEST(Sequencer, EveryTimerTickOfAClickWaitAdvancesTheClockByATick) {
  // A timer that fires at exact multiples of d_time, as the Qt timer does.
  for (int32_t d_time : {50, 16}) {
    TGameFolder folder;
    folder.AddScriptRow(Row(1, 80, 0));
    folder.AddScriptRow(Row(2, 84, 1900));
    TGame game(folder);
    // The typed interval takes effect with the Restart that follows.
    game.form->RunPanel.edtDTime = std::to_string(d_time);
    Restart(game);
    game.host.clockMovesPerPass = false;
    const uint32_t start = game.host.clock;
    // Both intervals divide 2000 exactly: 40 ticks of 50 or 125 ticks of 16. The run thus passes
    // 1900, when row 2 is due, while the click is still awaited.
    const int ticks = 2000 / d_time;
    for (int k = 1; k <= ticks; ++k) {
      // The handler may wait on the clock itself. If it waited past the next tick's time, setting
      // the clock below would turn it back.
      ASSERT_LE(game.host.clock, start + uint32_t(k * d_time)); // waits stay inside a tick
      game.host.clock = start + uint32_t(k * d_time);
      game.form->Timer1Timer();
    }
    EXPECT_TRUE(game.form->key_wait);
    // The run's time goes on during the click wait, one interval for each tick, with nothing lost
    // to rounding.
    EXPECT_EQ(game.form->Total_Time, ticks * d_time) << "d_time " << d_time;
    // The click comes late: the row due at 1900 runs in the very next tick.
    game.Click();
    game.host.clock = start + uint32_t((ticks + 1) * d_time);
    game.form->Timer1Timer();
    EXPECT_GE(folder.QueryInt("select TickCount from Script where seq_no = 2"), 0);
  }
}

TEST(Sequencer, StopLineEndsTheRunAndExchangesTheSurfaces) {
  TGameFolder folder;
  for (int seq : {10, 20, 30})
    folder.AddScriptRow(Row(seq, 84));
  TGame game(folder);
  // The stop line is inclusive: rows 10 and 20 run, which makes the count 2, and row 30 keeps its
  // -1. At the end limit_Seq is back at -1, so the limit does not carry over.
  game.form->RunPanel.edtStopSeq = "20";
  Restart(game);
  game.RunTimer();
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount >= 0"), 2);
  EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 30"), -1);
  EXPECT_EQ(game.form->Scene.WorkImage_ID, 1);
  EXPECT_EQ(game.form->Scene.PastImage_ID, 0);
  EXPECT_EQ(game.form->limit_Seq, -1);
  EXPECT_TRUE(game.form->bRunEnded);
}

TEST(Sequencer, ClickWaitHoldsInTimerModeButNotInLoopMode) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 80));
  folder.AddScriptRow(Row(2, 84));
  {
    TGame game(folder);
    // A bounded run, because the script cannot end before the click.
    game.RunTimer(20);
    EXPECT_TRUE(game.form->key_wait);
    EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 2"), -1);
    game.Click();
    game.RunTimer();
    EXPECT_GE(folder.QueryInt("select TickCount from Script where seq_no = 2"), 0);
  }
  // Clears the marks of the first game, so the count of 2 below can only come from the loop-mode
  // run.
  folder.Exec("update Script set TickCount = -1");
  TGame game(folder);
  // The timer that the new game started is switched off, leaving Restart alone to run the script;
  // no click is given.
  game.host.SetTimer(false, 0);
  Restart(game, 2);
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount >= 0"), 2);
  EXPECT_EQ(game.form->SystemRun.iLoopMode, 2);
}

TEST(Sequencer, ReadTextFastForwardStopsAtTheFirstUnreadRow) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 80));
  // Row 1's click wait is followed by a row already read, row 3's by one never run. The run passes
  // the first wait without a click and holds at the second, with the cursor already on row 4.
  folder.AddScriptRow({{"seq_no", 2}, {"command", 84}, {"TickCount", 5}});
  folder.AddScriptRow(Row(3, 80));
  folder.AddScriptRow(Row(4, 84)); // never run
  TGame game(folder);
  game.form->MN_ReadSkipClick();
  game.RunTimer(30);
  EXPECT_TRUE(game.form->key_wait);
  EXPECT_EQ(game.data->adoMAIN.AsInteger("seq_no"), 4);
  EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 4"), -1);
  game.form->mn_SkipToStartClick(); // any restart turns fast-forward off
  EXPECT_FALSE(game.form->SystemRun.bKidokuFFW);
}

TEST(Sequencer, FramesGoToNumberedFilesInsteadOfTheWindow) {
  TGameFolder folder;
  std::filesystem::create_directory(folder.Path() / "Movie");
  folder.AddRedFadeIn(2, 4);
  TGame game(folder, true);
  game.form->SystemRun.bSaveBitmap = true;
  game.form->RunPanel.edtSaveBMP = "take";
  game.form->btnExecClick();
  game.RunTimer();
  // The message is streamed only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(game.host.messages.empty()) << game.host.messages.front();
  EXPECT_EQ(game.host.framesPresented, 0);
  int files = 0;
  // The name has room for one digit after the four zeros, so the count covers frames 0 to 9 and
  // ends at the first gap.
  while (
      std::filesystem::exists(folder.Path() / ("Movie/take_0000" + std::to_string(files) + ".bmp")))
    ++files;
  EXPECT_GE(files, 5); // the start frame and the fade's frames
  const auto name = [&](int i) {
    return (folder.Path() / ("Movie/take_0000" + std::to_string(i) + ".bmp")).string();
  };
  EXPECT_EQ(ReadBmpFile(name(files - 1)).Pixel(0, 0), TColor{0x0000FF}); // faded in: plain
  EXPECT_NE(ReadBmpFile(name(1)).Pixel(0, 0), TColor{0x0000FF});         // still fading
}

TEST(Sequencer, AMissingMovieFolderStopsTheRunWithTheLoopMessage) {
  // The folder gets no Movie directory, so writing the first frame fails before row 1 has run. The
  // loop reports that once, names row 1 as the row it stood before, and stops the timer.
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84));
  TGame game(folder);
  game.form->SystemRun.bSaveBitmap = true;
  game.RunTimer();
  ASSERT_EQ(game.host.messages.size(), 1u);
  EXPECT_EQ(game.host.messages[0], "実行ループ  seq_no : 1の直前でErrorを生じています");
  EXPECT_FALSE(game.host.timerEnabled);
}

TEST(Sequencer, AJumpOntoTheLabelAboveDoesNotHangThePump) {
  TGameFolder folder;
  folder.AddScriptRow(Row(10, 83));
  // The jump's target is row 10, right above, and neither row has a time to wait for, so the
  // script by itself would go round without end.
  folder.AddScriptRow({{"seq_no", 20}, {"command", 82}, {"c3", 10}});
  TGame game(folder);
  // The player stops the endless loop from a menu: the pump must keep running to deliver it.
  std::function<void()> stopLater = [&] {
    // Puts itself back in the queue until the third pass. It captures itself by reference, so it
    // must outlive the RunTimer call below.
    if (game.host.passes >= 3)
      game.form->SequenceStop();
    else
      game.host.AtNextPump(stopLater);
  };
  game.host.AtNextPump(stopLater);
  game.RunTimer(5);
  EXPECT_GE(game.host.passes, 3);
  EXPECT_FALSE(game.form->SystemRun.bRunning);
  EXPECT_GT(game.form->Total_Time, 0);
}

TEST(Sequencer, ATableThatSwitchesToItselfRestartsOncePerPass) {
  // Every switch resets the screen; a pass of such rows without end would keep the player from
  // the message pump for minutes.
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84));
  folder.AddScriptRow({{"seq_no", 2}, {"command", 91}, {"text_exec", std::string("Script")}});
  TGame game(folder);
  int rows = 0;
  game.form->TraceRow = [&rows](const TScriptRow&) { ++rows; };
  for (int tick = 1; tick <= 3; ++tick) {
    game.form->Timer1Timer();
    // One pass may run row 1 and the switch in row 2 and must then return, which gives at most 2,
    // 4 and 6 rows after ticks 1, 2 and 3.
    EXPECT_LE(rows, 2 * tick);
  }
  EXPECT_TRUE(game.host.timerEnabled); // still running: each switch starts the table again
}

TEST(Sequencer, InLoopModeATableThatSwitchesToItselfGoesOnWithoutNestingTheLoop) {
  // Loop mode has no timer to come back on: the loop on the stack must carry the new run, or
  // each switch nests one more loop until the stack runs out.
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84));
  folder.AddScriptRow({{"seq_no", 2}, {"command", 91}, {"text_exec", std::string("Script")}});
  TGame game(folder);
  // Ends the timer run the new game began, so only the loop started by Restart is at work.
  game.form->SequenceStop();
  game.form->RunPanel.cmbExecMode = 2;
  int switches = 0;
  game.form->TraceRow = [&](const TScriptRow& r) {
    // Only switch rows are counted, and the equality queues the stop just once. Further switches
    // may happen before the pump delivers it, hence the "at least 3000" below.
    if (r.command == 91 && ++switches == 3000)
      game.host.AtNextPump([&] { game.form->SequenceStop(); });
  };
  Restart(game, 2);
  EXPECT_GE(switches, 3000);
  EXPECT_FALSE(game.form->SystemRun.bRunning);
}

TEST(Sequencer, ReadMarksSurviveARestartAndAKilledRunLeavesASoundFile) {
  TGameFolder folder;
  // One recursive statement fills 20000 rows, enough to leave the child far from both ends of the
  // table when it is killed at row 15000.
  folder.Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 20000) "
              "INSERT INTO Script (seq_no, command) SELECT v, 84 FROM n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its game after the fork, because an SQLite connection must not be carried
    // across one.
    TGame game(folder);
    game.form->TraceRow = [](const TScriptRow& r) {
      if (r.seq_no == 15000)
        raise(SIGKILL);
    };
    game.host.SetTimer(false, 0);
    Restart(game, 2);
    // Reached only if the kill never came; the WIFSIGNALED check then fails.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  TDatabase db(folder.DatabasePath());
  sqlite3_stmt* check = db.Prepare("PRAGMA integrity_check");
  // SQLite rolls back an unfinished transaction when the file is next read, and integrity_check
  // answers the single row "ok" when it finds nothing wrong.
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  // Ends the read, so this connection holds no lock against the second run's writes.
  sqlite3_reset(check);
  {
    TGame game(folder);
    game.host.SetTimer(false, 0);
    Restart(game, 2);
  }
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount < 0"), 0);
}

TEST(Sequencer, AfterATableSwitchThePassReadsTheNewTableByItsOwnColumns) {
  TGameFolder folder;
  // Row 10 switches to the table named in text_exec. Its columns stand in reverse, so reading by
  // the positions learned from Script would fetch the wrong values.
  folder.AddScriptRow({{"seq_no", 10}, {"command", 91}, {"text_exec", std::string("other")}});
  // The script columns in the reverse order.
  folder.Exec("CREATE TABLE other (e_FileID INTEGER, e_end INTEGER, e_start INTEGER, "
              "e_mode INTEGER, e_time INTEGER, Effect INTEGER, c7 INTEGER, c6 INTEGER, "
              "c5 INTEGER, c4 INTEGER, c3 INTEGER, c2 INTEGER, c1 INTEGER, text_view TEXT, "
              "text_exec TEXT, ID1 INTEGER, command_mode INTEGER, command INTEGER, "
              "Image_ID INTEGER, label TEXT, TickCount INTEGER DEFAULT -1, ExecTime INTEGER, "
              "seq_no INTEGER)");
  folder.Exec("INSERT INTO other (seq_no, command) VALUES (1, 84)");
  folder.Exec("INSERT INTO other (seq_no, command, ExecTime, c1, c2) VALUES (2, 86, 5000, 1, 7)");
  TGame game(folder);
  // Stays -1 if the row never runs, which fails the time check below as well.
  int32_t ranAt = -1;
  game.form->TraceRow = [&](const TScriptRow& r) {
    if (r.command == 86)
      ranAt = game.form->Total_Time;
  };
  game.RunTimer();
  EXPECT_TRUE(game.host.messages.empty()) << game.host.messages.front();
  EXPECT_GE(ranAt, 5000); // not before its time
  // Row 2 holds c1 = 1 and c2 = 7, which must arrive as Flag[1] = 7 and not the other way round.
  EXPECT_EQ(game.form->Flag[1], 7);
  // Writing the read mark must leave ExecTime at 5000 and go to TickCount in `other`, while the
  // mark of the switching row belongs in Script.
  EXPECT_EQ(folder.QueryInt("select ExecTime from other where seq_no = 2"), 5000);
  EXPECT_GE(folder.QueryInt("select TickCount from other where seq_no = 2"), 0);
  EXPECT_GE(folder.QueryInt("select TickCount from Script where seq_no = 10"), 0);
}

TEST(Sequencer, AValueThatIsNoIntegerOrWiderThan32BitsRefusesItsOwnRow) {
  // Text, a real and a digit string far beyond any integer type, and the two values just outside
  // the 32-bit range. In each case row 7 is named and row 9 stays unread, so the error ends the
  // run.
  const char* refused[] = {"'abc'", "1e300", "'123456789012345678901234567890'", "2147483648",
                           "-2147483649"};
  for (const char* value : refused) {
    TGameFolder folder;
    folder.AddScriptRow(Row(5, 84));
    folder.AddScriptRow(Row(7, 84));
    folder.AddScriptRow(Row(9, 84));
    folder.Exec(std::string("update Script set c1 = ") + value + " where seq_no = 7");
    TGame game(folder);
    game.RunTimer();
    ASSERT_EQ(game.host.messages.size(), 1u) << value;
    EXPECT_EQ(game.host.messages[0], "seq_no :7 実行中にError!") << value;
    EXPECT_LT(folder.QueryInt("select TickCount from Script where seq_no = 9"), 0) << value;
  }
  TGameFolder folder;
  folder.AddScriptRow(Row(5, 84));
  // The counterpart that must pass: both 32-bit limits themselves, a whole number written as a
  // real, and a digit after a blank.
  folder.Exec("update Script set c1 = 2147483647, c2 = -2147483648, c3 = 12.0, c4 = ' 3'");
  TGame game(folder);
  game.RunTimer();
  EXPECT_TRUE(game.host.messages.empty()) << game.host.messages.front();
}

TEST(Sequencer, ALoopErrorAtTheEndOfTheTableNamesTheLastRowRun) {
  TGameFolder folder;
  folder.AddRedFadeIn(2, 4);
  TGame game(folder, true);
  // The fade keeps the screen changing after the last row; its next frame cannot be written.
  game.form->TraceRow = [&game](const TScriptRow& r) {
    if (r.seq_no == 2)
      game.form->SystemRun.bSaveBitmap = true;
  };
  game.form->btnExecClick();
  game.RunTimer();
  ASSERT_EQ(game.host.messages.size(), 1u);
  // After the last row the cursor has no current row to name, so the message must use row 2, the
  // last one run. The write fails because this folder has no Movie directory.
  EXPECT_EQ(game.host.messages[0], "実行ループ  seq_no : 2の直前でErrorを生じています");
}

TEST(Sequencer, ADatabaseLockedByAnotherProgramIsReportedAsLockedNamingTheFile) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 84));
  TGame game(folder);
  // With no busy timeout a locked call fails at once instead of being retried. The game is opened
  // before the exclusive lock is taken, so the lock meets the run and not the opening.
  sqlite3_busy_timeout(game.data->Database().Handle(), 0);
  TDatabase other(folder.DatabasePath());
  other.Exec("BEGIN EXCLUSIVE");
  game.RunTimer();
  other.Exec("ROLLBACK");
  ASSERT_EQ(game.host.messages.size(), 1u);
  EXPECT_NE(game.host.messages[0].find(folder.DatabasePath()), std::string::npos)
      << game.host.messages[0];
  EXPECT_NE(game.host.messages[0].find("ロック"), std::string::npos) << game.host.messages[0];
  EXPECT_FALSE(game.host.timerEnabled);
}
