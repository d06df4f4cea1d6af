// The demo can be restarted at every label, as loading a save or skipping does: each scene
// start sets up what the scene needs after the reset that frees everything.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "TestHost.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "database/DataModule.h"

namespace fs = std::filesystem;

namespace {
// Plays on from the current row, clicking through waits and taking the first choice, until the
// run ends. False when it did not end within the limit.
bool PlayToTheEnd(TMainForm& F, TTestHost& host) {
  // Choices keep the loop running, so they are taken from inside it, as a click would be.
  std::function<void()> takeChoices = [&] {
    if (!F.Scene.SelectIDList.empty())
      F.SelectLabel(*F.Scene.SelectIDList.front());
    host.AtNextPump(takeChoices);
  };
  host.AtNextPump(takeChoices);
  bool ended = false;
  for (int tick = 0; tick < 100000 && !ended; ++tick) {
    ended = !host.timerEnabled;
    if (!ended) {
      F.Timer1Timer();
      if (F.key_wait)
        F.NextStep();
    }
  }
  host.pending.clear();
  return ended;
}
} // namespace

TEST(DemoRestart, EveryLabelRestartsCleanly) {
  const fs::path source = fs::path(QUILLET_BINARY_DIR) / "demo";
  ASSERT_TRUE(fs::exists(source / "quillet.dat")) << "the demo is built with the tests";
  const fs::path copy =
      fs::temp_directory_path() / ("quillet-demo-restart-" + std::to_string(getpid()));
  fs::remove_all(copy);
  fs::copy(source, copy, fs::copy_options::recursive);
  {
    TTestHost host;
    TProgram program(host, {copy.string(), false, true, 0});
    TMainForm& F = program.MainForm();
    ASSERT_TRUE(PlayToTheEnd(F, host));
    ASSERT_EQ(host.messages, std::vector<std::string>{});

    std::vector<int64_t> labels;
    TQuery& q = program.DataModule().adoMAIN;
    for (q.First(); !q.Eof(); q.Next())
      if (q.AsInteger("command") == 83)
        labels.push_back(q.AsInteger("seq_no"));
    ASSERT_GE(labels.size(), 4u);
    for (int64_t label : labels) {
      F.Win_img_default();
      ASSERT_TRUE(q.Locate("seq_no", label));
      F.SequenceStart(0);
      EXPECT_TRUE(PlayToTheEnd(F, host)) << label;
      EXPECT_EQ(host.messages, std::vector<std::string>{}) << "restarting at " << label;
      host.messages.clear();
      EXPECT_TRUE(F.bRunEnded) << label;
    }
  }
  fs::remove_all(copy);
}
