// Finding the files that script rows name inside the game folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "base/GamePath.h"

namespace fs = std::filesystem;

namespace {

// Builds a game folder next to an outside folder, so that a lookup which escapes has a real file
// to find. A.txt and a.txt are separate files, so the tests need a file system that tells case
// apart.
class GamePathTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process ID and the test name keep tests that run at the same time out of each other's
    // folders.
    base_ = fs::path(::testing::TempDir()) /
            ("gamepath_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    root_ = base_ / "game";
    fs::create_directories(root_ / "Data");
    fs::create_directories(root_ / "se");
    fs::create_directories(base_ / "outside");
    for (const char* f : {"Data/BG01.bmp", "se/Click.wav", "日本語.bmp", "A.txt", "a.txt"})
      std::ofstream(root_ / f) << f;
    std::ofstream(base_ / "outside" / "secret.txt") << "secret";
    // Two links lead out of the game folder, one to a folder and one to a file. The third stays
    // inside; its target is relative and is resolved from the folder that holds the link.
    fs::create_directory_symlink(base_ / "outside", root_ / "outlink");
    fs::create_symlink(base_ / "outside" / "secret.txt", root_ / "secret.txt");
    fs::create_directory_symlink("Data", root_ / "inlink");
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path base_, root_;
};

TEST_F(GamePathTest, FindsNamesExactlyElseIgnoringCase) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Data/BG01.bmp", "Data/BG01.bmp"},
      {"data\\bg01.BMP", "Data/BG01.bmp"},
      {".\\Data\\\\BG01.bmp", "Data/BG01.bmp"},
      {"Data/../SE/click.WAV", "se/Click.wav"},
      {"日本語.bmp", "日本語.bmp"},
      {"日本語.BMP", "日本語.bmp"},
      {"a.txt", "a.txt"}, // an exact match wins over a case-insensitive one
      {"A.txt", "A.txt"},
      {"a.TXT", "A.txt"}, // else the byte-wise smallest
      {"inlink/bg01.bmp", "inlink/BG01.bmp"},
      {"DATA", "Data"},
  };
  for (const auto& [name, expected] : cases) {
    auto found = ResolveGamePath(root_, name);
    ASSERT_TRUE(found) << name;
    // The result carries the spelling on disk, and a link that stays inside keeps its own name:
    // inlink is not replaced by Data.
    EXPECT_EQ(*found, root_ / expected) << name;
  }
}

// Some of these would reach a real file and are still refused: "..\\game\\A.txt" leaves the folder
// and comes back, and the absolute path names a file inside it. The last name is given its length
// so that the zero byte stays in; cut there, it would match A.txt.
TEST_F(GamePathTest, NamesThatLeaveTheFolderOrMatchNothingAreNotFound) {
  const std::vector<std::string> names = {"",
                                          ".",
                                          "missing.bmp",
                                          "Data/missing.bmp",
                                          "BG01.bmp/x",
                                          "../outside/secret.txt",
                                          "Data/../../outside/secret.txt",
                                          "..\\game\\A.txt",
                                          "/etc/passwd",
                                          "\\etc\\passwd",
                                          (root_ / "A.txt").string(),
                                          "outlink/secret.txt",
                                          "OUTLINK/Secret.TXT",
                                          "secret.txt",
                                          std::string("A.txt\0x", 7)};
  for (const std::string& name : names)
    EXPECT_FALSE(ResolveGamePath(root_, name)) << name;
  // A missing root is an ordinary "not found", not an exception.
  EXPECT_FALSE(ResolveGamePath(base_ / "no such folder", "A.txt"));
}

} // namespace
