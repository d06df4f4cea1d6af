// Publishing a writer's folder for players: what the published folder holds, what its copy of
// the database says, what stays of the writer's, and the faults that keep it from being made.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "GameFolder.h"
#include "SqlValue.h"
#include "WritersFolder.h"
#include "archive/QDArc.h"
#include "authoring/GameCheck.h"
#include "authoring/Publish.h"
#include "base/Encoding.h"
#include "base/LocaleText.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {

using TArchiveContent = std::map<std::string, std::vector<uint8_t>>;

// The directory is read first, then each entry through the same stream. Names are stored in CP932
// and become UTF-8 keys here, so they compare directly with the literals in the tests.
TArchiveContent Entries(const fs::path& archive) {
  std::ifstream in(archive, std::ios::binary);
  const TQDADirectory dir = ReadQDADirectory(in);
  TArchiveContent out;
  for (const TQDADataHeader& e : dir.Entries)
    out[Cp932ToUtf8(e.ID)] = ReadQDAEntry(in, dir, e);
  return out;
}

// NULL becomes an empty string, so a row without a label shows two blanks in FileRows: "20
// bg.bmp".
std::string Text(sqlite3_stmt* st, int i) {
  const auto* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// "seq_no label text_exec" for every row of a table that names a file, in seq_no order.
std::vector<std::string> FileRows(const fs::path& database, const std::string& table) {
  // The table name is joined into the statement because SQL parameters can stand for values but
  // not for names.
  TDatabase db(database.string());
  sqlite3_stmt* st = db.Prepare("SELECT seq_no, label, text_exec FROM " + table +
                                " WHERE command IN (1, 73, 75, 87) ORDER BY seq_no");
  std::vector<std::string> rows;
  while (sqlite3_step(st) == SQLITE_ROW)
    rows.push_back(Text(st, 0) + " " + Text(st, 1) + " " + Text(st, 2));
  sqlite3_reset(st);
  return rows;
}

// Every SaveLoad row, each column as its stored bytes.
std::vector<std::string> SaveRows(const fs::path& database) {
  TDatabase db(database.string());
  std::vector<std::string> rows;
  sqlite3_stmt* st = db.Prepare("SELECT * FROM SaveLoad ORDER BY SaveNo");
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::string row;
    // The type is asked for before the bytes, since reading a column may convert it. "<null>"
    // keeps NULL apart from an empty value, and the closing "|" keeps neighbouring columns from
    // running together.
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      row += (sqlite3_column_type(st, i) == SQLITE_NULL
                  ? std::string("<null>")
                  : std::string(reinterpret_cast<const char*>(sqlite3_column_blob(st, i)),
                                size_t(sqlite3_column_bytes(st, i)))) +
             "|";
    rows.push_back(row);
  }
  sqlite3_reset(st);
  return rows;
}

// The value comes back as text, so counts are compared with "0" or "2", not with numbers.
std::string Value(const fs::path& database, const std::string& sql) {
  TDatabase db(database.string());
  return FirstValue(db.Handle(), sql);
}

// Gives each test a filled writer's folder and a separate shelf. Dist() is only a path: the folder
// is not created here, so a test decides whether it exists before publishing. The shelf brings its
// own quillet.dat, which therefore appears in its listings.
class PublishTest : public ::testing::Test {
protected:
  void SetUp() override { MakeWritersFolder(writer_); }
  fs::path Dist() const { return shelf_.Path() / "dist"; }
  TGameFolder writer_, shelf_; // the shelf is the folder the published one goes into
};

TEST_F(PublishTest, PacksTheNamedFilesAndCopiesTheDatabaseAsAPlayerFirstGetsIt) {
  // A table with a saved position is planted so that the checks below can see it dropped from the
  // copy and kept in the original.
  writer_.Exec("CREATE TABLE SavePosition (SaveNo INTEGER PRIMARY KEY, Stamp TEXT, Position BLOB)");
  writer_.Exec("INSERT INTO SavePosition VALUES (50, 'stamp', x'00')");
  std::vector<TPublishProgress> steps;
  // Returning true lets the publishing go on; the calls are kept and checked as a sequence at the
  // end.
  const TPublishResult result = PublishGame(writer_.Path(), Dist(), [&](const auto& p) {
    steps.push_back(p);
    return true;
  });
  // Fatal on failure, because everything below reads the published folder. The first finding is
  // printed when there is one.
  ASSERT_TRUE(result.Published()) << result.error
                                  << (result.findings.empty()
                                          ? ""
                                          : FormatFinding(result.findings.front()));
  EXPECT_EQ(CheckGame(Dist(), {false}).size(), 0u);
  // The listing is exact: the pictures and the knock sound are inside archives and no longer lie
  // loose, while the CD track and game.ini stay ordinary files.
  EXPECT_EQ(FilesUnder(Dist()),
            (std::vector<std::string>{"CD/track02.wav", "chara.qda", "data/photos.qda", "game.ini",
                                      "graphics.qda", "quillet.dat", "sounds.qda"}));

  // Each file once per archive, under the first row's spelling, with the loose file's bytes.
  const std::map<std::string, TArchiveContent> expected{
      {"graphics.qda",
       {{"bg.bmp", WritersFile(writer_, "bg.bmp")},
        {"mask.bmp", WritersFile(writer_, "mask.bmp")}}},
      {"chara.qda", {{"Pics\\Face.BMP", WritersFile(writer_, "Pics/face.bmp")}}},
      {"data/photos.qda", {{"photo.JPG", WritersFile(writer_, "photo.JPG")}}},
      {"sounds.qda", {{"se/knock.wav", WritersFile(writer_, "se/knock.wav")}}},
  };
  // Rows 40 and 50 spell one picture in two ways, and chara.qda holds it once, as row 40 writes
  // it, although the loose file is Pics/face.bmp.
  for (const auto& [archive, content] : expected)
    EXPECT_EQ(Entries(Dist() / archive), content) << archive;

  const fs::path copy = Dist() / "quillet.dat", original = writer_.DatabasePath();
  // Rows without a label now name the archive their file went into, graphics.qda for pictures and
  // sounds.qda for the sound. Row 50, which also differs in its separator, takes the entry's
  // spelling; row 90 differs from its entry in case alone and keeps its own, as does the label
  // CHARA.QDA.
  EXPECT_EQ(FileRows(copy, "Script"),
            (std::vector<std::string>{"20 graphics.qda bg.bmp", "40 chara.qda Pics\\Face.BMP",
                                      "50 CHARA.QDA Pics\\Face.BMP", "60 graphics.qda mask.bmp",
                                      "70 data\\photos.qda photo.JPG", "80 sounds.qda se/knock.wav",
                                      "90 sounds.qda SE/KNOCK.WAV", "100 graphics.qda bg.bmp"}));
  // Other script tables in the database are rewritten as well, not just Script.
  EXPECT_EQ(FileRows(copy, "chapter2"), std::vector<std::string>{"10 graphics.qda BG.BMP"});
  // The same query on the writer's database still shows the blank labels and the old spelling of
  // row 50, so the rewriting took place in the copy alone.
  EXPECT_EQ(FileRows(original, "Script"),
            (std::vector<std::string>{"20  bg.bmp", "40 chara.qda Pics\\Face.BMP",
                                      "50 CHARA.QDA pics/FACE.bmp", "60   mask.bmp",
                                      "70 data\\photos.qda photo.JPG", "80  se/knock.wav",
                                      "90  SE/KNOCK.WAV", "100  bg.bmp"}));

  for (const char* table : {"Script", "chapter2"}) {
    const std::string marked = "SELECT count(*) FROM " + std::string(table) + " WHERE TickCount ";
    // IS NOT also counts NULL, which a plain != would pass over, so zero means that every row of
    // the copy holds -1.
    EXPECT_EQ(Value(copy, marked + "IS NOT -1"), "0") << table;
    EXPECT_EQ(Value(original, marked + "= -1"), "0") << table << ": the writer's marks stay";
  }
  // A newly made folder supplies the save slots to compare with, so the expectation follows the
  // schema.
  TGameFolder fresh;
  EXPECT_EQ(SaveRows(copy), SaveRows(fresh.DatabasePath()));
  EXPECT_EQ(Value(original, "SELECT memo FROM SaveLoad WHERE SaveNo = 3"), "saved");
  EXPECT_EQ(Value(copy, "SELECT count(*) FROM sqlite_master WHERE name = 'SavePosition'"), "0");
  EXPECT_EQ(Value(original, "SELECT count(*) FROM SavePosition"), "1");
  // Slots 50 and 100 still have their pictures in the writer's database, so clearing the copy's
  // slots did not reach back.
  EXPECT_EQ(Value(original, "SELECT count(*) FROM SaveLoad WHERE SaveNo IN (50, 100) AND "
                            "ScreanShot IS NOT NULL"),
            "2");

  // One step after another, each counted, the archives with their sizes.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().step, TPublishStep::CopyDatabase);
  EXPECT_EQ(steps.back().step, TPublishStep::CheckPublished);
  std::map<std::string, size_t> packed;
  for (size_t i = 0; i < steps.size(); ++i) {
    // done starts at 0 and rises by one with each call, so at the last call it is one less than
    // total.
    EXPECT_EQ(steps[i].done, int(i));
    if (steps[i].step == TPublishStep::PackArchive)
      packed[steps[i].name] = steps[i].files;
  }
  EXPECT_EQ(steps.back().total, int(steps.size()));
  // The counts are of files, not rows: graphics.qda has 2, bg.bmp and mask.bmp, although rows 20,
  // 60 and 100 and one row of chapter2 name them.
  EXPECT_EQ(packed,
            (std::map<std::string, size_t>{
                {"chara.qda", 1}, {"data/photos.qda", 1}, {"graphics.qda", 2}, {"sounds.qda", 1}}));
}

// One way to spoil a publish. plant receives both folders before the publish and puts the fault
// in; a null plant stands for the case where the destination itself lies inside the writer's
// folder.
struct TFaultCase {
  const char* what;
  std::function<void(TGameFolder& writer, const fs::path& dist)> plant;
  std::optional<int64_t> row; // the finding's row, or nothing for a failure of the whole
  const char* word;           // in the finding or the reason
};

TEST_F(PublishTest, AFaultLeavesNothingBehindAndTheWritersFolderAsItWas) {
  // Every planted row gets number 140, the number the cases expect in the finding. The specs leave
  // seq_no out because it is put in front here.
  auto row = [](TGameFolder& g, TRowSpec spec) {
    spec.insert(spec.begin(), {{"seq_no", 140}});
    g.AddScriptRow(spec);
  };
  auto put = [](const fs::path& path, const std::string& bytes) {
    // The parent is made first, which for keep.txt is the destination folder itself.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  };
  const std::vector<TFaultCase> cases{
      {"a missing picture",
       [&](TGameFolder& g, const fs::path&) {
         row(g, {{"command", 1}, {"text_exec", "gone.bmp"}});
       },
       140, "'gone.bmp' is not in the game folder"},
      {"a name leaving the folder",
       [&](TGameFolder& g, const fs::path&) {
         // The file really exists beside the game folder, so the refusal has to come from the name
         // leaving the folder and not from a file that cannot be found.
         fs::copy_file(g.Path() / "bg.bmp", g.Path().parent_path() / "outside.bmp",
                       fs::copy_options::overwrite_existing);
         row(g, {{"command", 1}, {"text_exec", "../outside.bmp"}});
       },
       140, "is not in the game folder"},
      {"a picture that does not decode",
       [&](TGameFolder& g, const fs::path&) {
         // The file is present under its right name, so what is left to object to is its content.
         put(g.Path() / "junk.bmp", "not a picture");
         row(g, {{"command", 73}, {"text_exec", "junk.bmp"}});
       },
       140, "cannot be played"},
      {"a label leaving the folder",
       [&](TGameFolder& g, const fs::path&) {
         // The picture is a good one here, which leaves the label as the only fault of the row.
         row(g, {{"command", 1}, {"text_exec", "bg.bmp"}, {"label", "..\\shared.qda"}});
       },
       140, "not a name inside"},
      {"a label naming the game's own file",
       [&](TGameFolder& g, const fs::path&) {
         // Written in another case than game.ini on purpose: the clash must be noticed regardless
         // of case.
         row(g, {{"command", 1}, {"text_exec", "bg.bmp"}, {"label", "Game.INI"}});
       },
       140, "would replace"},
      {"a row naming the database",
       [&](TGameFolder& g, const fs::path&) {
         row(g, {{"command", 75}, {"text_exec", "QUILLET.DAT"}});
       },
       140, "is a database of the game"},
      {"two files of one entry name",
       [&](TGameFolder& g, const fs::path&) {
         // Differs from the folder's mask.bmp in case alone. Both would go into graphics.qda,
         // where the two names count as one.
         put(g.Path() / "MASK.bmp", "another");
         row(g, {{"command", 1}, {"text_exec", "MASK.bmp"}});
       },
       140, "different files of one name"},
      {"a jump to no row",
       [&](TGameFolder& g, const fs::path&) {
         row(g, {{"command", 82}, {"c3", 999}});
       },
       140, "999"},
      {"a destination that is not empty",
       [&](TGameFolder&, const fs::path& dist) { put(dist / "keep.txt", "mine"); }, std::nullopt,
       "is not empty"},
      {"a destination inside the game folder", nullptr, std::nullopt, "inside the game folder"},
  };
  for (const TFaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder writer, shelf;
    MakeWritersFolder(writer);
    // Without a plant the destination is put under the writer's folder, which is the fault of the
    // last case.
    const fs::path dist = c.plant ? shelf.Path() / "dist" : writer.Path() / "dist";
    if (c.plant)
      c.plant(writer, dist);
    // Taken after planting, so the planted files belong to the state that must come through
    // unchanged.
    const std::vector<std::string> writersFiles = FilesUnder(writer.Path());
    const std::vector<std::string> shelfFiles = FilesUnder(shelf.Path());
    // The last row naming a file is the planted 140 where its command is 1, 73 or 75. In the jump
    // case and the two destination cases it is row 100.
    const std::string writersRows = FileRows(writer.DatabasePath(), "Script").back();

    const TPublishResult result = PublishGame(writer.Path(), dist);
    EXPECT_FALSE(result.Published());
    // The reason and the findings are gathered into one English text, because a fault of the whole
    // is told in error and a fault of a row in a finding.
    std::string said = InEnglish(result.error);
    for (const TGameFinding& f : result.findings) {
      said += FormatFinding(f, InEnglish) + "\n";
      if (c.row) {
        // Checked for every finding, so a planted fault must not bring up complaints about other
        // rows.
        EXPECT_EQ(f.seq_no, c.row) << FormatFinding(f);
      }
    }
    EXPECT_NE(said.find(c.word), std::string::npos) << said;
    EXPECT_EQ(FilesUnder(shelf.Path()), shelfFiles) << "no half-written folder";
    EXPECT_EQ(FilesUnder(writer.Path()), writersFiles);
    EXPECT_EQ(FileRows(writer.DatabasePath(), "Script").back(), writersRows);
    // This file lies outside both test folders and would otherwise be left behind for the next
    // case.
    fs::remove(writer.Path().parent_path() / "outside.bmp");
  }
}

TEST_F(PublishTest, CancellingStopsAtTheNextStepAndLeavesNothing) {
  // Returning false at the first archive stops the publish after the database step has been
  // announced, when there is already something to take back.
  const TPublishResult result = PublishGame(writer_.Path(), Dist(), [](const TPublishProgress& p) {
    return p.step != TPublishStep::PackArchive;
  });
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.Published());
  // The one file left is the shelf's own database, so neither the destination nor a temporary
  // folder remains.
  EXPECT_EQ(FilesUnder(shelf_.Path()), std::vector<std::string>{"quillet.dat"});

  // An empty destination folder is taken, and the same folder published again is refused.
  fs::create_directory(Dist());
  EXPECT_TRUE(PublishGame(writer_.Path(), Dist()).Published());
  // The publish just before filled the folder, so the same call is now refused.
  EXPECT_NE(InEnglish(PublishGame(writer_.Path(), Dist()).error).find("not empty"),
            std::string::npos);
}

} // namespace
