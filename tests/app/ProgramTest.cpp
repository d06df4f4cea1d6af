#include <gtest/gtest.h>

#include <filesystem>

#include "GameFolder.h"
#include "app/Program.h"

TEST(Program, AMissingOrBrokenDatabaseIsReportedWithItsFolderAndNoFileIsCreated) {
  for (const bool broken : {false, true}) {
    TGameFolder folder;
    std::filesystem::remove(folder.DatabasePath());
    if (broken)
      std::filesystem::create_directory(folder.DatabasePath());
    TTestHost host;
    try {
      TProgram program(host, {folder.Path().string(), false, true, 0});
      ADD_FAILURE() << "started without quillet.dat";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(std::filesystem::canonical(folder.Path()).string()), std::string::npos)
          << what;
      EXPECT_NE(what.find("quillet.dat"), std::string::npos) << what;
    }
    EXPECT_EQ(std::filesystem::exists(folder.DatabasePath()), broken);
    EXPECT_FALSE(host.timerEnabled); // the sequencer FormCreate started is stopped again
  }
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
