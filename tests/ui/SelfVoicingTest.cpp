// Self-voicing on the real window with a voice that records instead of speaking: what is said,
// and at what moment of the story, as the player reads, goes on, looks over the choices, picks
// one and turns the voice off and on with V.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "WindowGame.h"

namespace {
constexpr int64_t kWindow = 1;

TRowSpec WindowRow(int64_t seq) {
  return {{"seq_no", seq}, {"command", 21}, {"ID1", kWindow}, {"Image_ID", 80}, {"c1", 358},
          {"c2", 44},      {"c3", 100},     {"c4", 552},      {"c5", 16},       {"c7", 90}};
}
// c1 1: a line break after; c2 0: a click wait once typed.
TRowSpec TextRow(int64_t seq, const std::string& text, int64_t wait) {
  return {{"seq_no", seq}, {"command", 22}, {"ID1", kWindow}, {"text_exec", text},
          {"c1", 1},       {"c2", wait},    {"c5", 16},       {"c7", 2}};
}
TRowSpec ChoiceRow(int64_t seq, const std::string& text, int64_t label) {
  return {{"seq_no", seq}, {"command", 23}, {"ID1", kWindow}, {"text_exec", text},
          {"c1", 1},       {"c2", 1},       {"c3", label},    {"c5", 16}};
}
// Its time never comes: the story holds there until a choice is taken.
TRowSpec HoldRow(int64_t seq) {
  return {{"seq_no", seq}, {"command", 84}, {"ExecTime", 2000000000}};
}
TRowSpec Row(int64_t seq, int64_t command, int64_t id = 0) {
  return {{"seq_no", seq}, {"command", command}, {"ID1", id}};
}

struct SelfVoicing : ::testing::Test {
  TWindowGame game;
  std::vector<TSpoken>* said = &game.spoken;

  void SetUp() override {
    // Rows 1 and 3 of the game wait; the story proper starts at 10.
    game.folder.AddRows("Script",
                        {WindowRow(10), TextRow(20, "【アカリ】", 1), TextRow(30, "蛍だ……！", 0),
                         Row(40, 29, kWindow), TextRow(50, "どうする？", 1),
                         ChoiceRow(60, "光を追う", 100), ChoiceRow(70, "引き返す", 200),
                         HoldRow(80), Row(100, 84), TextRow(110, "光を追った。", 0), Row(200, 84),
                         TextRow(210, "引き返した。", 0), Row(220, 29, kWindow),
                         TextRow(230, "家に着いた。", 0), Row(240, 84)});
    game.withGlyphs = true;
    game.Start();
    game.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.window.get()));
    // A script error's box would hold the story: it is closed and remembered.
    QObject::connect(&boxes_, &QTimer::timeout, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        for (auto* label : box->findChildren<QLabel*>())
          boxes += label->text().toStdString();
        box->close();
      }
    });
    boxes_.start(50);
  }
  void TearDown() override { EXPECT_EQ(boxes, ""); }
  std::string boxes;
  QTimer boxes_;
  TMainForm& F() { return *game.form; }
  void Key(Qt::Key key) { QTest::keyClick(game.Screen(), key); }
  void Click() { QTest::mouseClick(game.Screen(), Qt::LeftButton, {}, QPoint(5, 5)); }
  // The page is typed and waits, with row `next` to run once the player goes on.
  bool WaitingBefore(int64_t next) {
    return QTest::qWaitFor(
        [&] {
          return F().key_wait && !F().Typing() && !F().SystemRun.bRunning &&
                 game.data->adoMAIN.AsInteger("seq_no") == next;
        },
        5000);
  }
  // Past the two rows that wait before the story.
  bool PastTheStart() {
    for (int next : {2, 10}) {
      if (!WaitingBefore(next))
        return false;
      Click();
    }
    return true;
  }
  // What was said since `from`, as "how:text" lines.
  std::vector<std::string> Since(size_t from) const {
    std::vector<std::string> lines;
    for (size_t i = from; i < said->size(); ++i)
      lines.push_back((*said)[i].how + ":" + (*said)[i].text);
    return lines;
  }
};
} // namespace

TEST_F(SelfVoicing, ItSpeaksEachPageOnceTypedStopsAsThePlayerGoesOnAndReadsTheChoices) {
  Key(Qt::Key_V); // on, and kept
  EXPECT_EQ(TPlayerSettingsStore(game.GameDir()).Load().CBox_SelfVoicing, 1);
  ASSERT_TRUE(PastTheStart());
  ASSERT_TRUE(WaitingBefore(40));
  ASSERT_EQ(Since(0), (std::vector<std::string>{"say:【アカリ】\n蛍だ……！"}));
  EXPECT_TRUE(said->back().pageWaiting); // the page is said once it is typed, not while
  EXPECT_EQ(said->back().row, 40);

  // While the choices show the loop runs on (the story holds on a row), so the player's keys
  // come from inside it, as they would.
  size_t atChoices = 0;
  QTimer player;
  // The player acts once the voice has taken both choices: the screen is read at the pump
  // after the one that showed the second choice, which may come after this timer's tick.
  const auto heardBoth = [&] {
    return std::any_of(said->begin(), said->end(),
                       [](const TSpoken& s) { return s.text == "引き返す"; });
  };
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (F().Scene.SelectIDList.size() != 2 || F().Typing() || !heardBoth())
      return;
    player.stop();
    atChoices = said->size();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return); // takes the one highlighted
  });
  player.start(20);
  Click();
  ASSERT_TRUE(WaitingBefore(220));
  // The voice stops as the player goes on; then the question and every choice, which may come
  // in one breath or as the second choice is typed after the first.
  const std::vector<std::string> all = Since(1);
  ASSERT_GE(atChoices, 3u);
  EXPECT_EQ(all[0], "stop:");
  EXPECT_EQ(all[1].rfind("say:", 0), 0u);
  std::string heard;
  for (size_t i = 1; i + 1 < atChoices; ++i)
    heard += (heard.empty() ? "" : "\n") + all[i].substr(all[i].find(':') + 1);
  EXPECT_EQ(heard, "どうする？\n光を追う\n引き返す");
  // Each choice as the arrows highlight it; the choice taken, the voice stops for the next page.
  EXPECT_EQ(Since(atChoices), (std::vector<std::string>{"say:光を追う", "say:引き返す",
                                                        "stop:", "say:引き返した。"}));

  Key(Qt::Key_V); // off: the voice stops and says nothing more
  EXPECT_EQ(said->back().how, "stop");
  const size_t off = said->size();
  Click();
  ASSERT_TRUE(WaitingBefore(240));
  EXPECT_EQ(said->size(), off);
}

TEST_F(SelfVoicing, TurnedOnOverAWaitingPageItReadsThatPage) {
  ASSERT_TRUE(PastTheStart());
  ASSERT_TRUE(WaitingBefore(40));
  EXPECT_TRUE(said->empty()); // off by default
  Key(Qt::Key_V);
  EXPECT_EQ(Since(0), (std::vector<std::string>{"say:【アカリ】\n蛍だ……！"}));
}
