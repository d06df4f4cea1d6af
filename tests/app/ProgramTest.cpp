#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameFolder.h"
#include "app/GameState.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "database/Database.h"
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
      if (!broken) {
        EXPECT_NE(what.find("quillet --new DIR"), std::string::npos) << "how to make one: " << what;
      }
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

namespace {
namespace fs = std::filesystem;

void MakeReadOnly(const fs::path& p) {
  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                         (fs::is_directory(p) ? fs::perms::owner_exec | fs::perms::group_exec |
                                                    fs::perms::others_exec
                                              : fs::perms::none));
}

// Runs `body` in a child process as an ordinary user (root writes anywhere) with the data folder
// at `dataHome`; answers the child's exit status.
int64_t QueryIntIn(const fs::path& database, const std::string& sql) {
  TDatabase db(database.string());
  sqlite3_stmt* stmt = db.Prepare(sql);
  const int64_t v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_reset(stmt);
  return v;
}

template <class Body> int AsPlayer(const fs::path& dataHome, Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
      _exit(30);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    try {
      _exit(body());
    } catch (const std::exception& e) {
      fprintf(stderr, "%s\n", e.what());
      _exit(40);
    }
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}
} // namespace

// An installed game folder is read-only: the game plays from a copy of its database in the
// player's data folder, made on the first start and kept afterwards, and the folder is never
// written.
TEST(Program, AReadOnlyGameFolderPlaysFromItsCopyInTheDataFolder) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 83}, {"label", "start"}});
  folder.AddScriptRow({{"seq_no", 2}, {"command", 84}});
  TGameFolder dataHome; // any temporary folder the player can write
  fs::permissions(dataHome.Path(), fs::perms::all);
  const fs::path game = fs::canonical(folder.Path());
  MakeReadOnly(folder.DatabasePath());
  MakeReadOnly(game);
  const auto before = fs::last_write_time(game);

  const auto play = [&] {
    TTestHost host;
    TProgram program(host, {game.string(), false, true, 0});
    if (!program.MainForm().FormShow())
      return 21;
    while (host.timerEnabled)
      program.MainForm().Timer1Timer();
    return 10;
  };
  ASSERT_EQ(AsPlayer(dataHome.Path(), play), 10);
  const fs::path copy = dataHome.Path() / "quillet" / game.filename() / "quillet.dat";
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_FALSE(fs::exists(copy.string() + ".part"));

  // The rows run were marked read in the copy only; the second start keeps the copy.
  TDatabase(copy.string()).Exec("UPDATE SaveLoad SET memo = 'kept' WHERE SaveNo = 1");
  ASSERT_EQ(AsPlayer(dataHome.Path(), play), 10);
  EXPECT_EQ(fs::last_write_time(game), before);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(game))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"quillet.dat"});
  fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM Script WHERE TickCount >= 0"), 2);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM SaveLoad WHERE SaveNo = 1 AND memo = 'kept'"),
            1);
  EXPECT_EQ(folder.QueryInt("SELECT COUNT(*) FROM Script WHERE TickCount >= 0"), 0);
}

// Two games installed under the same folder name each play their own copy, however often and
// in whatever order they start.
TEST(Program, TwoReadOnlyGamesOfOneFolderNameKeepTheirOwnCopies) {
  TGameFolder root, dataHome;
  fs::permissions(dataHome.Path(), fs::perms::all);
  MakeReadOnly(root.Path()); // the player must reach the games inside
  std::vector<fs::path> games;
  for (const int rows : {1, 3}) {
    TGameFolder source;
    for (int seq = 1; seq <= rows; ++seq)
      source.AddScriptRow({{"seq_no", seq}, {"command", 84}});
    const fs::path game = fs::canonical(root.Path()) / std::to_string(rows) / "forest";
    fs::permissions(root.Path(), fs::perms::owner_write, fs::perm_options::add);
    fs::create_directories(game);
    fs::copy_file(source.DatabasePath(), game / "quillet.dat");
    MakeReadOnly(game / "quillet.dat");
    MakeReadOnly(game);
    games.push_back(game);
  }
  std::vector<fs::path> copies;
  const auto start = [&](const fs::path& game) {
    return AsPlayer(dataHome.Path(), [&] {
      const fs::path copy = PlayDatabase(game);
      return copy.parent_path().filename() == "forest" ? 1 : 2;
    });
  };
  EXPECT_EQ(start(games[0]), 1);
  EXPECT_EQ(start(games[1]), 2);
  EXPECT_EQ(start(games[0]), 1);
  EXPECT_EQ(start(games[1]), 2);
  const fs::path data = dataHome.Path() / "quillet";
  EXPECT_EQ(QueryIntIn(data / "forest" / "quillet.dat", "SELECT COUNT(*) FROM Script"), 1);
  size_t folders = 0;
  for (const auto& entry : fs::directory_iterator(data)) {
    ++folders;
    if (entry.path().filename() != "forest") {
      EXPECT_EQ(QueryIntIn(entry.path() / "quillet.dat", "SELECT COUNT(*) FROM Script"), 3);
    }
  }
  EXPECT_EQ(folders, 2u);
  for (const fs::path& game : games)
    fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
  fs::permissions(root.Path(), fs::perms::owner_all, fs::perm_options::add);
}

// A new version of an installed game reaches the player with the saves and read marks kept;
// while its copy cannot be made the player goes on with the old one.
TEST(Program, ANewVersionOfAnInstalledGameKeepsThePlayersSavesAndReadMarks) {
  TGameFolder folder, dataHome;
  fs::permissions(dataHome.Path(), fs::perms::all);
  for (const int seq : {1, 2})
    folder.AddScriptRow({{"seq_no", seq}, {"command", 84}});
  const fs::path game = fs::canonical(folder.Path());
  const auto install = [&] {
    MakeReadOnly(folder.DatabasePath());
    MakeReadOnly(game);
  };
  const auto start = [&] {
    return AsPlayer(dataHome.Path(),
                    [&] { return PlayDatabase(game).filename() == "quillet.dat"; });
  };
  install();
  ASSERT_EQ(start(), 1);
  const fs::path data = dataHome.Path() / "quillet" / game.filename();
  const fs::path copy = data / "quillet.dat";
  {
    TDatabase played(copy.string());
    played.Exec("UPDATE Script SET TickCount = 7 WHERE seq_no = 1");
    played.Exec("ALTER TABLE SaveLoad ADD COLUMN SavedAt TEXT");
    played.Exec("UPDATE SaveLoad SET memo = 'kept', SavedAt = 'then' WHERE SaveNo = 2");
  }

  // The new version: one more row, and a save slot's default the player's save must win over.
  const auto update = [&](int seq) {
    fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(folder.DatabasePath(), fs::perms::owner_write, fs::perm_options::add);
    folder.AddScriptRow({{"seq_no", seq}, {"command", 84}});
    fs::last_write_time(folder.DatabasePath(),
                        fs::last_write_time(folder.DatabasePath()) + std::chrono::seconds(seq));
    install();
  };
  update(3);
  MakeReadOnly(data); // the fresh copy cannot be made: the old one plays on
  ASSERT_EQ(start(), 1);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM Script"), 2);
  EXPECT_FALSE(fs::exists(data / "quillet.dat.part"));
  fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);

  ASSERT_EQ(start(), 1);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM Script"), 3);
  EXPECT_EQ(QueryIntIn(copy, "SELECT TickCount FROM Script WHERE seq_no = 1"), 7);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM Script WHERE TickCount >= 0"), 1);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM SaveLoad WHERE SaveNo = 2 AND memo = 'kept' "
                             "AND SavedAt = 'then'"),
            1);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM SaveLoad"),
            QueryIntIn(data / "quillet.dat.previous", "SELECT COUNT(*) FROM SaveLoad"));
  EXPECT_EQ(QueryIntIn(data / "quillet.dat.previous", "SELECT COUNT(*) FROM Script"), 2);

  // The same version again changes nothing.
  TDatabase(copy.string()).Exec("UPDATE SaveLoad SET memo = 'again' WHERE SaveNo = 2");
  ASSERT_EQ(start(), 1);
  EXPECT_EQ(QueryIntIn(copy, "SELECT COUNT(*) FROM SaveLoad WHERE memo = 'again'"), 1);
  fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
}

TEST(Program, AGameIsNamedByItsGameIniOrElseItsFolder) {
  TGameFolder folder;
  const std::string folderName = folder.Path().filename().string();
  const struct {
    const char* ini; // nullptr: no game.ini
    std::string expected;
  } cases[] = {
      {nullptr, folderName},
      {"\xEF\xBB\xBF[game]\r\nName =  森の小屋 \r\n", "森の小屋"},
      {"[sound]\nName=not this\nVoiceChannels=2\n[game]\n; Name=commented\nName=灯り\n", "灯り"},
      {"[game]\nName=   \n", folderName},
      {"Name=outside any section\n", folderName},
  };
  for (const auto& c : cases) {
    fs::remove(folder.Path() / "game.ini");
    if (c.ini)
      std::ofstream(folder.Path() / "game.ini") << c.ini;
    EXPECT_EQ(GameName(folder.Path()), c.expected) << (c.ini ? c.ini : "(none)");
  }
}

// The line-break rule is the game's choice in game.ini; one the program does not know is named
// and the old program's rule applies.
TEST(Program, TheGameIniChoosesTheLineBreakRule) {
  const struct {
    const char* ini;
    TLineBreakRule rule;
    size_t messages;
  } cases[] = {
      {"[game]\nName=x\n", TLineBreakRule::Plain, 0},
      {"[text]\nLineBreakRule = japanese\n", TLineBreakRule::Japanese, 0},
      {"[text]\nLineBreakRule=plain\n", TLineBreakRule::Plain, 0},
      {"[text]\nLineBreakRule=kinsoku\n", TLineBreakRule::Plain, 1},
  };
  for (const auto& c : cases) {
    TGameFolder folder;
    std::ofstream(folder.Path() / "game.ini") << c.ini;
    TTestHost host;
    TProgram program(host, {folder.Path().string(), false, true, 0});
    EXPECT_EQ(program.MainForm().Scene.LineBreak, c.rule) << c.ini;
    ASSERT_EQ(host.messages.size(), c.messages) << c.ini;
    if (c.messages) {
      EXPECT_NE(host.messages[0].find("LineBreakRule=kinsoku"), std::string::npos);
    }
  }
}

TEST(Program, TheDataFolderFollowsXdgDataHomeElseHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const std::string xdg = savedXdg ? savedXdg : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(GameDataFolder("/usr/share/games/forest/"), fs::path("/data/home/quillet/forest"));
  setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
  EXPECT_EQ(GameDataFolder("/usr/share/games/forest"),
            fs::path(std::getenv("HOME")) / ".local/share/quillet/forest");
  if (savedXdg)
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
