#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AsPlayer.h"
#include "GameFolder.h"
#include "RunTool.h"
#include "ScopedEnv.h"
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
    // The options are the folder, development mode, silence and the left panel's width; the width
    // must arrive unchanged in Window_Left, 240 in development mode and 0 for the player.
    TProgram program(host, {folder.Path().string(), dev, true, dev ? 240 : 0});
    EXPECT_EQ(host.timerEnabled, !dev);
    EXPECT_EQ(program.MainForm().Window_Left, dev ? 240 : 0);
    EXPECT_TRUE(program.MainForm().FormShow());
  }
}

// Whatever way the folder cannot be entered (none there, a file, one the player may not search),
// the start is refused with the folder's name.
TEST(Program, AGameFolderThatCannotBeEnteredIsReported) {
  TGameFolder folder;
  const std::string locked = (folder.Path() / "locked").string();
  std::filesystem::create_directory(locked);
  std::filesystem::copy_file(folder.DatabasePath(), locked + "/quillet.dat");
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
  for (const std::string& root :
       {std::string("/nonexistent/quillet-folder"), folder.DatabasePath(), locked}) {
    const int refused = RunAsPlayer([&root] {
      TTestHost host;
      try {
        TProgram program(host, {root, false, true, 0});
      } catch (const std::runtime_error& e) {
        return std::string(e.what()).starts_with(root + ": ゲームフォルダを開けません") ? 10 : 11;
      }
      return 12;
    });
    EXPECT_EQ(refused, 10) << root << " (11: another message, 12: it started)";
  }
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST(Program, ASilentRunOpensNoAudioDevice) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  for (bool silent : {true, false}) {
    TTestHost host;
    // Only the silence flag differs between the two passes, so the state of DDSD1 must follow from
    // it and not from a machine without an audio device.
    TProgram program(host, {folder.Path().string(), false, silent, 0});
    // The suite runs with SDL's dummy driver, which opens whenever it is asked to.
    EXPECT_EQ(program.Sound()->DDSD1.Initialized(), !silent) << "silent " << silent;
  }
}

// The link is tried against a real database and an empty file. The empty one matters because
// SQLite takes a zero-length file for a new database and would write its first tables into it,
// which the size and time comparisons would show.
TEST(Program, ADatabaseLinkedFromOutsideTheFolderIsRefusedAndLeftAlone) {
  TGameFolder folder, elsewhere;
  elsewhere.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  const std::filesystem::path empty = elsewhere.Path() / "empty.dat";
  std::ofstream(empty).close();
  for (const std::filesystem::path& target :
       {std::filesystem::path(elsewhere.DatabasePath()), empty}) {
    std::filesystem::remove(folder.DatabasePath());
    std::filesystem::create_symlink(target, folder.DatabasePath());
    // Taken after the link is made and before the start, so that a difference can only come from
    // the program opening the target.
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
  // A relative link target is resolved from the link's own folder, so this leads to the real.dat
  // beside it. The single record counted below is the row added to `elsewhere`, since `folder`
  // itself was given none.
  std::filesystem::create_symlink("real.dat", folder.DatabasePath());
  TTestHost host;
  TProgram program(host, {folder.Path().string(), false, true, 0});
  EXPECT_EQ(program.DataModule().adoMAIN.RecordCount(), 1);
}

namespace {
namespace fs = std::filesystem;

// Others keep the read right, and on a directory the search right too, because the child of
// AsPlayer may be neither owner nor group. Without search a directory's files could not be opened
// even when readable.
void MakeReadOnly(const fs::path& p) {
  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                         (fs::is_directory(p) ? fs::perms::owner_exec | fs::perms::group_exec |
                                                    fs::perms::others_exec
                                              : fs::perms::none));
}

// Runs `body` in a child process as an ordinary user (root writes anywhere) with the data folder
// at `dataHome`; answers the child's exit status.
int64_t QueryIntIn(const fs::path& database, const std::string& sql) {
  // Answers the first column of the first row, or -1 when the query yields none, so a missing row
  // cannot pass for a count of 0. The database is opened and closed within the call, which leaves
  // no handle open across a later fork.
  TDatabase db(database.string());
  sqlite3_stmt* stmt = db.Prepare(sql);
  const int64_t v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_reset(stmt);
  return v;
}

// Runs `body` as a player (see RunAsPlayer) with the data folder at `dataHome`.
int AsPlayer(const fs::path& dataHome, const std::function<int()>& body) {
  return RunAsPlayer([&] {
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    return body();
  });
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
    for (int tick = 0; tick < 1000 && host.timerEnabled; ++tick)
      program.MainForm().Timer1Timer();
    return host.timerEnabled ? 22 : 10; // 22: the two rows never ended the run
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
  // The games lie in 1/forest and 3/forest: equal folder names, different parents, and a row count
  // that tells later whose copy is whose.
  TGameFolder root, dataHome;
  fs::permissions(dataHome.Path(), fs::perms::all);
  MakeReadOnly(root.Path()); // the player must reach the games inside
  std::vector<fs::path> games;
  for (const int rows : {1, 3}) {
    TGameFolder source;
    for (int seq = 1; seq <= rows; ++seq)
      source.AddScriptRow({{"seq_no", seq}, {"command", 84}});
    const fs::path game = fs::canonical(root.Path()) / std::to_string(rows) / "forest";
    // The root was made read-only above, so the owner needs the write right back to create the
    // next game's folders in it.
    fs::permissions(root.Path(), fs::perms::owner_write, fs::perm_options::add);
    fs::create_directories(game);
    fs::copy_file(source.DatabasePath(), game / "quillet.dat");
    MakeReadOnly(game / "quillet.dat");
    MakeReadOnly(game);
    games.push_back(game);
  }
  std::vector<fs::path> copies;
  // Answers 1 when the copy lies in a folder named plainly "forest" and 2 for another name. The
  // first game started takes the plain name, and both must get the same answer again on their
  // second start.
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
  // Four starts of two games leave two folders; a third would mean that a restart had not
  // recognised its own copy.
  EXPECT_EQ(folders, 2u);
  for (const fs::path& game : games)
    fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
  fs::permissions(root.Path(), fs::perms::owner_all, fs::perm_options::add);
}

namespace {
// A game installed read-only with two rows, and the player who starts it with a data folder
// of its own; new versions of it are put in place while the player is away.
struct TInstalledGame {
  TInstalledGame() {
    fs::permissions(dataHome.Path(), fs::perms::all);
    for (const int seq : {1, 2})
      folder.AddScriptRow({{"seq_no", seq}, {"command", 84}});
    Install();
  }
  ~TInstalledGame() {
    std::error_code ec;
    for (const fs::path& p : {game, data})
      fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
  }
  void Install() {
    MakeReadOnly(folder.DatabasePath());
    MakeReadOnly(game);
  }
  /// The next version: `change` runs on the installed database, which then looks newer.
  void Update(const std::function<void(TGameFolder&)>& change) {
    fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(folder.DatabasePath(), fs::perms::owner_write, fs::perm_options::add);
    change(folder);
    fs::last_write_time(folder.DatabasePath(),
                        fs::last_write_time(folder.DatabasePath()) + std::chrono::seconds(++age));
    Install();
  }
  /// A start as the player: 1 when it plays the copy in the data folder.
  int Start() {
    return AsPlayer(dataHome.Path(),
                    [this] { return PlayDatabase(game).filename() == "quillet.dat"; });
  }
  int64_t Query(const fs::path& database, const std::string& sql) {
    return QueryIntIn(database, sql);
  }

  TGameFolder folder, dataHome;
  const fs::path game = fs::canonical(folder.Path());
  const fs::path data = dataHome.Path() / "quillet" / game.filename();
  const fs::path copy = data / "quillet.dat", previous = data / "quillet.dat.previous";
  int age = 0;
};

void AddRow3(TGameFolder& f) { f.AddScriptRow({{"seq_no", 3}, {"command", 84}}); }
} // namespace

// A new version of an installed game reaches the player with the saves and read marks kept;
// while its copy cannot be made the player goes on with the old one.
TEST(Program, ANewVersionOfAnInstalledGameKeepsThePlayersSavesAndReadMarks) {
  TInstalledGame g;
  ASSERT_EQ(g.Start(), 1);
  {
    TDatabase played(g.copy.string());
    played.Exec("UPDATE Script SET TickCount = 7 WHERE seq_no = 1");
    played.Exec("ALTER TABLE SaveLoad ADD COLUMN SavedAt TEXT");
    played.Exec("UPDATE SaveLoad SET memo = 'kept', SavedAt = 'then' WHERE SaveNo = 2");
    played.Exec(
        "CREATE TABLE SavePosition (SaveNo INTEGER PRIMARY KEY, Stamp TEXT, Position BLOB)");
    played.Exec("INSERT INTO SavePosition VALUES (2, 'stamp', x'51504f53')");
  }

  // The new version: one more row, and a save slot's default the player's save must win over.
  g.Update(AddRow3);
  MakeReadOnly(g.data); // the fresh copy cannot be made: the old one plays on
  ASSERT_EQ(g.Start(), 1);
  EXPECT_FALSE(fs::exists(g.data / "quillet.dat.part"));
  // Open again before the copy is read: reading it makes its log beside it.
  fs::permissions(g.data, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM Script"), 2);

  ASSERT_EQ(g.Start(), 1);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM Script"), 3);
  EXPECT_EQ(g.Query(g.copy, "SELECT TickCount FROM Script WHERE seq_no = 1"), 7);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM Script WHERE TickCount >= 0"), 1);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM SaveLoad WHERE SaveNo = 2 AND memo = 'kept' "
                            "AND SavedAt = 'then'"),
            1);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM SaveLoad"),
            g.Query(g.previous, "SELECT COUNT(*) FROM SaveLoad"));
  EXPECT_EQ(g.Query(g.previous, "SELECT COUNT(*) FROM Script"), 2);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM SavePosition WHERE SaveNo = 2 AND "
                            "Stamp = 'stamp' AND Position = x'51504f53'"),
            1);

  // The same version again changes nothing.
  TDatabase(g.copy.string()).Exec("UPDATE SaveLoad SET memo = 'again' WHERE SaveNo = 2");
  ASSERT_EQ(g.Start(), 1);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM SaveLoad WHERE memo = 'again'"), 1);
}

// A carry that fails half-way (here the new version refuses read marks after the saves went
// over) leaves the player's copy as it was and nothing half-made beside it; the next version
// is taken up in full.
TEST(Program, ANewVersionWhoseCarryFailsLeavesThePlayersCopyAsItWas) {
  TInstalledGame g;
  ASSERT_EQ(g.Start(), 1);
  TDatabase(g.copy.string()).Exec("UPDATE SaveLoad SET memo = 'kept' WHERE SaveNo = 2");
  const std::vector<uint8_t> played = ReadFileBytes(g.copy);

  g.Update([](TGameFolder& f) {
    AddRow3(f);
    f.Exec("CREATE TRIGGER refuse BEFORE UPDATE OF TickCount ON Script "
           "BEGIN SELECT RAISE(ABORT, 'no read marks here'); END");
  });
  TDatabase(g.copy.string()).Exec("UPDATE Script SET TickCount = 7 WHERE seq_no = 1");
  const std::vector<uint8_t> before = ReadFileBytes(g.copy);
  ASSERT_NE(before, played);
  ASSERT_EQ(g.Start(), 1);
  EXPECT_EQ(ReadFileBytes(g.copy), before);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(g.data))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"game-folder", "game-version", "quillet.dat"}));

  g.Update([](TGameFolder& f) { f.Exec("DROP TRIGGER refuse"); });
  ASSERT_EQ(g.Start(), 1);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM Script"), 3);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM SaveLoad WHERE SaveNo = 2 AND memo = 'kept'"), 1);
  EXPECT_EQ(g.Query(g.copy, "SELECT TickCount FROM Script WHERE seq_no = 1"), 7);
  EXPECT_EQ(g.Query(g.previous, "SELECT COUNT(*) FROM SaveLoad WHERE memo = 'kept'"), 1);
}

// The player's last saves may still stand in the copy's write-ahead log (the game died before
// the log was folded in, and another program reading the copy keeps it from being folded in
// now): they reach the new version, and the copy kept as the previous one.
TEST(Program, SavesStillInTheCopysLogReachTheNewVersionAndThePreviousCopy) {
  TInstalledGame g;
  ASSERT_EQ(g.Start(), 1);
  ASSERT_EQ(RunAsPlayer([&g] {
              // Left open on purpose: the process ends as a crash would, the log not folded in.
              auto* db = new TDatabase(g.copy.string());
              db->Exec("UPDATE SaveLoad SET memo = 'last' WHERE SaveNo = 3");
              return 0;
            }),
            0);
  const fs::path wal = g.copy.string() + "-wal";
  ASSERT_TRUE(fs::exists(wal) && fs::file_size(wal) > 0) << "the log holds the save";

  g.Update(AddRow3);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(g.copy.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM SaveLoad", nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_EQ(g.Start(), 1);
  sqlite3_close(reader);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM Script"), 3);
  EXPECT_EQ(g.Query(g.copy, "SELECT COUNT(*) FROM SaveLoad WHERE SaveNo = 3 AND memo = 'last'"), 1);
  EXPECT_EQ(g.Query(g.previous, "SELECT COUNT(*) FROM Script"), 2);
  EXPECT_EQ(g.Query(g.previous, "SELECT COUNT(*) FROM SaveLoad WHERE SaveNo = 3 AND memo = 'last'"),
            1);
}

// The cases cover a byte order mark with CRLF line ends and blanks around the value, a Name in
// another section, a commented Name, a blank value and a Name before any section. The last two
// fall back to the folder's name.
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
    // Each case starts without the file of the case before; removing a file that is not there is
    // no error.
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
  const TScopedEnv xdg("XDG_DATA_HOME", "/data/home"), home("HOME", "/home/player");
  EXPECT_EQ(GameDataFolder("/usr/share/games/forest/"), fs::path("/data/home/quillet/forest"));
  setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
  EXPECT_EQ(GameDataFolder("/usr/share/games/forest"),
            fs::path("/home/player/.local/share/quillet/forest"));
  // Without HOME the user's own home, never a folder everyone may write.
  unsetenv("HOME");
  const passwd* me = getpwuid(getuid());
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(GameDataFolder("/usr/share/games/forest"),
            fs::path(me->pw_dir) / ".local/share/quillet/forest");
}
