#include <gtest/gtest.h>

#include "database/ScriptRow.h"
#include "shell/Backlog.h"

namespace {
TScriptRow Text(int seq, const std::string& text, int colour = 0, int window = 1) {
  TScriptRow r;
  r.seq_no = seq;
  r.command = 22;
  r.ID1 = window;
  r.text_file = text;
  r.c4 = colour;
  r.c5 = 16;
  return r;
}
TScriptRow Choice(int seq, const std::string& text, int goLabel) {
  TScriptRow r = Text(seq, text);
  r.command = 23;
  r.c3 = goLabel;
  return r;
}
TScriptRow Command(int seq, int command) {
  TScriptRow r;
  r.seq_no = seq;
  r.command = command;
  r.ID1 = 1;
  return r;
}
std::vector<std::string> Texts(const TBacklogPage& p) {
  std::vector<std::string> texts;
  for (const TBacklogLine& l : p.lines)
    texts.push_back(l.text);
  return texts;
}

// Two pages of text, each ended by clearing the window, then a question with two choices, of
// which the second is taken; the story goes on at its row.
void PlayTwoPagesAndAChoice(TBacklog& log) {
  for (const TScriptRow& r :
       {Text(10, "【アカリ】", 12495615), Text(20, "「蛍だ……！」"), Text(25, ""), Command(30, 80),
        Command(40, 29), Text(50, "夕暮れの丘。"), Text(55, ""), Command(60, 29),
        Text(70, "どうする？"), Choice(80, "光を追う", 300), Choice(90, "引き返す", 350),
        Command(95, 84), Command(350, 84), Command(360, 29), Text(370, "ふたりは引き返した。")})
    log.Row(r);
}
} // namespace

TEST(Backlog, PagesKeepTheirLinesColoursAndTheChoiceTaken) {
  TBacklog log;
  PlayTwoPagesAndAChoice(log);
  const std::vector<const TBacklogPage*> pages = log.Pages();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(Texts(*pages[0]), (std::vector<std::string>{"【アカリ】", "「蛍だ……！」"}));
  EXPECT_EQ(pages[0]->lines[0].FontColor, 12495615);
  EXPECT_EQ(pages[0]->lines[1].FontSize, 16);
  EXPECT_EQ(Texts(*pages[1]), std::vector<std::string>{"夕暮れの丘。"});
  EXPECT_EQ(Texts(*pages[2]), (std::vector<std::string>{"どうする？", "光を追う", "引き返す"}));
  EXPECT_FALSE(pages[2]->lines[0].choice);
  EXPECT_TRUE(pages[2]->lines[1].choice);
  EXPECT_FALSE(pages[2]->lines[1].taken);
  EXPECT_TRUE(pages[2]->lines[2].taken);
  EXPECT_EQ(Texts(*pages[3]), std::vector<std::string>{"ふたりは引き返した。"}); // still open
}

// Rows that run while the choices wait (before the click) mark nothing.
TEST(Backlog, OnlyTheRowAChoiceContinuesAtMarksIt) {
  TBacklog log;
  for (const TScriptRow& r :
       {Choice(80, "a", 300), Choice(90, "b", 350), Command(95, 80), Command(96, 84)})
    log.Row(r);
  ASSERT_EQ(log.Pages().size(), 1u);
  EXPECT_FALSE(log.Pages()[0]->lines[0].taken);
  EXPECT_FALSE(log.Pages()[0]->lines[1].taken);
  log.Row(Command(300, 84));
  EXPECT_TRUE(log.Pages()[0]->lines[0].taken);
}

TEST(Backlog, KeepsTheNewestLinesAndIsClearedOnLoadOrRestart) {
  TBacklog log(3);
  PlayTwoPagesAndAChoice(log);
  // 2 + 1 + 3 + 1 lines: the oldest pages go until at most 3 lines are left with the open one.
  std::vector<const TBacklogPage*> pages = log.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Texts(*pages[0]), std::vector<std::string>{"ふたりは引き返した。"});
  log.SetMaxLines(100);
  PlayTwoPagesAndAChoice(log);
  EXPECT_EQ(log.Pages().size(), 4u); // the open page went on until the next clear
  log.Clear();
  EXPECT_TRUE(log.Empty());
  EXPECT_TRUE(log.Pages().empty());
}

namespace {
TScriptRow Wave(int command, int channel, const std::string& file = "v.wav") {
  TScriptRow r;
  r.command = command;
  r.ID1 = channel;
  r.text_file = file;
  r.LabelName = "voice.qda";
  return r;
}
} // namespace

// Channel 2 carries voices. Each case runs its rows, then one text line, and names the voice
// that line should carry ("" for none).
TEST(Backlog, AVoiceGoesWithTheNextTextLineOfItsPage) {
  struct Case {
    const char* what;
    std::vector<TScriptRow> rows;
    std::string voice;
  };
  const std::vector<Case> cases = {
      {"played", {Wave(73, 2)}, "v.wav"},
      {"on an effect channel", {Wave(73, 0)}, ""},
      {"taken by the line before", {Wave(73, 2), Text(1, "先")}, ""},
      {"replaced by a later voice", {Wave(73, 2, "a.wav"), Wave(73, 2, "b.wav")}, "b.wav"},
      {"dropped by a page clear", {Wave(73, 2), Command(2, 29)}, ""},
      {"only loaded", {Wave(75, 2)}, ""},
      {"loaded, then replayed", {Wave(75, 2), Text(1, "先"), Wave(77, 2, "")}, "v.wav"},
      {"replayed after a free", {Wave(75, 2), Wave(76, 2, ""), Wave(77, 2, "")}, ""},
      {"out of the channels", {Wave(73, 40)}, ""},
  };
  for (const Case& c : cases) {
    TBacklog log;
    log.SetVoiceChannels(1u << 2, false);
    for (const TScriptRow& r : c.rows)
      log.Row(r);
    log.Row(Text(100, "「ありがとう……！」"));
    const TBacklogLine& line = log.Pages().back()->lines.back();
    EXPECT_EQ(line.voice ? line.voice->File : "", c.voice) << c.what;
    if (line.voice) {
      EXPECT_EQ(line.voice->Archive, "voice.qda") << c.what;
      EXPECT_FALSE(line.voice->Loose) << c.what;
    }
  }
}

// In development mode waves are loose files; a load or a restart forgets the voices held.
TEST(Backlog, VoicesAreLooseFilesInDevelopmentModeAndForgottenOnClear) {
  TBacklog log;
  log.SetVoiceChannels(1u << 2, true);
  log.Row(Wave(73, 2, "voice/a.wav"));
  log.Row(Text(1, "一"));
  ASSERT_TRUE(log.Pages()[0]->lines[0].voice);
  EXPECT_EQ(*log.Pages()[0]->lines[0].voice, (TWaveSource{"voice/a.wav", "", true}));
  log.Row(Wave(75, 2, "voice/b.wav"));
  log.Row(Wave(73, 2, "voice/c.wav"));
  log.Clear();
  log.Row(Wave(77, 2, ""));
  log.Row(Text(2, "二"));
  EXPECT_FALSE(log.Pages()[0]->lines[0].voice);
}

// Taking back what the rows from some row on did leaves the backlog as it stood before that row
// ran: later lines gone, the pages they closed open again, the choice untaken; the same rows
// run again make it what it was.
TEST(Backlog, WhatRowsFromARowOnDidIsTakenBackAndRunsAgainTheSame) {
  const std::vector<TScriptRow> rows = {Text(10, "【アカリ】"),
                                        Text(20, "「蛍だ……！」"),
                                        Command(40, 29),
                                        Text(70, "どうする？"),
                                        Choice(80, "光を追う", 300),
                                        Choice(90, "引き返す", 350),
                                        Command(350, 84),
                                        Command(360, 29),
                                        Text(370, "ふたりは引き返した。")};
  TBacklog log;
  for (size_t i = 0; i < rows.size(); ++i)
    log.Row(rows[i], {i, i / 3});
  const auto texts = [&log] {
    std::vector<std::vector<std::string>> all;
    for (const TBacklogPage* p : log.Pages())
      all.push_back(Texts(*p));
    return all;
  };
  const auto whole = texts();
  log.TruncateFrom(6); // before the row the choice continued at
  ASSERT_EQ(log.Pages().size(), 2u);
  EXPECT_EQ(Texts(*log.Pages()[1]),
            (std::vector<std::string>{"どうする？", "光を追う", "引き返す"}));
  EXPECT_FALSE(log.Pages()[1]->lines[2].taken);
  for (size_t i = 6; i < rows.size(); ++i)
    log.Row(rows[i], {i, i / 3});
  EXPECT_EQ(texts(), whole);
  EXPECT_TRUE(log.Pages()[1]->lines[2].taken);
  EXPECT_EQ(log.Pages()[1]->lines[2].page, 1u);

  log.TruncateFrom(2); // before the first clear: the first page is open again
  ASSERT_EQ(log.Pages().size(), 1u);
  EXPECT_EQ(Texts(*log.Pages()[0]), (std::vector<std::string>{"【アカリ】", "「蛍だ……！」"}));
  log.Row(Text(30, "続き"), {2, 0});
  EXPECT_EQ(log.Pages()[0]->lines.size(), 3u) << "the open page goes on";
}
