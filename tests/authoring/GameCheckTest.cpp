/*
 * Plants faults in a temporary game folder, runs CheckGame over it and compares the findings with
 * the ones each case expects. Rows go into the script table through the folder helper, while
 * pictures, sounds and archives are written beside the database. Found reduces findings to a
 * comparable set, so a fault that goes unreported and a report nobody planted both fail. Later
 * tests cover loose files in place of archives, an unreadable database, agreement with the running
 * player, and the limits on long or repeated messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "GameFolder.h"
#include "RunTool.h"
#include "SoundTestFiles.h"
#include "archive/QDAPack.h"
#include "authoring/GameCheck.h"
#include "base/LocaleText.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {

// Stands in for a damaged picture, sound, archive or database, so these cases fail on content and
// not on a missing file.
const std::vector<uint8_t> kJunk{'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e'};

// Puts the row number and command ahead of the case's own columns, so a case lists only what
// matters to it.
TRowSpec Row(int64_t seq, int64_t command, TRowSpec more = {}) {
  more.insert(more.begin(), {{"seq_no", seq}, {"command", command}});
  return more;
}

using TWhere = std::tuple<std::string, std::optional<int64_t>, std::string>; // table, row, word

// The findings as (table, row) with the word of each message that the case expects.
std::set<TWhere> Found(const std::vector<TGameFinding>& findings,
                       const std::vector<TWhere>& expected) {
  // A set ignores the order of findings, and also merges two findings that reduce to the same
  // triple.
  std::set<TWhere> out;
  for (const TGameFinding& f : findings) {
    const std::string english = InEnglish(f.message);
    // Stays in place when no expectation matches, so the failure output shows the whole message of
    // the surplus finding.
    std::string word = "<unexpected: " + english + ">";
    // Table and row must match as well as the word. If several expectations fit one message the
    // last wins, so two words expected on one row need two separate findings, as with "flag 101"
    // and "555" on row 160.
    for (const auto& [table, seq, w] : expected)
      if (table == f.table && seq == f.seq_no && english.find(w) != std::string::npos)
        word = w;
    out.emplace(f.table, f.seq_no, word);
  }
  return out;
}
} // namespace

// Good and faulty uses of the same command stand side by side, so the test also proves that valid
// rows stay silent.
TEST(GameCheck, ReportsEachPlantedFaultWithItsRowAndNothingElse) {
  TGameFolder g;
  PutFile(g.Path() / "Pics" / "bg.qda", PackQDA({{"room.bmp", WriteBmp(TWImage(4, 4))},
                                                 {"broken.bmp", kJunk},
                                                 {"tone.wav", ToneWave({})},
                                                 {"noise.wav", kJunk}},
                                                false));
  PutFile(g.Path() / "CD" / "Track02.ogg", kJunk); // found by name, played or not
  const std::string qda = "Pics\\BG.QDA";          // another case and Windows separators
  g.AddRow("script_b", Row(1, 84));
  // Has the two columns that make it look like a script but lacks others such as ExecTime, so the
  // finding is about the table and carries no row number. SavePosition below has neither column
  // and must not be reported.
  g.Exec("CREATE TABLE broken_table (seq_no INTEGER, command INTEGER)");
  g.Exec("CREATE TABLE SavePosition (SaveNo INTEGER PRIMARY KEY, Stamp TEXT, Position BLOB)");
  // Of these three saves, the first points at a row that Script lacks and the second at a table
  // that does not exist. The third is valid although it spells the table 'script', so table names
  // must match regardless of case.
  g.Exec("UPDATE SaveLoad SET seq_no = '999', ScriptName = 'Script' WHERE SaveNo = 3");
  g.Exec("UPDATE SaveLoad SET seq_no = '10', ScriptName = 'nowhere' WHERE SaveNo = 4");
  g.Exec("UPDATE SaveLoad SET seq_no = '10', ScriptName = 'script' WHERE SaveNo = 5");
  const std::vector<TRowSpec> rows{
      Row(5, 22, {{"ID1", 1}}), // before the window exists
      Row(10, 1, {{"text_exec", "room.bmp"}, {"label", qda}}),
      Row(20, 1, {{"text_exec", "ROOM.BMP"}, {"label", "pics/bg.qda"}}),
      Row(30, 1, {{"text_exec", "missing.bmp"}, {"label", qda}}),
      Row(40, 1, {{"text_exec", "room.bmp"}, {"label", "nope.qda"}}),
      Row(45, 1, {{"text_exec", "room.bmp"}}),
      Row(50, 1, {{"text_exec", "broken.bmp"}, {"label", qda}}),
      Row(60, 73, {{"text_exec", "tone.wav"}, {"label", qda}}),
      Row(70, 75, {{"text_exec", "noise.wav"}, {"label", qda}}),
      Row(80, 71, {{"ID1", 2}}),
      Row(90, 71, {{"ID1", 5}}),
      Row(100, 21, {{"ID1", 1}}),
      Row(110, 22, {{"ID1", 1}}),
      Row(120, 22, {{"ID1", 2}}),
      Row(130, 82, {{"c3", 10}}),
      Row(140, 82, {{"c3", 777}}),
      Row(150, 23, {{"ID1", 1}, {"c1", 5}, {"c3", 10}}),
      Row(160, 23, {{"ID1", 1}, {"c1", 101}, {"c3", 555}}),
      Row(170, 86, {{"command_mode", 0}, {"c1", -1}}),
      Row(175, 86, {{"command_mode", 2}, {"c1", 500}}), // mode 2 sets nothing
      Row(180, 85, {{"command_mode", 0}, {"c1", 150}, {"c7", 10}}),
      Row(185, 85, {{"command_mode", 1}, {"c1", 0}, {"c3", -4}, {"c7", 10}}), // no conditions
      Row(190, 91, {{"text_exec", "script_b"}}),
      Row(200, 91, {{"text_exec", "no_such"}}),
      Row(210, 91, {{"text_exec", "x; DROP TABLE Script"}}),
      Row(220, 87, {{"ID1", 100}}),
      Row(230, 87, {{"ID1", 50}}),
      Row(240, 24, {{"ID1", 3}}),
      Row(30000000, 84), // the last row a player runs
      Row(30000010, 84), // what the text tools write next: never played
      Row(30000020, 84),
  };
  for (const TRowSpec& r : rows)
    g.AddScriptRow(r);

  // Rows absent from this list must yield nothing. Row 30000010 stands for everything after the
  // last playable row, so 30000020 gets no finding of its own.
  const std::vector<TWhere> expected{
      {"Script", 5, "text window 1"},
      {"Script", 30, "missing.bmp"},
      {"Script", 40, "nope.qda"},
      {"Script", 45, "no archive"},
      {"Script", 50, "broken.bmp"},
      {"Script", 70, "noise.wav"},
      {"Script", 90, "track05"},
      {"Script", 120, "text window 2"},
      {"Script", 140, "777"},
      {"Script", 160, "flag 101"},
      {"Script", 160, "555"},
      {"Script", 170, "flag -1"},
      {"Script", 180, "flag 150"},
      {"Script", 200, "no_such"},
      {"Script", 210, "plain"},
      {"Script", 230, "slot 50"},
      {"Script", 240, "text window 3"},
      {"broken_table", std::nullopt, "ExecTime"},
      {"SaveLoad", 3, "row 999"},
      {"SaveLoad", 4, "nowhere"},
      {"Script", 30000010, "stop line"},
  };
  const auto findings = CheckGame(g.Path());
  // Comparing whole sets checks both directions at once: each planted fault is found, and nothing
  // else is.
  EXPECT_EQ(Found(findings, expected), std::set<TWhere>(expected.begin(), expected.end()));
  for (const TGameFinding& f : findings)
    EXPECT_EQ(f.file, "quillet.dat");
}

TEST(GameCheck, DevelopmentModeLooksForLooseFilesInstead) {
  TGameFolder g;
  PutFile(g.Path() / "Pics" / "Room.BMP", WriteBmp(TWImage(2, 2)));
  // The file exists under another case but holds no sound, so row 3 is reported for its content.
  PutFile(g.Path() / "voice.wav", kJunk);
  g.AddScriptRow(Row(1, 1, {{"text_exec", "pics\\room.bmp"}})); // no archive needed
  // The label names a picture that does exist, which shows that it does not make up for the
  // missing text_exec file.
  g.AddScriptRow(Row(2, 1, {{"text_exec", "gone.bmp"}, {"label", "Pics/Room.BMP"}}));
  g.AddScriptRow(Row(3, 73, {{"text_exec", "VOICE.WAV"}}));
  g.AddScriptRow(Row(4, 1, {{"text_exec", "../outside.bmp"}}));
  // The picture is really there and valid, so row 4 can only be reported because its path leaves
  // the game folder.
  PutFile(g.Path().parent_path() / "outside.bmp", WriteBmp(TWImage(2, 2)));

  const std::vector<TWhere> expected{
      {"Script", 2, "gone.bmp"}, {"Script", 3, "VOICE.WAV"}, {"Script", 4, "outside.bmp"}};
  EXPECT_EQ(Found(CheckGame(g.Path(), {true}), expected),
            std::set<TWhere>(expected.begin(), expected.end()));
  // It was written beside the game folder, not in it, so the test removes it itself.
  fs::remove(g.Path().parent_path() / "outside.bmp");
}

// Covers a missing database and one that is not a database. Both must throw instead of returning a
// list of findings.
TEST(GameCheck, AFolderWithoutAReadableDatabaseIsAnError) {
  TGameFolder g;
  fs::remove(g.DatabasePath());
  EXPECT_THROW(CheckGame(g.Path()), std::runtime_error);
  PutFile(g.DatabasePath(), kJunk);
  EXPECT_THROW(CheckGame(g.Path()), std::runtime_error);
}

// A failed row's cause, under "seq_no :N 実行中にError!", is what the check says of that row.
TEST(GameCheck, ARowErrorsCauseIsTheChecksFindingForTheRow) {
  std::vector<uint8_t> huge = WriteBmp(TWImage(2, 2)); // the header alone says 100000 × 480
  // Width and height are little-endian 32-bit fields at offsets 18 and 22: 0xA0 + 0x86 * 256 +
  // 0x01 * 65536 = 100000, and 0xE0 + 0x01 * 256 = 480. The pixel data still belongs to a 2 x 2
  // picture.
  huge[18] = 0xA0, huge[19] = 0x86, huge[20] = 0x01, huge[21] = 0;
  huge[22] = 0xE0, huge[23] = 0x01, huge[24] = 0, huge[25] = 0;
  // bCorvina goes to both the check and the player, so both look in the same place: archives when
  // false, loose files when true. The text in says is a part of the English message.
  struct Case {
    const char* name;
    bool bCorvina;
    TRowSpec row;
    const char* says;
  };
  const Case cases[] = {
      {"no archive", false, Row(1, 1, {{"text_exec", "a.bmp"}, {"label", "gone.qda"}}),
       "archive 'gone.qda' is not in the game folder"},
      {"not in the archive", false, Row(1, 1, {{"text_exec", "b.bmp"}, {"label", "bg.qda"}}),
       "picture 'b.bmp' is not in archive 'bg.qda'"},
      {"a damaged archive", false, Row(1, 1, {{"text_exec", "a.bmp"}, {"label", "junk.qda"}}),
       "cannot be read"},
      {"a damaged picture", false, Row(1, 1, {{"text_exec", "broken.bmp"}, {"label", "bg.qda"}}),
       "cannot be loaded: bitmap"},
      {"a missing file", true, Row(1, 1, {{"text_exec", "gone.bmp"}}),
       "picture 'gone.bmp' is not in the game folder"},
      {"too large", true, Row(1, 1, {{"text_exec", "huge.bmp"}}), "too large (100000 x 480)"},
      {"no such table", false, Row(1, 91, {{"text_exec", "elsewhere"}}),
       "table switch to 'elsewhere': no such table"},
  };
  for (const Case& c : cases) {
    TGameFolder g;
    PutFile(g.Path() / "bg.qda",
            PackQDA({{"a.bmp", WriteBmp(TWImage(4, 4))}, {"broken.bmp", kJunk}}, true));
    PutFile(g.Path() / "junk.qda", kJunk);
    PutFile(g.Path() / "huge.bmp", huge);
    g.AddScriptRow(c.row);
    g.AddScriptRow(Row(2, 84));
    std::vector<TGameFinding> findings = CheckGame(g.Path(), {c.bCorvina});
    // The lines below index findings[0], so a wrong count has to end the test here.
    ASSERT_EQ(findings.size(), 1u) << c.name;
    EXPECT_NE(InEnglish(findings[0].message).find(c.says), std::string::npos)
        << c.name << ": " << findings[0].message;

    // Plays the same folder that was just checked. The player must show one error for row 1, and
    // its cause must equal the finding's message in full, before any translation to English.
    TGame game(g, c.bCorvina);
    game.form->btnExecClick();
    game.RunTimer();
    EXPECT_EQ(game.host.messages, std::vector<std::string>{"seq_no :1 実行中にError!"}) << c.name;
    EXPECT_EQ(game.host.causes, std::vector<std::string>{findings[0].message}) << c.name;
  }
}

// A megabyte of text in a column is quoted by its first characters, and a fault repeated on
// every row is listed twenty times per table, then counted.
TEST(GameCheck, SaysALittleOfLongTextsAndCountsWhatRepeats) {
  TGameFolder g;
  std::string text;
  // Each pass adds 15 bytes, so the text ends at 1048590 bytes, just over 1 MiB.
  while (text.size() < (1u << 20))
    text += "a line of text\n";
  std::vector<TRowSpec> rows;
  for (int64_t seq = 1; seq <= 25; ++seq)
    rows.push_back(Row(seq, 1, {{"text_exec", text}, {"label", text}}));
  // A fault of another kind, after the 25 repeated ones, must still be listed in spite of their
  // limit.
  rows.push_back(Row(30, 82, {{"c3", 99}}));
  g.AddRows("Script", rows);
  const std::vector<TGameFinding> findings = CheckGame(g.Path());
  // 20 listed picture faults, the jump fault of row 30, and one line counting the other 25 - 20 =
  // 5.
  ASSERT_EQ(findings.size(), 22u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(findings[i].seq_no, int64_t(i + 1));
    EXPECT_LT(findings[i].message.size(), 400u);
    EXPECT_EQ(findings[i].message.find('\n'), std::string::npos);
    // The line break is quoted as a backslash and an n, which keeps each finding on one line.
    EXPECT_NE(findings[i].message.find("a line of text\\na line"), std::string::npos);
  }
  EXPECT_EQ(findings[20].seq_no, 30);
  // The count comes after row 30's finding and belongs to no single row, so a dash takes the place
  // of the row number.
  EXPECT_EQ(FormatFinding(findings[21], InEnglish), "Script:-: … and 5 more about pictures");
}
