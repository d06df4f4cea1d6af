// A new game folder: what it holds passes the game check, it goes only where nothing is yet, and
// a refusal writes nothing at all.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "GameFolder.h"
#include "app/GameState.h"
#include "authoring/GameCheck.h"
#include "authoring/NewGame.h"
#include "authoring/StarterScene.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {

// Every path under `root`, relative to it, folders marked with a trailing '/'.
std::set<std::string> Listing(const fs::path& root) {
  // A sorted set makes two listings equal whenever the same paths exist, whatever order the
  // directory was walked in. File contents are not compared.
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(e.path(), root).string();
    // is_directory() follows links, so without the symlink test a link to a folder would be listed
    // as a folder.
    names.insert(e.is_directory() && !e.is_symlink() ? name + "/" : name);
  }
  return names;
}

// Gives the first column of the first row, or -1 when there is no row. The callers here ask for
// counts, which are never negative, so -1 cannot pass for a real answer.
int64_t QueryInt(const fs::path& database, const std::string& sql) {
  TDatabase db(database.string());
  sqlite3_stmt* s = db.Prepare(sql);
  const int64_t v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  sqlite3_reset(s);
  return v;
}

// One line per finding, so a comparison with "" prints what was found when it fails.
std::string Findings(const fs::path& root) {
  std::string all;
  for (const TGameFinding& f : CheckGame(root, {.bCorvina = true}))
    all += FormatFinding(f) + "\n";
  return all;
}

// The game as it must come out wherever it was made.
void ExpectPlayableGame(const TNewGame& game, const fs::path& where) {
  EXPECT_EQ(game.folder, where);
  // The reported names must follow the rules of Listing: relative to the folder, with '/' after a
  // folder. The comparison then fails both for a file made but not reported and for one reported
  // but not made.
  const std::set<std::string> made(game.files.begin(), game.files.end());
  EXPECT_EQ(Listing(where), made) << "exactly what it says it made, no temporary left inside";
  EXPECT_TRUE(made.contains("quillet.dat") && made.contains("game.ini") && made.contains("Movie/"));
  EXPECT_EQ(Findings(where), "");
  EXPECT_EQ(GameName(where), game.name);
  EXPECT_EQ(GameIniValue(where, "text", "LineBreakRule"), "japanese");
  const fs::path db = where / "quillet.dat";
  // The expected count comes from the starter scene itself, so adding a row to the scene needs no
  // change here.
  EXPECT_EQ(QueryInt(db, "select count(*) from Script"), int64_t(StarterScene().size()));
  EXPECT_EQ(QueryInt(db, "select count(*) from Script where TickCount >= 0"), 0) << "none read";
  EXPECT_EQ(QueryInt(db, "select count(*) from SaveLoad"), 24 + 27) << "the schema's slots";
}

} // namespace

TEST(NewGame, AFolderNotYetThereIsMadeWholeAndPassesTheCheck) {
  TGameFolder scratch;
  // Taken first because the scratch folder may already hold files of its own.
  const std::set<std::string> before = Listing(scratch.Path());
  const fs::path where = scratch.Path() / "朝の丘";
  const TNewGame game = CreateNewGame(where);
  ExpectPlayableGame(game, where);
  EXPECT_EQ(game.name, "朝の丘") << "named after its folder";
  std::set<std::string> after = Listing(scratch.Path());
  for (const std::string& f : Listing(where))
    after.erase("朝の丘/" + f);
  // Listing(where) names what lies inside the new folder but not the folder itself, so that entry
  // is taken out separately.
  after.erase("朝の丘/");
  EXPECT_EQ(after, before) << "nothing beside it";
}

TEST(NewGame, AnEmptyFolderKeepsItsPlaceAndTheGivenNameStaysOnOneLine) {
  TGameFolder scratch;
  const fs::path where = scratch.Path() / "empty";
  fs::create_directory(where);
  struct stat st {};
  ASSERT_EQ(::stat(where.c_str(), &st), 0);
  // A trailing separator and a "." part name the same folder.
  const TNewGame game = CreateNewGame(scratch.Path() / "." / "empty/", "夜明け\nの 物語");
  ExpectPlayableGame(game, where);
  EXPECT_EQ(game.name, "夜明け の 物語");
  struct stat now {};
  ASSERT_EQ(::stat(where.c_str(), &now), 0);
  // A new folder renamed over the empty one would pass every check above; the inode number is what
  // tells them apart.
  EXPECT_EQ(now.st_ino, st.st_ino) << "the same folder, not one renamed over it";
}

TEST(NewGame, APlaceThatHoldsSomethingIsRefusedAndNothingIsWritten) {
  const struct {
    const char* what;
    const char* path;                             // inside a scratch folder
    std::function<void(const fs::path&)> prepare; // makes `p` what the case is about
    const char* reason;
  } cases[] = {
      {"a folder with a file", "game",
       [](const fs::path& p) {
         fs::create_directory(p);
         std::ofstream(p / "notes.txt") << "mine";
       },
       "空のフォルダではありません"},
      {"a game folder", "game",
       [](const fs::path& p) {
         fs::create_directory(p);
         // An empty file of this name is enough to get the game folder's own reason instead of the
         // general one for a folder that is not empty.
         std::ofstream(p / "quillet.dat") << "";
       },
       "すでにゲームのフォルダです"},
      {"a hidden entry only", "game", [](const fs::path& p) { fs::create_directories(p / ".git"); },
       "空のフォルダではありません"},
      {"a file", "game", [](const fs::path& p) { std::ofstream(p) << "x"; },
       "フォルダではありません"},
      {"a link to nowhere", "game", [](const fs::path& p) { fs::create_symlink("gone", p); },
       "フォルダではありません"},
      {"no folder to hold it", "none/game", [](const fs::path&) {}, "親フォルダ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder scratch;
    const fs::path where = scratch.Path() / c.path;
    c.prepare(where);
    // Listed after prepare, so what the case planted counts as part of the state to keep.
    const std::set<std::string> before = Listing(scratch.Path());
    try {
      CreateNewGame(where);
      // This failure does not end the test, so the listing below is still compared.
      ADD_FAILURE() << "made a game in " << where;
    } catch (const std::runtime_error& e) {
      // Filesystem errors are runtime_errors too, so catching the type proves little. The text
      // must hold the expected reason and the path that was refused.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(where.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(Listing(scratch.Path()), before);
  }
  EXPECT_THROW(CreateNewGame(""), std::runtime_error);
}

// A write that fails halfway (here: files may not grow beyond 200 KB, so the database is made and
// the first picture is not) takes back everything, in both places a game can be built.
TEST(NewGame, AFailureHalfwayLeavesNothingBehind) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "an empty folder" : "a new folder");
    TGameFolder scratch;
    const fs::path where = scratch.Path() / "game";
    if (existing)
      fs::create_directory(where);
    const std::set<std::string> before = Listing(scratch.Path());
    // The file size limit is set in a child process, because a lowered hard limit would otherwise
    // stay on the test program and hit later tests.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // The limit is 204800 bytes. SIGXFSZ is ignored first, so a write beyond it returns an error
      // that can be reported instead of killing the child.
      const rlimit limit{200 * 1024, 200 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      try {
        CreateNewGame(where);
      } catch (const std::runtime_error& e) {
        // Exit code 0 means refused with the expected message, 2 refused with another, and 1 that
        // the game was made. _exit skips destructors and exit handlers, so the child does not run
        // the cleanup that belongs to its parent.
        const bool named =
            std::string(e.what()).find("新しいゲームを作れませんでした") != std::string::npos;
        ::_exit(named ? 0 : 2);
      }
      ::_exit(1);
    }
    int status = -1;
    // The folder may be listed only once the child has ended; before that its files could still
    // come and go.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused with its reason";
    EXPECT_EQ(Listing(scratch.Path()), before);
  }
}
