// What the overlays look like, measured on rendered frames: the backlog hides the page beneath
// it and its lines read (a contrast of at least 4.5 : 1, black lines of a light panel and the
// dimmed choices too), so do message boxes, and a page that waits for a click shows the mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "BacklogRow.h"
#include "WindowGame.h"
#include "database/ScriptRow.h"
#include "graphics/Contrast.h"
#include "ui/ErrorReport.h"
#include "ui/GameScreen.h"
#include "ui/player/BacklogView.h"

namespace {
TRgb Rgb(QRgb p) { return {uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))}; }

// The contrast of text in `area` of a frame: its background is the colour most pixels have,
// its text the colour that stands out most from it (the core of the glyphs, past their
// smoothed edges).
double TextContrast(const QImage& frame, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ++counts[frame.pixel(x, y) | 0xFF000000u];
  const QRgb background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  double best = 1;
  for (const auto& [colour, n] : counts)
    best = std::max(best, ContrastRatio(Rgb(colour), Rgb(background)));
  return best;
}

constexpr int64_t kWindow = 1;

// A page of white text in a window across the bottom, waiting for a click.
void PageRows(TGameFolder& folder) {
  folder.AddRows("Script", {{{"seq_no", 10},
                             {"command", 21},
                             {"ID1", kWindow},
                             {"Image_ID", 80},
                             {"c1", 358},
                             {"c2", 44},
                             {"c3", 100},
                             {"c4", 552},
                             {"c5", 16},
                             {"c7", 90}},
                            {{"seq_no", 20},
                             {"command", 22},
                             {"ID1", kWindow},
                             {"text_exec", "灯りがひとつ、またひとつ灯りはじめた。"},
                             {"c1", 1},
                             {"c2", 0},
                             {"c4", 16777215},
                             {"c5", 16},
                             {"c7", 40}},
                            {{"seq_no", 30}, {"command", 84}}});
}

struct Overlays : ::testing::Test {
  TWindowGame game;
  void Start(const TPlayerSettings& s = {}) {
    PageRows(game.folder);
    game.withGlyphs = true;
    game.Start(s);
    for (int next : {2, 10}) { // past the game's two waits before the page
      ASSERT_TRUE(WaitingBefore(next));
      QTest::mouseClick(game.Screen(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    ASSERT_TRUE(WaitingBefore(30));
  }
  bool WaitingBefore(int64_t next) {
    return QTest::qWaitFor(
        [&] {
          const TMainForm& f = *game.form;
          return f.key_wait && !f.Typing() && !f.SystemRun.bRunning &&
                 game.data->adoMAIN.AsInteger("seq_no") == next;
        },
        5000);
  }
  TGameScreen* Screen() { return game.window->findChild<TGameScreen*>(); }
};
} // namespace

TEST_F(Overlays, TheBacklogHidesThePageBeneathAndEveryLineReads) {
  Start();
  // Black text of a light panel, a name in its colour, a choice not taken and the one taken.
  for (const TScriptRow& r :
       {BacklogRow(40, 29, "", 0), BacklogRow(50, 22, "黒い字の行", 1),
        BacklogRow(60, 22, "【アカリ】", 12495615), BacklogRow(70, 22, "どうする？", 0),
        BacklogRow(80, 23, "光を追う", 0, 300), BacklogRow(90, 23, "引き返す", 0, 350),
        BacklogRow(350, 84, "", 0)})
    game.form->TraceRow(r);
  const QImage before = Screen()->grab().toImage();
  QTest::keyClick(game.window.get(), Qt::Key_F5);
  TBacklogView* view = game.window->findChild<TBacklogView*>();
  ASSERT_TRUE(view && view->isVisible());
  const QImage frame = Screen()->grab().toImage();

  // Wherever no line of the backlog is drawn, its background alone shows: nothing of the page.
  const QRgb background = frame.pixel(2, 2);
  QRegion lines;
  for (const auto& item : view->Items())
    lines += view->Shown(item.rect).adjusted(-24, -2, 2, 2);
  int shown = 0, page = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      if (lines.contains(QPoint(x, y)) || frame.pixel(x, y) == background)
        continue;
      ++shown;
      page += y >= 358 && before.pixel(x, y) != before.pixel(2, 2);
    }
  EXPECT_LT(shown, 1500) << "the page rules aside, nothing but the background shows";
  EXPECT_EQ(page, 0) << "pixels of the page beneath show through the backlog";

  double least = 21;
  for (const auto& item : view->Items()) {
    const double ratio = TextContrast(frame, view->Shown(item.rect).intersected(frame.rect()));
    EXPECT_GE(ratio, kReadableContrast) << item.text.toStdString();
    least = std::min(least, ratio);
  }
  RecordProperty("backlog_least_contrast", std::to_string(least));
  std::printf("backlog: least contrast of a line %.2f : 1\n", least);
}

TEST_F(Overlays, MessageBoxTextReads) {
  Start();
  double ratio = 0;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("保存できません"))) {
        const QImage frame = box->grab().toImage();
        ratio = TextContrast(frame, QRect(label->mapTo(box, QPoint()), label->size()));
      }
    box->close();
  });
  look.start(20);
  ShowMessageBox(game.window.get(), "セーブデータを保存できません");
  look.stop();
  EXPECT_GE(ratio, kReadableContrast);
  RecordProperty("message_box_contrast", std::to_string(ratio));
  std::printf("message box: contrast of its text %.2f : 1\n", ratio);
}

TEST_F(Overlays, AWaitingPageShowsTheClickMarkUntilThePlayerGoesOn) {
  Start();
  const std::optional<QRect> mark = Screen()->ClickMark();
  ASSERT_TRUE(mark);
  // In the window's bottom right corner (the window: 44, 358, 552 × 100), one 16-point cell.
  EXPECT_EQ(*mark, QRect(44 + 552 - 21, 358 + 100 - 21, 21, 21));
  const QImage frame = Screen()->grab().toImage();
  EXPECT_EQ(frame.pixel(mark->center()) | 0xFF000000u, qRgb(255, 244, 200));
  QTest::mouseClick(game.Screen(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Screen()->ClickMark(); }, 3000));
}

TEST_F(Overlays, TheSettingsTurnTheClickMarkOff) {
  TPlayerSettings s;
  s.CBox_NoClickMark = 1;
  Start(s);
  EXPECT_FALSE(Screen()->ClickMark());
}
