#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "GameFolder.h"
#include "app/Program.h"
#include "sound/SoundSystem.h"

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

// The game writes read marks as it plays: a folder it cannot write is refused at the start,
// naming the folder, instead of failing at the first row with SQLite's words.
TEST(Program, AGameFolderThatCannotBeWrittenIsRefusedNamingIt) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  namespace fs = std::filesystem;
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  const std::string path = fs::canonical(folder.Path()).string();
  const pid_t pid = fork();
  if (pid == 0) {
    // Root writes anywhere, so the check runs as an ordinary user there.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
      _exit(30);
    TTestHost host;
    try {
      TProgram program(host, {path, false, true, 0});
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      _exit(what.find(path + ": ゲームフォルダに書き込めません") == 0 ? 10 : 20);
    }
    _exit(40);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 10);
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
