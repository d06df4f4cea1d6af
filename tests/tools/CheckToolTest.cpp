// quillet-check, run as a writer runs it before shipping a game folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "GameFolder.h"
#include "RunTool.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Words that only a statement, the engine or the standard library would have put there.
bool SaysTooMuch(const std::string& text) {
  for (const char* word : {"SELECT", "Select", "select ", "sqlite", "filesystem error", "[", "//"})
    if (text.find(word) != std::string::npos)
      return true;
  return false;
}
} // namespace

TEST(CheckTool, FindsTheDemoCleanAndAFaultWithItsRow) {
  TGameFolder scratch; // where the writer's shell stands: none of the games checked
  const TToolRun demo = RunTool(
      "quillet-check", {"--root", std::string(QUILLET_BINARY_DIR) + "/demo"}, scratch.Path());
  EXPECT_EQ(demo.exitCode, 0) << demo.err;
  EXPECT_EQ(demo.out, "");

  TGameFolder game;
  game.AddScriptRow({{"seq_no", 7}, {"command", 82}, {"c3", 99}});
  const TToolRun faulty =
      RunTool("quillet-check", {"--root", game.Path().string()}, scratch.Path());
  EXPECT_EQ(faulty.exitCode, 1) << faulty.err;
  EXPECT_EQ(faulty.out, "Script:7: jump target row 99: no row has it\n");
  const TToolRun japanese =
      RunTool("quillet-check", {"--root", game.Path().string()}, scratch.Path(),
              {"LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8"});
  EXPECT_EQ(japanese.out, "Script:7: ジャンプ先の行 99: その行はありません\n");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"--root"}, {"--root", "a", "--root", "b"}, {"--fast"}}) {
    const TToolRun r = RunTool("quillet-check", bad, scratch.Path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
  }
}

// Checked clean means it plays: for each folder the checker's verdict is the player's, and
// what either says names the file and the fault in plain words.
TEST(CheckTool, RefusesExactlyTheFoldersThePlayerRefuses) {
  const bool rootReadsAll = ::geteuid() == 0; // root reads a file whatever its mode says
  struct Case {
    const char* name;
    std::function<void(TGameFolder&)> make;
    bool refused;
    const char* says; // in the checker's message
  };
  const fs::path outside =
      fs::temp_directory_path() / ("quillet-check-outside-" + std::to_string(::getpid()) + ".dat");
  TDatabase::CreateNew(outside.string());
  const Case cases[] = {
      {"a clean folder", [](TGameFolder&) {}, false, ""},
      {"not SQLite", [](TGameFolder& g) { Put(g.DatabasePath(), "no database at all"); }, true,
       "quillet.dat: not a database"},
      {"zero length", [](TGameFolder& g) { Put(g.DatabasePath(), ""); }, true,
       "quillet.dat: not a database"},
      {"no Script", [](TGameFolder& g) { g.Exec("DROP TABLE Script"); }, true, "'Script'"},
      {"no SaveLoad", [](TGameFolder& g) { g.Exec("DROP TABLE SaveLoad"); }, true, "'SaveLoad'"},
      {"no Command", [](TGameFolder& g) { g.Exec("DROP TABLE Command"); }, true, "'Command'"},
      {"Script without ExecTime",
       [](TGameFolder& g) { g.Exec("ALTER TABLE Script DROP COLUMN ExecTime"); }, true,
       "'ExecTime'"},
      {"a link out of the folder",
       [&](TGameFolder& g) {
         fs::remove(g.DatabasePath());
         fs::create_symlink(outside, g.DatabasePath());
       },
       true, "leads out of the game folder"},
      {"a link inside the folder",
       [](TGameFolder& g) {
         fs::rename(g.DatabasePath(), g.Path() / "real.dat");
         fs::create_symlink("real.dat", g.DatabasePath());
       },
       false, ""},
      {"a folder",
       [](TGameFolder& g) {
         fs::remove(g.DatabasePath());
         fs::create_directory(g.DatabasePath());
       },
       true, "quillet.dat: not a regular file"},
      {"no quillet.dat", [](TGameFolder& g) { fs::remove(g.DatabasePath()); }, true,
       "quillet.dat: no such file"},
      {"no read permission",
       [](TGameFolder& g) { fs::permissions(g.DatabasePath(), fs::perms::owner_write); },
       !rootReadsAll, "quillet.dat: permission denied"},
      {"a garbage -wal",
       [](TGameFolder& g) { Put(g.DatabasePath() + "-wal", std::string(5000, '\x5A')); }, false,
       ""},
  };
  for (const Case& c : cases) {
    TGameFolder g;
    c.make(g);
    const TToolRun check = RunTool("quillet-check", {"--root", g.Path().string()}, g.Path());
    const TToolRun play =
        RunTool("quillet-render", {"--root", g.Path().string(), "--frames", "5"}, g.Path());
    EXPECT_EQ(check.exitCode, c.refused ? 1 : 0) << c.name << "\n" << check.out << check.err;
    EXPECT_EQ(play.exitCode == 1, c.refused) << c.name << "\n" << play.err;
    if (!c.refused)
      continue;
    EXPECT_NE(check.err.find(c.says), std::string::npos) << c.name << ": " << check.err;
    EXPECT_FALSE(SaysTooMuch(check.err)) << c.name << ": " << check.err;
    EXPECT_FALSE(SaysTooMuch(play.err)) << c.name << ": " << play.err;
  }
  fs::remove(outside);
}

// The check waits while another program writes, as the player does, instead of failing at once.
TEST(CheckTool, WaitsForAWriterToFinish) {
  TGameFolder g;
  g.Exec("PRAGMA journal_mode = DELETE"); // here a writer's lock keeps readers out
  TDatabase writer(g.DatabasePath());
  writer.Exec("PRAGMA journal_mode = DELETE");
  writer.Exec("BEGIN EXCLUSIVE");
  writer.Exec("UPDATE Script SET TickCount = 1");
  std::thread commit([&writer] {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    writer.Exec("COMMIT");
  });
  const TToolRun check = RunTool("quillet-check", {"--root", g.Path().string()}, g.Path());
  commit.join();
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_EQ(check.err, "");
}

// A check reads the folder and changes nothing in it: a database in WAL mode keeps no -wal or
// -shm of the check's making.
TEST(CheckTool, LeavesNoJournalFilesInTheGameFolder) {
  TGameFolder game;
  game.Exec("PRAGMA journal_mode = WAL");
  game.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  for (const char* side : {"-wal", "-shm"})
    ASSERT_FALSE(std::filesystem::exists(game.DatabasePath() + side)) << side;
  const TToolRun r = RunTool("quillet-check", {"--root", game.Path().string()}, game.Path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* side : {"-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(game.DatabasePath() + side)) << side;
}
