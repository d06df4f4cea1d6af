// The backlog over the real window: F5, the entry and the wheel open it with the pages the game
// showed; the wheel and keys scroll it; Esc, a right click and the wheel down past the end close
// it; a load or a restart starts it anew.

#include <gtest/gtest.h>

#include <fstream>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "BacklogRow.h"
#include "SoundTestFiles.h"
#include "WindowGame.h"
#include "archive/QDAPack.h"
#include "database/ScriptRow.h"
#include "ui/player/BacklogView.h"

namespace {
TScriptRow Row(int seq, int command, const std::string& text = {}, int colour = 0, int c3 = 0) {
  return BacklogRow(seq, command, text, colour, c3);
}

void Wheel(QWidget* w, int delta) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

struct BacklogWindow : ::testing::Test {
  TWindowGame game;
  void SetUp() override {
    TPlayerSettings s;
    s.CBox_NoRestartConfirm = 1; // the restart below goes ahead without a question
    game.Start(s);
    // What the interpreter reports as it runs a page, a question and its choices.
    for (const TScriptRow& r :
         {Row(10, 22, "【アカリ】", 12495615), Row(20, 22, "「蛍だ……！」"), Row(30, 29),
          Row(40, 22, "どうする？"), Row(50, 23, "光を追う", 0, 300),
          Row(60, 23, "引き返す", 0, 350), Row(350, 84)})
      game.form->TraceRow(r);
  }
  // The open view; a closed one may linger hidden until it is deleted.
  TBacklogView* View() {
    for (TBacklogView* v : game.window->findChildren<TBacklogView*>())
      if (v->isVisible())
        return v;
    return nullptr;
  }
  bool Closed() {
    return QTest::qWaitFor([&] { return !View(); }, 1000);
  }
};
} // namespace

TEST_F(BacklogWindow, ItShowsThePagesInTheirColoursWithTheChoiceTakenMarked) {
  game.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
  QAction* entry = game.window->findChild<QAction*>("MI_History");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->isVisible());
  QTest::keyClick(game.window.get(), Qt::Key_F5);
  ASSERT_TRUE(View());
  const auto& items = View()->Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, QStringLiteral("【アカリ】"));
  EXPECT_EQ(items[0].colour, QColor(255, 170, 190));
  EXPECT_EQ(items[0].pixelSize, 21);
  EXPECT_TRUE(items[3].choice);
  EXPECT_FALSE(items[3].taken);
  EXPECT_TRUE(items[4].taken);
  EXPECT_LT(items[1].rect.bottom(), items[2].rect.top()); // pages one under the other
  EXPECT_EQ(View()->geometry(), QRect(0, 0, 640, 480));
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_TRUE(Closed());
}

TEST_F(BacklogWindow, TheWheelOpensScrollsAndClosesItAndARightClickCloses) {
  for (int i = 0; i < 40; ++i) // enough lines to scroll
    game.form->TraceRow(Row(1000 + i, 22, "行 " + std::to_string(i)));
  Wheel(game.window.get(), 120); // wheel up: the settings' default is the backlog
  ASSERT_TRUE(View());
  EXPECT_GT(View()->MaxScrollUp(), 0);
  EXPECT_EQ(View()->ScrollUp(), 0);
  Wheel(View(), 240);
  EXPECT_EQ(View()->ScrollUp(), 80);
  QTest::keyClick(View(), Qt::Key_Home);
  EXPECT_EQ(View()->ScrollUp(), View()->MaxScrollUp());
  QTest::keyClick(View(), Qt::Key_End);
  EXPECT_EQ(View()->ScrollUp(), 0);
  Wheel(View(), -120); // down past the end
  EXPECT_TRUE(Closed());

  game.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
  QTest::keyClick(game.window.get(), Qt::Key_F5);
  ASSERT_TRUE(View());
  QTest::mouseClick(View(), Qt::RightButton);
  EXPECT_TRUE(Closed());
}

TEST_F(BacklogWindow, ARestartStartsItAnew) {
  game.window->findChild<QAction*>("MN_SkipToStart")->trigger();
  game.window->findChild<QAction*>("MI_History")->trigger();
  ASSERT_TRUE(View());
  EXPECT_TRUE(View()->Items().empty());
}

namespace {
TScriptRow VoiceRow(int seq, const std::string& entry) {
  TScriptRow r = Row(seq, 73);
  r.ID1 = 2;
  r.text_file = entry;
  r.LabelName = "voice.qda";
  return r;
}

// A page whose second line is voiced: the name, then the voiced words.
TBacklog VoicedPage() {
  TBacklog log;
  log.SetVoiceChannels(1u << 2, false);
  for (const TScriptRow& r :
       {Row(10, 22, "【アカリ】"), VoiceRow(15, "voice.wav"), Row(20, 22, "「ありがとう……！」")})
    log.Row(r);
  return log;
}
} // namespace

TEST(BacklogVoice, ALeftClickOnAVoicedLineAsksForItsVoice) {
  QWidget screen;
  screen.resize(640, 480);
  for (bool replay : {true, false}) {
    auto* view = new TBacklogView(&screen, QRect(0, 0, 640, 480), VoicedPage(), replay);
    std::vector<TWaveSource> asked;
    QObject::connect(view, &TBacklogView::voiceRequested,
                     [&](const TWaveSource& v) { asked.push_back(v); });
    const auto& items = view->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].voice);
    EXPECT_EQ(items[1].voice.has_value(), replay);
    QTest::mouseClick(view, Qt::LeftButton, {}, items[0].rect.center());
    EXPECT_TRUE(asked.empty());
    QTest::mouseClick(view, Qt::LeftButton, {}, items[1].rect.center());
    QTest::mouseClick(view, Qt::LeftButton, {}, items[1].rect.topLeft() + QPoint(-10, 2)); // mark
    const std::vector<TWaveSource> expected =
        replay ? std::vector<TWaveSource>(2, {"voice.wav", "voice.qda", false})
               : std::vector<TWaveSource>{};
    EXPECT_EQ(asked, expected);
    QTest::mouseClick(view, Qt::RightButton, {}, items[1].rect.center()); // still closes
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(asked, expected);
    delete view;
  }
}

// On the real window with sound: a click replays the voice unless the settings say no, and
// closing the backlog stops it; the game's voice channel keeps its own wave.
TEST(BacklogVoice, TheWindowReplaysAVoiceUnlessTheSettingsTurnItOff) {
  struct Case {
    const char* what;
    int32_t TPlayerSettings::*setting;
    int32_t value;
    bool replays;
  };
  for (const Case& c : {Case{"default", &TPlayerSettings::CBox_Per_HisVoice, 0, true},
                        Case{"replay off", &TPlayerSettings::CBox_Per_HisVoice, 1, false},
                        Case{"voices off", &TPlayerSettings::CBox_Voiceplay, 0, false}}) {
    TWindowGame game;
    const std::string folder = game.folder.Path().string() + "/";
    std::ofstream(folder + "game.ini") << "[sound]\nVoiceChannels=2\n";
    const TBytes archive = PackQDA({{"voice.wav", ToneWave({.Seconds = 2.0})}}, false);
    std::ofstream(folder + "voice.qda", std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
    TPlayerSettings s;
    s.*c.setting = c.value;
    game.withSound = true;
    game.Start(s);
    ASSERT_TRUE(game.sound->DDSD1.Initialized()) << game.sound->DDSD1.OpenError();
    for (const TScriptRow& r :
         {Row(10, 22, "【アカリ】"), VoiceRow(15, "voice.wav"), Row(20, 22, "「ありがとう……！」")})
      game.form->TraceRow(r);
    game.window->findChild<QAction*>("MI_History")->trigger();
    auto* view = game.window->findChild<TBacklogView*>();
    ASSERT_TRUE(view) << c.what;
    ASSERT_EQ(view->Items().size(), 2u) << c.what;
    QTest::mouseClick(view, Qt::LeftButton, {}, view->Items()[1].rect.center());
    TDDSDChannel& replay = game.sound->DDSD1.ReplayVoice();
    EXPECT_EQ(replay.getStatus() != 0, c.replays) << c.what;
    EXPECT_EQ(game.sound->WaveData[2], nullptr) << c.what;
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(replay.getStatus(), 0) << c.what;
    EXPECT_TRUE(game.soundMessages.empty()) << c.what;
  }
}

// The backlog breaks its lines as the game's text window does: under the Japanese rule no line
// begins with a closing mark or small kana, at any width; the plain rule lets one through.
TEST(BacklogLines, TheGamesLineBreakRuleKeepsClosingMarksOffALinesStart) {
  QWidget screen;
  screen.resize(640, 480);
  TBacklog log;
  log.Row(Row(10, 22,
              "「ねえ、ソウ。森の奥に“灯りの泉”があるって、知ってる？」「うん、ちょっとだけ。」"));
  int plainStarts = 0;
  for (TLineBreakRule rule : {TLineBreakRule::Japanese, TLineBreakRule::Plain})
    for (int width = 180; width <= 640; width += 9) {
      TBacklogView view(&screen, QRect(0, 0, width, 480), log, false, {}, rule);
      ASSERT_EQ(view.Items().size(), 1u);
      const TBacklogView::TItem& item = view.Items()[0];
      EXPECT_EQ(QString(item.lines).remove(QLatin1Char('\n')), item.text) << width;
      for (const QString& line : item.lines.split(QLatin1Char('\n'))) {
        ASSERT_FALSE(line.isEmpty()) << width;
        const bool badStart = NoLineStart(line.front().unicode());
        if (rule == TLineBreakRule::Japanese) {
          EXPECT_FALSE(badStart) << width << ": " << line.toStdString();
        }
        plainStarts += rule == TLineBreakRule::Plain && badStart;
      }
    }
  EXPECT_GT(plainStarts, 0); // the widths do reach the marks
}
