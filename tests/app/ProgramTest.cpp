#include <gtest/gtest.h>

#include <filesystem>

#include "GameFolder.h"
#include "app/Program.h"
#include "sound/SoundSystem.h"

TEST(Program, AMissingDatabaseIsReportedAndNoFileIsCreated) {
  TGameFolder folder;
  std::filesystem::remove(folder.DatabasePath());
  TTestHost host;
  try {
    TProgram program(host, {folder.Path().string(), false, true, 0});
    FAIL() << "started without quillet.dat";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("quillet.dat"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.DatabasePath()));
  EXPECT_FALSE(host.timerEnabled); // the sequencer FormCreate started is stopped again
}

TEST(Program, PlayerModeStartsTheTimerAndDevelopmentModeWaits) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  for (bool dev : {false, true}) {
    TTestHost host;
    TProgram program(host, {folder.Path().string(), dev, true, dev ? 240 : 0});
    EXPECT_EQ(host.timerEnabled, !dev);
    EXPECT_EQ(program.MainForm().Window_Left, dev ? 240 : 0);
    EXPECT_TRUE(program.MainForm().FormShow());
  }
}

TEST(Program, AGameFolderThatDoesNotExistIsReported) {
  TTestHost host;
  EXPECT_THROW(TProgram(host, {"/nonexistent/quillet-folder", false, true, 0}), std::runtime_error);
}

TEST(Program, ASilentRunOpensNoAudioDevice) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  for (bool silent : {true, false}) {
    TTestHost host;
    TProgram program(host, {folder.Path().string(), false, silent, 0});
    // The suite runs with SDL's dummy driver, which opens whenever it is asked to.
    EXPECT_EQ(program.Sound()->DDSD1.Initialized(), !silent) << "silent " << silent;
  }
}
