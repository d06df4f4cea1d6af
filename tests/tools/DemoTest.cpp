// The bundled demo game as the build makes it: its generated archives and music, the files its
// rows name, and a headless play-through that takes each branch of its choice.

#include <gtest/gtest.h>

#include "RunTool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "app/GameState.h"
#include "archive/QDArc.h"
#include "base/Encoding.h"
#include "database/Database.h"
#include "graphics/Bmp.h"
#include "sound/WaveFile.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The build's own output, shared by all these tests, so a test that plays it or opens its database
// works on a copy.
const fs::path DemoFolder = fs::path(QUILLET_BINARY_DIR) / "demo";
const char* const Archives[] = {"bg.qda", "chara.qda", "fx.qda", "se.qda"};

Bytes ReadBytes(const fs::path& p) { return ReadFileBytes(p); }

// The root serves twice, as the --root argument and as the folder handed to RunTool.
TToolRun Render(const fs::path& root, const std::vector<std::string>& args) {
  std::vector<std::string> all{"--root", root.string()};
  all.insert(all.end(), args.begin(), args.end());
  return RunTool("quillet-render", all, root);
}

bool Contains(const std::vector<int>& rows, int seq) {
  return std::find(rows.begin(), rows.end(), seq) != rows.end();
}

// Gives the first column of the first row, or -1 when the query finds none. The value is read
// before the reset, because a column can only be read while the statement stands on its row.
int64_t QueryInt(TDatabase& db, const std::string& sql) {
  sqlite3_stmt* s = db.Prepare(sql);
  const int64_t v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  sqlite3_reset(s);
  return v;
}

// The stream closes on return, so this suits looking names up. Decoding an entry needs an open
// stream beside the directory, as ReadQDAEntry's arguments show.
TQDADirectory Directory(const fs::path& archive) {
  std::ifstream in(archive, std::ios::binary);
  return ReadQDADirectory(in);
}

TEST(DemoTest, TheDemoBreaksItsLinesTheJapaneseWay) {
  EXPECT_EQ(GameIniValue(DemoFolder, "text", "LineBreakRule"), "japanese");
}

TEST(DemoTest, ArchivesAreCompressedAndEveryEntryDecodes) {
  // A demo that was not built ends the test here with a plain reason, before any archive is
  // opened.
  ASSERT_TRUE(fs::exists(DemoFolder / "quillet.dat")) << "the demo target builds " << DemoFolder;
  EXPECT_TRUE(fs::is_directory(DemoFolder / "Movie"));
  for (const char* name : Archives) {
    SCOPED_TRACE(name);
    const TQDADirectory dir = Directory(DemoFolder / name);
    EXPECT_TRUE(dir.Compressed());
    // An empty archive would skip the loop below and pass without decoding anything.
    ASSERT_FALSE(dir.Entries.empty());
    std::ifstream in(DemoFolder / name, std::ios::binary);
    for (const TQDADataHeader& entry : dir.Entries) {
      SCOPED_TRACE(entry.ID);
      const Bytes bytes = ReadQDAEntry(in, dir, entry);
      // The extension picks the decoder, and an entry that is neither .bmp nor .wav ends the test.
      if (entry.ID.ends_with(".bmp")) {
        const TWImage picture = ReadBmp(bytes.data(), bytes.size());
        EXPECT_GT(picture.Width(), 0);
      } else {
        ASSERT_TRUE(entry.ID.ends_with(".wav"));
        const TWaveImage wave = ParseWave(bytes);
        EXPECT_EQ(wave.Format.SamplesPerSec, 44100u);
        EXPECT_EQ(wave.Format.BitsPerSample, 16);
        // More than 22050 frames at 44100 a second, so each sound lasts over half a second.
        EXPECT_GT(wave.Frames(), 44100u / 2);
      }
    }
  }
}

TEST(DemoTest, PicturesHaveTheirSizesAndFiguresSoftEdges) {
  // Kinds of fourth byte a picture holds: opaque (0), partly clear, clear (255).
  const std::set<int> Opaque = {0}, Soft = {0, 1, 2}, Translucent = {1, 2};
  const struct {
    const char *archive, *entry;
    int width, height;
    std::set<int> transparency;
  } cases[] = {
      {"bg.qda", "bg_dusk.bmp", 640, 480, Opaque},
      {"bg.qda", "bg_forest.bmp", 640, 480, Opaque},
      {"bg.qda", "bg_room.bmp", 640, 480, Opaque},
      {"bg.qda", "bg_night.bmp", 640, 480, Opaque},
      {"chara.qda", "chara_akari.bmp", 300, 400, Soft},
      {"chara.qda", "chara_sou.bmp", 300, 400, Soft},
      {"chara.qda", "chara_kitsune.bmp", 300, 400, Soft},
      {"fx.qda", "panel_text.bmp", 600, 128, Translucent},
      {"fx.qda", "mask_iris.bmp", 640, 480, Opaque},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const Bytes bytes = ExtractFromQDAFile((DemoFolder / c.archive).string(), c.entry);
    const TWImage picture = ReadBmp(bytes.data(), bytes.size());
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Height(), c.height);
    // Sorts every pixel's fourth byte into one of three kinds: 0 gives 0, 255 gives 2, and
    // anything between, such as 128, gives 1. Pixels are four bytes wide, so for x = 2 the byte
    // read is at 11.
    std::set<int> kinds;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const uint8_t t = picture.ScanLine(y)[4 * x + 3];
        kinds.insert(t == 0 ? 0 : t == 255 ? 2 : 1);
      }
    // The sets must be equal, so a missing kind fails as much as an extra one. A figure with hard
    // edges would give {0, 2} instead of Soft's {0, 1, 2}, and one opaque pixel in the text panel
    // would add 0 to {1, 2}.
    EXPECT_EQ(kinds, c.transparency);
  }
}

TEST(DemoTest, MusicIsAStereoLoopOfHalfAMinute) {
  const Bytes bytes = ReadBytes(DemoFolder / "CD" / "track02.wav");
  const TWaveImage wave = ParseWave(bytes);
  EXPECT_EQ(wave.Format.Channels, 2);
  EXPECT_EQ(wave.Format.SamplesPerSec, 44100u);
  EXPECT_EQ(wave.Format.BitsPerSample, 16);
  // A frame holds one sample for each channel, so the two channels do not double the length. The
  // bounds allow 882000 to 1323000 frames.
  const double seconds = double(wave.Frames()) / 44100;
  EXPECT_GE(seconds, 20);
  EXPECT_LE(seconds, 30);
  // Not silent, and not clipped.
  int peak = 0;
  // Each sample is a low byte followed by a high byte. The cast to int16_t restores the sign, and
  // widening to int before abs keeps the lowest sample in range: bytes 00 80 make -32768, whose
  // size 32768 does not fit in 16 bits. Testing i + 1 leaves out an odd last byte.
  for (size_t i = 0; i + 1 < wave.Samples.size(); i += 2)
    peak = std::max(peak, std::abs(int(int16_t(wave.Samples[i] | wave.Samples[i + 1] << 8))));
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 32000);
}

TEST(DemoTest, EveryFileARowLoadsIsInItsArchive) {
  // Read from a copy: opening the demo's own file would make its journal files appear and vanish
  // under the tests that copy the folder meanwhile.
  const fs::path copy =
      fs::temp_directory_path() / ("quillet-demo-rows-" + std::to_string(getpid()) + ".dat");
  // A file left by an earlier process with the same id is replaced; without the option the copy
  // would throw.
  fs::copy_file(DemoFolder / "quillet.dat", copy, fs::copy_options::overwrite_existing);
  // Deletes the copy and the journal files SQLite may put beside it, however the test ends, a
  // failed ASSERT included. It is declared before db, so db is destroyed first and the files go
  // after it. Removing a file that is not there is no error.
  struct Remove {
    fs::path path;
    ~Remove() {
      for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(path.string() + suffix);
    }
  } removeCopy{copy};
  TDatabase db(copy.string());
  // In the rows of these commands label names the archive and text_exec the file inside it.
  sqlite3_stmt* s = db.Prepare("SELECT seq_no, label, text_exec FROM Script"
                               " WHERE command IN (1, 73, 75) ORDER BY seq_no");
  int rows = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    ++rows;
    const std::string seq = std::to_string(sqlite3_column_int(s, 0));
    const std::string archive = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    const std::string file = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
    SCOPED_TRACE("row " + seq + ": " + archive + " / " + file);
    ASSERT_TRUE(fs::exists(DemoFolder / archive));
    // The database holds UTF-8 while names in an archive are CP932, so the name is converted
    // before the search. The directory is a temporary, so the pointer is compared at once and not
    // kept.
    EXPECT_NE(FindQDAEntry(Directory(DemoFolder / archive), Utf8ToCp932(file)), nullptr);
  }
  sqlite3_reset(s);
  // Guards against a query that matches next to nothing, which would leave the loop with nothing
  // to fail on.
  EXPECT_GT(rows, 10);
}

// Plays a copy of the demo folder, since a run writes its read marks into quillet.dat.
class DemoRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time in separate folders.
    // Leftovers are removed first, since copying onto existing files would throw.
    root_ = fs::path(::testing::TempDir()) /
            ("demo_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::copy(DemoFolder, root_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Gives the lowest seq_no that meets the condition, or -1 if no row does. The condition goes
  // into the SQL as it stands, so it must be a complete expression with its own quotes.
  int SeqOf(const std::string& where) {
    TDatabase db((root_ / "quillet.dat").string());
    return int(QueryInt(db, "SELECT seq_no FROM Script WHERE " + where + " ORDER BY seq_no"));
  }

  fs::path root_;
};

TEST_F(DemoRunTest, StopsAtTheChoiceThenEachBranchRunsToTheEnd) {
  // Without a click on a choice the run settles there (exit status 4).
  const fs::path frames = root_ / "frames";
  const TToolRun settle = Render(root_, {"--auto-click", "--out", frames.string()});
  EXPECT_EQ(settle.exitCode, 4);
  EXPECT_EQ(settle.err, "");
  // Counts the files in the folder, one for each frame drawn. Frames are numbered from 0, so with
  // 120 files the last is 119, and that is the frame at which the branch runs below click.
  const auto shown = std::distance(fs::directory_iterator(frames), fs::directory_iterator());
  ASSERT_GT(shown, 50);
  const std::string lastFrame = std::to_string(shown - 1);

  // The pointer resting on a choice highlights it once, and the run still settles.
  const fs::path hovered = root_ / "hovered";
  // The pointer rests from frame 0 on the point that the first branch clicks later, but no click
  // follows.
  const TToolRun rest =
      Render(root_, {"--auto-click", "--move", "120,390@0", "--out", hovered.string()});
  EXPECT_EQ(rest.exitCode, 4);
  const auto hoverFrames = std::distance(fs::directory_iterator(hovered), fs::directory_iterator());
  EXPECT_LE(hoverFrames, shown + 2) << "one frame for the highlight, not one a pass";

  // Rows are looked up by what they hold, so renumbering the script does not break the test. LIKE
  // needs only the opening words of a line.
  const int end = SeqOf("command = 83 AND label = 'おしまい'");
  const int meet = SeqOf("command = 85");
  const int followed = SeqOf("text_exec LIKE '「光を怖れず%'");
  const int turnedBack = SeqOf("text_exec LIKE '「道を引き返そうと%'");
  // The choice lines are the second and third lines of text window 1 (top 358, 21-pixel lines).
  const struct {
    // Window lines run from 358, 379 and 400, so y 390 falls in the second and 411 in the third.
    const char* click;
    const char* branchLabel;
    int saidLine, notSaidLine;
  } branches[] = {
      {"120,390", "光を追って", followed, turnedBack},
      {"120,411", "引き返して", turnedBack, followed},
  };
  for (const auto& b : branches) {
    SCOPED_TRACE(b.branchLabel);
    const TToolRun run = Render(
        root_, {"--auto-click", "--trace", "--click", std::string(b.click) + "@" + lastFrame});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "") << "no message boxes";
    const std::vector<int> rows = TracedRows(run.out);
    EXPECT_TRUE(Contains(rows, SeqOf("label = '" + std::string(b.branchLabel) + "'")));
    EXPECT_TRUE(Contains(rows, meet)) << "the branches meet again";
    // Each of the two lines is expected in one branch and ruled out in the other. A line missing
    // from the script would therefore fail here, and the check for its absence cannot pass on that
    // account alone.
    EXPECT_TRUE(Contains(rows, b.saidLine)) << "the choice's flag is tested";
    EXPECT_FALSE(Contains(rows, b.notSaidLine));
    EXPECT_TRUE(Contains(rows, end));
  }
}

} // namespace
