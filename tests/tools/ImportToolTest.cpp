// quillet-import, and the player meeting an old Jet quillet.dat, run as a writer runs them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "RunTool.h"

namespace fs = std::filesystem;

namespace {
const fs::path kNwind = fs::path(QUILLET_TESTDATA_DIR) / "jet" / "nwind.mdb";

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}
} // namespace

TEST(ImportTool, WritesEveryTableAndSaysHowManyRows) {
  if (!fs::exists(kNwind))
    GTEST_SKIP() << kNwind << " is absent";
  TGameFolder work;
  const TToolRun r = RunTool("quillet-import", {kNwind.string(), "n.db"}, work.Path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Order Details: 2155 rows\n"), std::string::npos) << r.out;
  EXPECT_EQ(Count(r.out, " rows\n"), 8u) << r.out;
  EXPECT_TRUE(fs::exists(work.Path() / "n.db"));
}

TEST(ImportTool, BadUsageAndBadInputEndWithTheirStatus) {
  TGameFolder work;
  WriteBytes(work.Path() / "not.mdb", {'n', 'o', 'p', 'e'});
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{}, 2, "usage"},
      {{"only-one"}, 2, "usage"},
      {{"not.mdb", "out.db"}, 1, "not.mdb: not a Jet 3 or Jet 4 database"},
      {{"missing.mdb", "out.db"}, 1, "missing.mdb"},
      {{kNwind.string(), "quillet.dat"}, 1, "exists already"},
  };
  for (const Case& c : cases) {
    const TToolRun r = RunTool("quillet-import", c.args, work.Path());
    EXPECT_EQ(r.exitCode, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(work.Path() / "out.db"));
  }
}

// An output that cannot be made is what the message is about, whatever the old file holds.
TEST(ImportTool, AnOutputThatCannotBeMadeIsNamedFirst) {
  if (!fs::exists(kNwind))
    GTEST_SKIP() << kNwind << " is absent";
  TGameFolder work;
  const TToolRun r = RunTool("quillet-import", {kNwind.string(), "no-folder/out.db"}, work.Path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.rfind("quillet-import: no-folder/out.db: ", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find(kNwind.string()), std::string::npos) << r.err;
}

// No old game file is at hand, so the test makes one from the sample: its catalogue's name
// "Orders" becomes "Script" (the same length in UTF-16), which turns that table into the
// script the player starts with.
TEST(ImportTool, ThePlayerConvertsAnOldGameOnceAndStarts) {
  if (!fs::exists(kNwind))
    GTEST_SKIP() << kNwind << " is absent";
  std::vector<uint8_t> dat = ReadFileBytes(kNwind);
  const std::u16string from = u"Orders", to = u"Script";
  const auto* f = reinterpret_cast<const uint8_t*>(from.data());
  auto at = std::search(dat.begin(), dat.end(), f, f + from.size() * 2);
  ASSERT_NE(at, dat.end());
  std::copy_n(reinterpret_cast<const uint8_t*>(to.data()), to.size() * 2, at);

  TGameFolder game;
  WriteBytes(game.DatabasePath(), dat);
  const std::vector<std::string> args{"--root", game.Path().string(), "--frames", "2"};
  const TToolRun first = RunTool("quillet-render", args, game.Path());
  // The message names the file with its folder: the player may have started from anywhere.
  const std::string file = (fs::canonical(game.Path()) / "quillet.dat").string();
  EXPECT_EQ(Count(first.err, "message: Converted " + file + " to the new format (SQLite)"), 1u)
      << first.err;
  EXPECT_EQ(first.exitCode, 0) << first.err; // it played the script to its end
  EXPECT_EQ(ReadFileBytes(game.Path() / "quillet.dat.jet"), dat);
  EXPECT_EQ(game.QueryInt("SELECT count(*) FROM Script"), 830);

  const TToolRun second = RunTool("quillet-render", args, game.Path());
  EXPECT_EQ(Count(second.err, "Converted"), 0u) << second.err;
  EXPECT_EQ(second.exitCode, 0) << second.err;
}
