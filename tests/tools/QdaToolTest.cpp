// The archive tool quillet-qda, run as the writer runs it.

#include <gtest/gtest.h>

#include "RunTool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "archive/QDAPack.h"
#include "archive/QDArc.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& p) { return ReadFileBytes(p); }

// The stream is a temporary that closes at the end of the statement, so the bytes are on file
// before a tool is started to read them. Empty data still makes a file, of length 0.
void WriteBytes(const fs::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

class QdaToolTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name give each test a folder of its own, so tests running side
    // by side do not meet.
    dir_ = fs::path(::testing::TempDir()) /
           ("qdatool_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool in the test's folder.
  TToolRun Run(const std::vector<std::string>& args,
               const std::vector<std::string>& env = {kEnglishLocale}) {
    // Unless a test passes its own environment the tool runs in the English locale, so messages
    // can be compared whatever the tester's language is.
    return RunTool("quillet-qda", args, dir_, env);
  }

  fs::path dir_;
};

TEST_F(QdaToolTest, PackThenExtractReturnsEveryFile) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(3);
  Bytes noise(100000);
  for (uint8_t& b : noise)
    b = static_cast<uint8_t>(rng());
  // Three hard cases: noise that hardly compresses, a file with no bytes, and a long run of one
  // byte. The last one's name begins with ソ, whose second byte in CP932 is 0x5C, the backslash;
  // code that split names byte by byte would cut it there.
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"noise.bin", noise},
      {"empty.wav", {}},
      {"ソ背景.bmp", Bytes(200000, 0x5F)},
  };
  fs::create_directories(dir_ / "in");
  std::vector<std::string> paths;
  for (const auto& [name, bytes] : files) {
    WriteBytes(dir_ / "in" / name, bytes);
    // Files are packed by a path with a folder, yet the listing and the extraction below expect
    // the bare name.
    paths.push_back("in/" + name);
  }
  // Both passes write the same game.qda, so the second also shows that packing replaces an
  // existing archive.
  for (bool compress : {true, false}) {
    std::vector<std::string> args = {"pack"};
    if (compress)
      args.push_back("--compress");
    args.push_back("game.qda");
    args.insert(args.end(), paths.begin(), paths.end());
    ASSERT_EQ(Run(args).exitCode, 0);

    std::ifstream archive(dir_ / "game.qda", std::ios::binary);
    const TQDADirectory packed = ReadQDADirectory(archive);
    ASSERT_EQ(packed.Entries.size(), files.size());
    std::string expectedList;
    for (size_t i = 0; i < files.size(); ++i) {
      // The compressed size cannot be foretold, so it is taken from the archive's directory;
      // without compression it must equal the file's own size. The noise then lists as noise.bin,
      // 100000 and 100000, separated by tabs.
      const uint32_t stored =
          compress ? packed.Entries[i].Length : uint32_t(files[i].second.size());
      expectedList += files[i].first + "\t" + std::to_string(stored) + "\t" +
                      std::to_string(files[i].second.size()) + "\n";
    }
    TToolRun list = Run({"list", "game.qda"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, expectedList);

    // Without this the files of the first pass could satisfy the checks of the second.
    fs::remove_all(dir_ / "out");
    ASSERT_EQ(Run({"extract-all", "game.qda", "out"}).exitCode, 0);
    for (const auto& [name, bytes] : files) {
      EXPECT_EQ(ReadBytes(dir_ / "out" / name), bytes) << name;
      // Clears the file of the earlier pass, so the one read below is the one just extracted.
      fs::remove(dir_ / name);
      ASSERT_EQ(Run({"extract", "game.qda", name}).exitCode, 0) << name;
      EXPECT_EQ(ReadBytes(dir_ / name), bytes) << name;
    }
    // The name is given in capitals to show that the search ignores letter case; -o chooses the
    // name written.
    ASSERT_EQ(Run({"extract", "game.qda", "NOISE.BIN", "-o", "copy.bin"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir_ / "copy.bin"), noise);
  }
}

TEST_F(QdaToolTest, ExtractStaysInsideTheFolderAndTakesTheFirstOfEqualNames) {
  // Backslashes in entry names act as folder separators. The last two names differ only in letter
  // case, and their contents, 1 and 2, tell which was taken.
  WriteBytes(dir_ / "tricky.qda", PackQDA({{"..\\escape.txt", {'x'}},
                                           {"sub\\ok.txt", {'o', 'k'}},
                                           {"Same.txt", {'1'}},
                                           {"same.TXT", {'2'}}},
                                          false));
  fs::create_directories(dir_ / "work");
  // With no output name the entry's own path would lead out of the folder, so the tool refuses it.
  // With -o the caller decides where the bytes go, and the same entry is extracted.
  TToolRun escape = Run({"extract", "tricky.qda", "..\\escape.txt"});
  EXPECT_EQ(escape.exitCode, 1);
  EXPECT_NE(escape.err.find("escape.txt"), std::string::npos) << escape.err;
  EXPECT_EQ(Run({"extract", "tricky.qda", "..\\escape.txt", "-o", "e.txt"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(dir_ / "e.txt"), Bytes{'x'});

  TToolRun all = Run({"extract-all", "tricky.qda", "work/all"});
  EXPECT_EQ(all.exitCode, 1); // the escaping entry is refused, the rest extracted
  // Seen from work/all, the entry's path leads to work/escape.txt, so that is where a stray file
  // would be.
  EXPECT_FALSE(fs::exists(dir_ / "work" / "escape.txt"));
  EXPECT_EQ(ReadBytes(dir_ / "work" / "all" / "sub" / "ok.txt"), (Bytes{'o', 'k'}));
  EXPECT_EQ(ReadBytes(dir_ / "work" / "all" / "Same.txt"), Bytes{'1'});
  // Had the second entry been written as well, it would be a file of its own wherever the file
  // system tells letter case apart.
  EXPECT_FALSE(fs::exists(dir_ / "work" / "all" / "same.TXT"));
}

TEST_F(QdaToolTest, UsageErrorsExitTwoAndArchiveErrorsExitOne) {
  WriteBytes(dir_ / "a.txt", {'a'});
  WriteBytes(dir_ / "junk.qda", Bytes(300, 7));
  ASSERT_EQ(Run({"pack", "game.qda", "a.txt"}).exitCode, 0);
  // An empty command line, an unknown command, too few or too many arguments, -o with no name
  // after it, and a pack with no files.
  const std::vector<std::vector<std::string>> usage = {
      {},
      {"unpack", "game.qda"},
      {"list"},
      {"list", "a", "b"},
      {"extract", "game.qda"},
      {"extract", "game.qda", "a.txt", "-o"},
      {"extract-all", "game.qda"},
      {"pack", "x.qda"},
  };
  for (const auto& args : usage) {
    TToolRun r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
  }
  // The archive's own messages speak the locale's language, as the tool's do.
  const struct {
    std::vector<std::string> args;
    // The system's own reason, such as "No such file or directory", stays in English within the
    // Japanese messages too.
    std::string english, japanese;
  } failures[] = {
      {{"extract", "game.qda", "b.txt"},
       "quillet-qda: The archive holds no data with the ID 'b.txt'\n",
       "quillet-qda: アーカイブ内には指定されたID 'b.txt' を持つデータが見つかりません\n"},
      {{"list", "junk.qda"},
       "quillet-qda: This is not data that Quadruple D Archive can handle\n",
       "quillet-qda: Quadruple D Archiveの扱えるデータではありません\n"},
      {{"list", "missing.qda"},
       "quillet-qda: cannot open 'missing.qda': No such file or directory\n",
       "quillet-qda: 'missing.qda' を開けません: No such file or directory\n"},
      {{"pack", "new.qda", "a.txt", "missing.txt"},
       "quillet-qda: cannot open 'missing.txt': No such file or directory\n",
       "quillet-qda: 'missing.txt' を開けません: No such file or directory\n"},
      {{"pack", "new.qda", "a.txt", "./a.txt"},
       "quillet-qda: two files are named 'a.txt' (letter case aside)\n",
       "quillet-qda: 'a.txt' という名前のファイルが二つあります "
       "(大文字と小文字の違いは見ません)\n"},
  };
  for (const auto& f : failures)
    for (const auto& [locale, said] :
         {std::pair{"LC_ALL=en_US.UTF-8", f.english}, std::pair{"LANG=ja_JP.UTF-8", f.japanese},
          std::pair{"LC_ALL=C", f.japanese}}) {
      // Blanking all three variables keeps the tester's own settings out: LC_ALL outranks
      // LC_MESSAGES, which outranks LANG, so an inherited LC_ALL would hide LANG=ja_JP.UTF-8. The
      // locale under test comes last because it repeats a name blanked before it.
      const TToolRun r = Run(f.args, {"LC_ALL=", "LC_MESSAGES=", "LANG=", locale});
      EXPECT_EQ(r.exitCode, 1) << f.args[0] << " " << f.args[1];
      EXPECT_EQ(r.err, said) << locale;
    }
  // Both failing pack commands name new.qda, so a failed pack must leave no archive behind, not
  // even a partial one.
  EXPECT_FALSE(fs::exists(dir_ / "new.qda"));
}

} // namespace
