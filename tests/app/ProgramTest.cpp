#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "app/Program.h"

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

TEST(Program, ADatabaseLinkedFromOutsideTheFolderIsRefusedAndLeftAlone) {
  TGameFolder folder, elsewhere;
  elsewhere.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  const std::filesystem::path empty = elsewhere.Path() / "empty.dat";
  std::ofstream(empty).close();
  for (const std::filesystem::path& target :
       {std::filesystem::path(elsewhere.DatabasePath()), empty}) {
    std::filesystem::remove(folder.DatabasePath());
    std::filesystem::create_symlink(target, folder.DatabasePath());
    const auto before = std::filesystem::last_write_time(target);
    const auto size = std::filesystem::file_size(target);
    TTestHost host;
    EXPECT_THROW(TProgram(host, {folder.Path().string(), false, true, 0}), std::runtime_error)
        << target;
    EXPECT_EQ(std::filesystem::file_size(target), size);
    EXPECT_EQ(std::filesystem::last_write_time(target), before);
  }
  // A link that stays inside the folder is a game file like any other.
  std::filesystem::remove(folder.DatabasePath());
  std::filesystem::copy_file(elsewhere.DatabasePath(), folder.Path() / "real.dat");
  std::filesystem::create_symlink("real.dat", folder.DatabasePath());
  TTestHost host;
  TProgram program(host, {folder.Path().string(), false, true, 0});
  EXPECT_EQ(program.DataModule().adoMAIN.RecordCount(), 1);
}
