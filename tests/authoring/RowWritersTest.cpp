/*
 * Runs the row-writing actions of the picture editor and the text tool against a real game
 * database and compares the rows they leave. Each test fills the boxes of an editor or text form,
 * calls one action, and then looks at the current row of the main query, the stored table, the
 * messages given to the host and the number box. A successful action moves that number on, by 2
 * per row in the picture editor and by 10 in the text tool, so several calls in a row build on
 * each other. A refused one must leave rows and number alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameFolder.h"
#include "SqlValue.h"
#include "ToolTestHost.h"
#include "authoring/RowWriters.h"
#include "authoring/ScriptColumns.h"
#include "database/DataModule.h"

namespace {
using TColumns = std::map<std::string, std::string>;

// The members are declared in the order they depend on each other, so destruction runs from
// writers through host and data to the folder with the database file.
struct Writers : ::testing::Test {
  void SetUp() override {
    // Rows 50 and 500 leave room between them, so a row written at 100 is neither the first nor
    // the last.
    folder.AddScriptRow({{"seq_no", 50}, {"command", 80}});
    folder.AddScriptRow({{"seq_no", 500}, {"command", 80}});
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    host = std::make_unique<TToolTestHost>(*data);
    writers = std::make_unique<TRowWriters>(*data, *host);
    editor.edtSeq = "100";
    editor.edtImageNo = "20";
    editor.caption = "bg/forest.bmp";
    editor.window_mode = 2;
    editor.TextID = 18;
    editor.pictureWidth = 640;
    editor.pictureHeight = 480;
    // A picture scrolled 40 down and 16 right in a 200×100 view at game-screen (300, 120).
    editor.view = {120, 300, 100, 200, 40, 16};
  }
  // Every stored column of the main query's current row that is not NULL, as text.
  TColumns CurrentRow() const {
    // NULL columns are left out, so comparing whole maps also catches a column that was written
    // but should have stayed unset.
    TColumns out;
    for (std::string_view c : kScriptColumns)
      if (!data->adoMAIN.IsNull(c))
        out[std::string(c)] = data->adoMAIN.AsString(c);
    return out;
  }
  // Counts in the database file and not in the open query, so it shows what was really stored.
  int64_t Rows() { return folder.QueryInt("SELECT count(*) FROM Script"); }

  TGameFolder folder;
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TToolTestHost> host;
  std::unique_ptr<TRowWriters> writers;
  TEditorState editor;
};

// What every editor row carries: its number, ExecTime 1 and the unset TickCount's default.
TColumns EditorRow(TColumns columns) {
  // insert leaves a key that is already there alone, so a case could give its own value for one of
  // these three.
  columns.insert({{"seq_no", "100"}, {"ExecTime", "1"}, {"TickCount", "-1"}});
  return columns;
}
// text_view carries a blank after the name and text_exec does not; the comparison is exact, so the
// blank matters.
const TColumns kCaption = {{"text_exec", "bg/forest.bmp"}, {"text_view", "bg/forest.bmp "}};
// The view's place and size in the order top, left, height, width, taken from the values set in
// SetUp.
const TColumns kView = {{"c1", "120"}, {"c2", "300"}, {"c3", "100"}, {"c4", "200"}};
const TColumns kScroll = {{"c5", "40"}, {"c6", "16"}};
const TColumns kFade = {{"Effect", "1"}, {"e_time", "5"}, {"e_mode", "0"}, {"e_start", "64"}};
// When two parts hold the same column the earlier part wins, since insert does not overwrite.
TColumns Join(std::initializer_list<TColumns> parts) {
  TColumns out;
  for (const TColumns& p : parts)
    out.insert(p.begin(), p.end());
  return out;
}
} // namespace

TEST_F(Writers, EachEditorActionWritesExactlyItsColumns) {
  struct Case {
    const char* name;
    bool (*act)(TRowWriters&, TEditorState&);
    TColumns columns;
  };
  // Load stores the picture's own size, height 480 in c3 and width 640 in c4, while Draw and Move
  // store the view's 100 and 200 in the same columns. Load, Draw and Move take command_mode from
  // window_mode; Invisible and Destroy have fixed values.
  const Case cases[] = {
      {"Load", [](TRowWriters& w, TEditorState& e) { return w.LoadExecute(e); },
       Join({{{"command", "1"},
              {"command_mode", "2"},
              {"Image_ID", "20"},
              {"ID1", "20"},
              {"c3", "480"},
              {"c4", "640"}},
             kCaption})},
      {"Draw", [](TRowWriters& w, TEditorState& e) { return w.DrawExecute(e); },
       Join({{{"command", "12"}, {"command_mode", "2"}, {"Image_ID", "20"}, {"c7", "0"}},
             kCaption,
             kView,
             kScroll,
             kFade})},
      {"Move", [](TRowWriters& w, TEditorState& e) { return w.MoveExecute(e); },
       Join({{{"command", "13"}, {"command_mode", "2"}, {"Image_ID", "20"}},
             kCaption,
             kView,
             kScroll})},
      {"Invisible", [](TRowWriters& w, TEditorState& e) { return w.InvisibleExecute(e); },
       Join({{{"command", "19"}, {"command_mode", "1"}, {"Image_ID", "20"}}, kCaption, kFade})},
      {"TextFormat",
       [](TRowWriters& w, TEditorState& e) {
         e.pictureWidth = 200; // a text frame's picture is the window
         e.pictureHeight = 100;
         return w.TextFormatExecute(e, "24");
       },
       Join({{{"command", "21"},
              {"Image_ID", "20"},
              {"ID1", "18"},
              {"text_view", "Text Format"},
              {"c5", "24"},
              {"c6", "0"},
              {"c7", "20"}},
             kView})},
      {"Assign", [](TRowWriters& w, TEditorState& e) { return w.AssignExecute(e); },
       Join({{{"command", "11"}, {"Image_ID", "20"}, {"ID1", "20"}}, kCaption, kFade})},
      {"Destroy", [](TRowWriters& w, TEditorState& e) { return w.DestroyExecute(e); },
       Join({{{"command", "0"}, {"command_mode", "0"}, {"ID1", "20"}}, kCaption})},
  };
  for (const Case& c : cases) {
    // Puts the boxes back to their starting values and makes a new host without messages. The
    // folder stays the same object, so its table is not started afresh.
    SetUp();
    ASSERT_TRUE(c.act(*writers, editor)) << c.name << ": " << host->messages.front();
    EXPECT_EQ(CurrentRow(), EditorRow(c.columns)) << c.name; // and the grid stands on it
    // The number box has moved on by 2, ready for the next row.
    EXPECT_EQ(editor.edtSeq, "102") << c.name;
    EXPECT_TRUE(host->messages.empty()) << c.name;
  }
}

TEST_F(Writers, LoadKeepsStretchedPicturesMarkAndWritesWithoutIdAfterItsMessage) {
  editor.window_mode = 1;
  ASSERT_TRUE(writers->LoadExecute(editor));
  // Window mode 1 is recorded in c7; with mode 2 the Load case above leaves that column unset.
  EXPECT_EQ(CurrentRow().at("c7"), "1");

  // An empty picture number does not stop Load, unlike text that is no number: the row is written,
  // and a message says that nothing is assigned.
  editor.edtImageNo.clear();
  editor.window_mode = 0;
  ASSERT_TRUE(writers->LoadExecute(editor));
  EXPECT_EQ(host->messages,
            (std::vector<std::string>{"対応するImage_IDが未設定なのでAssignは行いません"}));
  const TColumns row = CurrentRow();
  // Window mode 0 becomes 10 here instead of being stored as it is.
  EXPECT_EQ(row.at("command_mode"), "10");
  // The three counts add up to zero only if all three columns are NULL.
  EXPECT_EQ(row.count("Image_ID") + row.count("ID1") + row.count("c7"), 0u);
  EXPECT_EQ(row.at("seq_no"), "102");
}

TEST_F(Writers, QuickEntryWritesFourRowsTwoApart) {
  ASSERT_TRUE(writers->actEasyExecute(editor));
  // Four rows from 100 in steps of 2 take 100, 102, 104 and 106, so the box ends at 108.
  EXPECT_EQ(editor.edtSeq, "108");
  // The comparison is made inside SQLite and gives 1 when numbers and commands match in order. The
  // inner ORDER BY hands the rows over in number order.
  EXPECT_EQ(folder.QueryInt("SELECT group_concat(seq_no || ':' || command) = "
                            "'100:1,102:12,104:13,106:19' FROM (SELECT * FROM Script WHERE "
                            "seq_no BETWEEN 100 AND 106 ORDER BY seq_no)"),
            1);
  // Move repeats Draw's geometry.
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE seq_no IN (102, 104) AND "
                            "c1 = 120 AND c2 = 300 AND c3 = 100 AND c4 = 200"),
            2);
}

TEST_F(Writers, ABoxThatIsNoIntegerCancelsTheInsertion) {
  struct Case {
    const char *seq, *id;
  };
  // The first value has a letter O in place of a zero, the second is empty, and the third begins
  // with a digit but does not end as a number.
  for (const Case& c : {Case{"1O0", "20"}, Case{"", "20"}, Case{"100", "2x"}}) {
    SetUp();
    editor.edtSeq = c.seq;
    editor.edtImageNo = c.id;
    // Counted after SetUp, because the folder carries over from one case to the next.
    const int64_t before = Rows();
    const int snapshot = data->adoMAIN.RecordCount();
    EXPECT_FALSE(writers->DrawExecute(editor)) << c.seq << "/" << c.id;
    // Fatal on failure, since the next line reads messages[0].
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_NE(host->messages[0].find("整数"), std::string::npos) << host->messages[0];
    EXPECT_EQ(Rows(), before);
    // The open query must not have gained a row either, and the next check makes sure that no
    // half-made edit stays open in it.
    EXPECT_EQ(data->adoMAIN.RecordCount(), snapshot);
    EXPECT_FALSE(data->adoMAIN.Editing());
    // The box keeps what was typed, so it can be corrected in place.
    EXPECT_EQ(editor.edtSeq, c.seq);
  }
  // The text-frame's font-size box, too.
  editor.pictureWidth = 200;
  editor.pictureHeight = 100;
  EXPECT_FALSE(writers->TextFormatExecute(editor, "big"));
}

TEST_F(Writers, ATextFrameTakesTheSizeItsBoxesAskedForOrIsRefused) {
  editor.pictureWidth = 650; // 25 characters of 26 pixels
  editor.pictureHeight = 120;
  // The view is only 640 wide although the boxes ask for 650. The message must give the 650, and
  // the frame is refused because that is wider than the screen.
  editor.view = {300, 0, 120, 640, 0, 0};
  EXPECT_FALSE(writers->TextFormatExecute(editor, "20"));
  EXPECT_EQ(host->messages.back(),
            "テキスト枠 650×120 (位置 0, 300) は画面 (640×480) に収まりません");
  EXPECT_EQ(Rows(), 2) << "nothing written smaller";
  editor.pictureWidth = 600;
  // A frame from 20 with width 600 ends at 620, and one from 300 with height 120 ends at 420, so
  // it fits in 640×480. The view's own width of 580 is not what gets stored.
  editor.view = {300, 20, 120, 580, 0, 0}; // sized down by hand: the boxes still decide
  ASSERT_TRUE(writers->TextFormatExecute(editor, "20"));
  EXPECT_EQ(CurrentRow().at("c3"), "120");
  EXPECT_EQ(CurrentRow().at("c4"), "600");
  // 400 and 120 make 520, which is beyond the screen height of 480, though the width still fits.
  editor.view = {400, 20, 120, 600, 0, 0};
  EXPECT_FALSE(writers->TextFormatExecute(editor, "20")) << "its bottom would leave the screen";
}

TEST_F(Writers, InitialSeqFollowsTheCurrentRow) {
  data->adoMAIN.Locate("seq_no", 500);
  // Two beyond the current row's 500, the same step the editor uses after writing.
  EXPECT_EQ(writers->InitialSeq(), "502");
  folder.Exec("DELETE FROM Script");
  // The rows were deleted past the open query, so it has to be read again before it is seen to be
  // empty.
  data->ScriptRead("Script");
  EXPECT_EQ(writers->InitialSeq(), "0");
}

TEST_F(Writers, TextAndChoiceRowsAtTheStopLine) {
  TTextEditFields f;
  f.edtTextID2 = "7";
  f.edtFontSize2 = "24";
  f.cmbFontColor = 2;
  // The line break and the tab are dropped from normal text, so its two lines are joined without
  // anything between them.
  f.Memo2 = "一行目\r\n二行目\t";
  f.ckbLineBreak = false; // the text row alone
  std::string stop = "30000000";
  ASSERT_TRUE(writers->btnAddTextClick(f, stop));
  // The text tool moves its number on by 10 for one row.
  EXPECT_EQ(stop, "30000010");
  const TColumns common = {{"seq_no", "30000000"},
                           {"ExecTime", "1"},
                           {"TickCount", "-1"},
                           {"ID1", "7"},
                           {"c4", "2"},
                           {"c5", "24"},
                           {"c6", "1"},
                           {"c7", "0"},
                           {"Effect", "0"},
                           {"e_time", "0"},
                           {"e_mode", "0"},
                           {"e_start", "0"}};
  EXPECT_EQ(CurrentRow(), Join({common,
                                {{"command", "22"},
                                 {"text_exec", "一行目二行目"},
                                 {"text_view", "一行目二行目"},
                                 {"c1", "0"},
                                 {"c2", "0"},
                                 {"c3", "0"}}}));

  // Any mode but exactly "Normal" is a choice; its lines stay apart, ended by CR LF.
  f.cmbTextMode = "normal";
  // A bare LF in the memo is stored as CR LF. Flag 3 goes to c1 and jump target 120 to c3, columns
  // that hold 0 in the text row above.
  f.Memo2 = "はい\nいいえ";
  f.edtFlag = "3";
  f.edtJump = "120";
  ASSERT_TRUE(writers->btnAddTextClick(f, stop));
  TColumns choice = Join({common,
                          {{"command", "23"},
                           {"text_exec", "はい\r\nいいえ"},
                           {"text_view", "はい\r\nいいえ"},
                           {"c1", "3"},
                           {"c2", "1"},
                           {"c3", "120"}}});
  // Set afterwards because Join would have kept the number already given in common.
  choice["seq_no"] = "30000010";
  EXPECT_EQ(CurrentRow(), choice);
  EXPECT_EQ(stop, "30000020");
  EXPECT_EQ(f.Memo2, "はい\nいいえ"); // the memo keeps its text
}

TEST_F(Writers, NormalTextCanEndItsLineAndGoOnWithoutAClickChoicesAreHeld) {
  TTextEditFields f;
  f.Memo2 = "一行目";
  std::string stop = "1000";
  ASSERT_TRUE(writers->btnAddTextClick(f, stop));
  // With the boxes left at their defaults, one click writes the text at 1000 and a line break at
  // 1010, so the number moves on by 20.
  EXPECT_EQ(stop, "1020");
  EXPECT_EQ(writers->WrittenRows().size(), 2u);
  // Joining with || gives NULL as soon as one column is NULL, so these comparisons also require
  // every column listed to be set. An empty text_exec is stored as an empty string.
  auto row = [&](int seq) {
    return FirstValue(data->Database().Handle(),
                      "SELECT command || ',' || c1 || ',' || c2 || ',' || text_exec || ',' || c5 "
                      "FROM Script WHERE seq_no = " +
                          std::to_string(seq));
  };
  // After the command come c1, which is 1 for a line break, and c2, which is 1 when the text does
  // not wait for a click.
  EXPECT_EQ(row(1000), "22,0,0,一行目,20") << "the text waits for its click";
  EXPECT_EQ(row(1010), "22,1,1,,20") << "then one line break, without a wait of its own";

  f.ckbLineBreak = false;
  f.ckbClickWait = false;
  ASSERT_TRUE(writers->btnAddTextClick(f, stop));
  EXPECT_EQ(row(1020), "22,0,1,一行目,20") << "goes on at once";
  EXPECT_EQ(stop, "1030");

  // A choice has neither; the hold after the choices never comes due.
  f.cmbTextMode = "Select";
  // Both boxes are ticked on purpose: the choice must still come out as a single row. WrittenRows
  // then holds 1, so it covers the last action and does not add up over calls.
  f.ckbLineBreak = f.ckbClickWait = true;
  ASSERT_TRUE(writers->btnAddTextClick(f, stop));
  EXPECT_EQ(writers->WrittenRows().size(), 1u);
  ASSERT_TRUE(writers->btnCloseChoicesClick(stop));
  // The choice took 1030, so the closing row lands at 1040 and the number goes on to 1050.
  EXPECT_EQ(folder.QueryInt("SELECT command FROM Script WHERE seq_no = 1040"), 84);
  EXPECT_EQ(folder.QueryInt("SELECT ExecTime FROM Script WHERE seq_no = 1040"), 2000000000);
  EXPECT_EQ(stop, "1050");
}

TEST_F(Writers, TextToolFailures) {
  TTextEditFields f;
  std::string stop = "30000000";
  // A memo made of nothing but line breaks and tabs is as empty as no text at all, since those
  // characters are dropped.
  for (const char* empty : {"", "\r\n\t\r\n"}) {
    f.Memo2 = empty;
    EXPECT_FALSE(writers->btnAddTextClick(f, stop));
  }
  EXPECT_EQ(host->messages,
            (std::vector<std::string>{"文章を入力してください", "文章を入力してください"}));
  f.Memo2 = "text";
  f.edtFontSize2 = "x";
  EXPECT_FALSE(writers->btnAddTextClick(f, stop));
  // "3e7" is thirty million in floating notation, but the box takes whole numbers written in
  // digits only, so the clear row is refused and the box stays as it was.
  stop = "3e7";
  EXPECT_FALSE(writers->btnClrTextClick(f, stop));
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(stop, "3e7");
  EXPECT_EQ(data->adoMAIN.RecordCount(), 2);
}

TEST_F(Writers, ClearRowUsesTheTextWindowCreateId) {
  TTextEditFields f;
  f.edtTextID = "5";
  // The two boxes hold different numbers so that the row shows which was used: 5 appears in both
  // Image_ID and ID1, and 9 nowhere.
  f.edtTextID2 = "9";
  std::string stop = "120";
  ASSERT_TRUE(writers->btnClrTextClick(f, stop));
  EXPECT_EQ(CurrentRow(), (TColumns{{"seq_no", "120"},
                                    {"ExecTime", "1"},
                                    {"TickCount", "-1"},
                                    {"Image_ID", "5"},
                                    {"command", "29"},
                                    {"ID1", "5"}}));
  EXPECT_EQ(stop, "130");
}

TEST_F(Writers, CorrectionAndFileNames) {
  // Without an edit in progress the correction fails and writes nothing.
  EXPECT_FALSE(writers->btnTextPostClick());
  ASSERT_EQ(host->messages.size(), 1u);

  // The folder is given with its closing slash, so cutting it off leaves a name that does not
  // begin with one.
  const std::string game = folder.Path().string() + "/";
  ASSERT_TRUE(writers->SetFileName(game + "bg/forest.bmp", game));
  // The query already shows the new name although it is still pending; the count below finds
  // nothing in the database until the edit is posted.
  EXPECT_EQ(data->adoMAIN.AsString("text_exec"), "bg/forest.bmp");
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE text_exec IS NOT NULL"), 0)
      << "a picked name waits for the post";
  writers->btnCancelClick();
  EXPECT_TRUE(data->adoMAIN.IsNull("text_exec"));

  // A file outside the game folder keeps its full path. The call also opens the edit that the next
  // lines use.
  ASSERT_TRUE(writers->SetFileName("/elsewhere/se.wav", game));
  EXPECT_EQ(data->adoMAIN.AsString("text_view"), "/elsewhere/se.wav");
  // Replaces the picked name within the same edit. Posting drops the line break and copies the
  // result into text_view.
  data->adoMAIN.SetField("text_exec", std::string("新しい\r\n文章"));
  ASSERT_TRUE(writers->btnTextPostClick());
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script WHERE text_exec = '新しい文章' AND "
                            "text_view = '新しい文章'"),
            1);

  // A long text keeps its whole text_exec; text_view is cut to 255 characters.
  data->adoMAIN.Edit();
  std::string longText;
  // This character takes three bytes in UTF-8, so a cut made by bytes would give a different
  // length from one made by characters.
  for (int i = 0; i < 300; ++i)
    longText += "あ";
  data->adoMAIN.SetField("text_exec", longText);
  ASSERT_TRUE(writers->btnTextPostClick());
  // Both lengths are packed into one number: 255 × 1000 + 300 = 255300.
  EXPECT_EQ(folder.QueryInt("SELECT length(text_view) * 1000 + length(text_exec) FROM Script "
                            "WHERE seq_no = 50"),
            255300);

  data->adoMAIN.Edit();
  // Not empty as typed, but nothing is left once the line break is dropped, so the post is
  // refused.
  data->adoMAIN.SetField("text_exec", std::string("\r\n"));
  EXPECT_FALSE(writers->btnTextPostClick());
  EXPECT_EQ(host->messages.back(), "文章を入力してください");
}

TEST(RowWriterHelpers, RelativeToGameFolder) {
  EXPECT_EQ(RelativeToGameFolder("/g/bg/a.bmp", "/g/"), "bg/a.bmp");
  EXPECT_EQ(RelativeToGameFolder("/other/a.bmp", "/g/"), "/other/a.bmp");
  // The folder's own path without the slash is shorter than the prefix and comes back unchanged.
  EXPECT_EQ(RelativeToGameFolder("/g", "/g/"), "/g");
}
