// The built window program as a player runs it: it ends cleanly on the signals a desktop
// log-out, kill or Ctrl-C send, even while its game loop runs, and a second copy ends at once.

#include <gtest/gtest.h>

#include <signal.h>

#include "RunTool.h"
#include "StopBySignal.h"

TEST(RunningProgram, SignalsEndItWithStatusZeroAndTheDatabaseIntact) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    TGameFolder folder;
    EXPECT_EQ(StopBySignal("quillet", {}, folder, sig), 0) << strsignal(sig);
    EXPECT_TRUE(DatabaseIntact(folder)) << strsignal(sig);
    EXPECT_LT(folder.QueryInt("select TickCount from Script where seq_no = 30"), 0);
  }
}

TEST(RunningProgram, ASecondCopyEndsAtOnceAndLeavesTheFirstRunning) {
  TGameFolder folder;
  int second = -2;
  const auto said = folder.Path() / "second.txt";
  EXPECT_EQ(StopBySignal("quillet", {}, folder, SIGTERM,
                         [&] {
                           const int pid = StartTool("quillet", {"--root", folder.Path().string()},
                                                     folder.Path(), ToolEnvironment(folder), said);
                           second = WaitForExit(pid, 2000);
                         }),
            0);
  EXPECT_EQ(second, 0);
  const std::vector<uint8_t> text = ReadFileBytes(said);
  EXPECT_NE(std::string(text.begin(), text.end()).find("brought its window to the front"),
            std::string::npos);
}

// Without a display Qt would abort and suggest reinstalling; the program says what is missing,
// before Qt's own lines.
TEST(RunningProgram, NoDisplayIsReportedAndEndsWithStatusOne) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 10}, {"command", 84}});
  const auto err = folder.Path() / "stderr.txt";
  const int pid = StartTool("quillet", {"--root", folder.Path().string()}, folder.Path(),
                            {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY=",
                             "XDG_RUNTIME_DIR=" + folder.Path().string(), kEnglishLocale},
                            err);
  EXPECT_EQ(WaitForExit(pid, 5000), 1);
  const std::vector<uint8_t> bytes = ReadFileBytes(err);
  const std::string text(bytes.begin(), bytes.end());
  // The program's own line first, before anything Qt says about its platform plugins.
  EXPECT_EQ(text.find("quillet: no display found (DISPLAY is not set); quillet-render plays a "
                      "game folder without one"),
            0u)
      << text;
  EXPECT_EQ(text.find("Reinstalling"), std::string::npos) << text;
}
