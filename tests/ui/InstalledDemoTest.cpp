// The demo as a desktop installs it: cmake --install puts the programs, the demo folder, the
// desktop entry and the icon under a prefix, and the entry's command plays the demo as an
// ordinary user, from a copy of its database in the data folder, the installed folder untouched.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AsPlayer.h"
#include "GameFolder.h"
#include "RunTool.h"
#include "database/Database.h"

namespace {
namespace fs = std::filesystem;

// The words of the entry's Exec line, double quotes removed.
std::vector<std::string> ExecWords(const fs::path& entry) {
  std::ifstream in(entry);
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("Exec="))
      break;
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line.substr(5)) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any || !word.empty())
        words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
    }
  }
  if (any || !word.empty())
    words.push_back(word);
  return words;
}

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(e.path(), folder).string());
  return names;
}

int StartAsPlayer(const std::vector<std::string>& words, const std::vector<std::string>& env) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(30);
    for (const std::string& e : env)
      putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const std::string& w : words)
      argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(31);
  }
  return pid;
}

// The rows the running game has marked read in its copy, read beside it as another program
// would; -1 while that cannot be read. Only once the game has made the copy's log and index
// (as the player), so the test's own user never creates a file the player then cannot write.
int64_t RowsReadSoFar(const fs::path& copy) {
  std::error_code ec;
  for (const char* side : {"-wal", "-shm"})
    if (!fs::exists(copy.string() + side, ec))
      return -1;
  sqlite3* db = nullptr;
  int64_t rows = -1;
  if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select count(*) from Script where TickCount >= 0", -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      rows = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}
} // namespace

TEST(InstalledDemo, TheDesktopEntryPlaysTheReadOnlyDemoFromTheDataFolder) {
  if (getuid() != 0)
    GTEST_SKIP() << "needs root: the player is another user (nobody), whose home is chowned";
  TGameFolder scratch; // a temporary folder; its own quillet.dat plays no part
  const fs::path prefix = scratch.Path() / "prefix", home = scratch.Path() / "home";
  fs::permissions(scratch.Path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const std::string install = "cmake --install '" + std::string(QUILLET_BINARY_DIR) +
                              "' --prefix '" + prefix.string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  for (const char* file :
       {"bin/quillet", "bin/quillet-render", "bin/quillet-qda", "bin/quillet-check",
        "bin/quillet-import", "bin/quillet-publish", "share/applications/quillet-demo.desktop",
        "share/icons/hicolor/scalable/apps/quillet.svg",
        "share/icons/hicolor/256x256/apps/quillet.png", "share/games/quillet-demo/quillet.dat",
        "share/games/quillet-demo/game.ini"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file;

  const fs::path demo = prefix / "share/games/quillet-demo";
  const std::vector<std::string> words =
      ExecWords(prefix / "share/applications/quillet-demo.desktop");
  ASSERT_EQ(words,
            (std::vector<std::string>{(prefix / "bin/quillet").string(), "--root", demo.string()}));
  const std::set<std::string> installed = Listing(demo);
  // The installed tools run from where they landed: the check finds the installed demo clean
  // (and, as the listing at the end shows, writes nothing into it).
  const std::string check =
      "'" + (prefix / "bin/quillet-check").string() + "' --root '" + demo.string() + "' >/dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;

  // The player's own folders: a home, its data folder and a runtime folder for the lock.
  fs::create_directories(home / "run");
  fs::permissions(home / "run", fs::perms::owner_all);
  for (const fs::path& p : {home, home / "run"})
    ASSERT_EQ(chown(p.c_str(), kNobody, kNobody), 0);
  const fs::path copy = home / ".local/share/quillet/quillet-demo/quillet.dat";
  const int pid = StartAsPlayer(
      words, {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy", "HOME=" + home.string(),
              "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=" + (home / "run").string()});
  ASSERT_GT(pid, 0);
  // The copy appears at the start; the game then plays until it has marked rows read, and is
  // ended as by a log-out.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool copied = false, played = false;
  while (!played && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::error_code ec;
    copied = copied || fs::exists(copy, ec);
    played = copied && RowsReadSoFar(copy) > 0;
  }
  EXPECT_TRUE(played) << "no row was marked read while the game ran";
  kill(pid, SIGTERM);
  EXPECT_EQ(WaitForExit(pid, 10000), 0);
  ASSERT_TRUE(copied) << "no copy of the database in the data folder";
  {
    TDatabase db(copy.string());
    sqlite3_stmt* stmt = db.Prepare("select count(*) from Script where TickCount >= 0");
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_GT(sqlite3_column_int64(stmt, 0), 0);
    sqlite3_reset(stmt);
  }
  EXPECT_EQ(Listing(demo), installed);
}
