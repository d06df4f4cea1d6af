// The window program ends cleanly on the signals a desktop log-out, kill or Ctrl-C send, even
// while its game loop is running.

#include <gtest/gtest.h>

#include <signal.h>

#include "StopBySignal.h"

TEST(WindowSignals, EndTheProgramWithStatusZeroAndTheDatabaseIntact) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    TGameFolder folder;
    EXPECT_EQ(StopBySignal("quillet", {}, folder, sig), 0) << strsignal(sig);
    EXPECT_TRUE(DatabaseIntact(folder)) << strsignal(sig);
    EXPECT_LT(folder.QueryInt("select TickCount from Script where seq_no = 30"), 0);
  }
}
