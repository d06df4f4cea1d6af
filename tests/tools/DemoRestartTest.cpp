// The demo can be restarted at every label, as loading a save or skipping does: each scene
// start sets up what the scene needs after the reset that frees everything.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "TestHost.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "database/DataModule.h"
#include "shell/SaveLoad.h"

namespace fs = std::filesystem;

namespace {
// Plays on from the current row, clicking through waits and taking choice `choice`, until the
// run ends; `atWait` runs at every click wait first. False when it did not end within the limit.
bool PlayToTheEnd(TMainForm& F, TTestHost& host, size_t choice = 0,
                  const std::function<void()>& atWait = {}) {
  // Choices keep the loop running, so they are taken from inside it, as a click would be.
  std::function<void()> takeChoices = [&] {
    if (F.Scene.SelectIDList.size() > choice)
      F.SelectLabel(*F.Scene.SelectIDList[choice]);
    host.AtNextPump(takeChoices);
  };
  host.AtNextPump(takeChoices);
  bool ended = false;
  for (int tick = 0; tick < 100000 && !ended; ++tick) {
    ended = !host.timerEnabled;
    if (!ended) {
      F.Timer1Timer();
      if (F.key_wait) {
        if (atWait)
          atWait();
        F.NextStep();
      }
    }
  }
  host.pending.clear();
  return ended;
}

fs::path CopyOfTheDemo(const std::string& name) {
  const fs::path source = fs::path(QUILLET_BINARY_DIR) / "demo";
  const fs::path copy = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  fs::remove_all(copy);
  fs::copy(source, copy, fs::copy_options::recursive);
  return copy;
}
} // namespace

// The scene a row belongs to starts at the last label above it; a save made anywhere in it
// must restart there, which holds only if every way into the scene runs (and so reads) its
// label: a jump onto the label itself would skip it.
TEST(DemoRestart, ASaveInEachSceneRestartsInThatScene) {
  ASSERT_TRUE(fs::exists(fs::path(QUILLET_BINARY_DIR) / "demo" / "quillet.dat"));
  for (size_t choice : {0u, 1u}) {
    const fs::path copy = CopyOfTheDemo("quillet-demo-saves");
    {
      TTestHost host;
      TProgram program(host, {copy.string(), false, true, 0});
      TMainForm& F = program.MainForm();
      TQuery& q = program.DataModule().adoMAIN;
      std::vector<int64_t> labels;
      for (q.First(); !q.Eof(); q.Next())
        if (q.AsInteger("command") == 83)
          labels.push_back(q.AsInteger("seq_no"));
      q.First();
      std::set<int64_t> scenesSaved;
      TSaveLoad saveLoad(F);
      const auto saveHere = [&] {
        const int64_t row = q.AsInteger("seq_no");
        int64_t scene = 0;
        for (int64_t label : labels)
          if (label < row)
            scene = label;
        ASSERT_TRUE(saveLoad.SaveData(0, "here"));
        TQuery& slots = program.DataModule().adoSaveLoad;
        ASSERT_TRUE(slots.Locate("SaveNo", 1));
        EXPECT_EQ(slots.AsInteger("seq_no"), scene) << "saved at row " << row;
        EXPECT_EQ(q.AsInteger("seq_no"), row) << "a save keeps the story where it was";
        scenesSaved.insert(scene);
      };
      ASSERT_TRUE(PlayToTheEnd(F, host, choice, saveHere));
      EXPECT_EQ(host.messages, std::vector<std::string>{});
      // Every scene was saved in, but the end, which has no click wait.
      EXPECT_EQ(scenesSaved, std::set<int64_t>(labels.begin(), labels.end() - 1))
          << "choice " << choice;
    }
    fs::remove_all(copy);
  }
}

// In both modes: development mode reads the loose copies of the archives' entries.
TEST(DemoRestart, EveryLabelRestartsCleanly) {
  const fs::path source = fs::path(QUILLET_BINARY_DIR) / "demo";
  ASSERT_TRUE(fs::exists(source / "quillet.dat")) << "the demo is built with the tests";
  for (bool bCorvina : {false, true}) {
    SCOPED_TRACE(bCorvina ? "development mode" : "player mode");
    const fs::path copy =
        fs::temp_directory_path() / ("quillet-demo-restart-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(source, copy, fs::copy_options::recursive);
    {
      TTestHost host;
      TProgram program(host, {copy.string(), bCorvina, true, 0});
      TMainForm& F = program.MainForm();
      if (bCorvina)
        F.SequenceStart(0); // development mode waits for the writer's Exec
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
}
