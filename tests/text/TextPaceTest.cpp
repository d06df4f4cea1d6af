// The player's text speed on a window: the pauses of DirectOut text, and a page finished at once.

#include "TextWindowFixture.h"

namespace {
constexpr int32_t kWin = 1, kLayer = 80, kPic = 90;
} // namespace

TEST_F(TextWindowTest, DirectOutPausesFollowTheTextSpeed) {
  struct Case {
    TTypingPace pace;
    std::vector<uint32_t> pauses;
  };
  const std::vector<Case> cases = {
      {{}, {10, 10}},
      {{.Times = 50, .Per = 100}, {20, 20}},
      {{.Times = 50, .Per = 25}, {5, 5}},
      {{.AtOnce = true}, {}},
      {{.Skipping = true}, {}},
  };
  for (const Case& c : cases) {
    Open(kWin, kLayer, kPic, 0, 0, 320, 160);
    scene.Pace = c.pace;
    direct = {};
    TScriptRow row = TextRow(kWin, "あい", 0);
    row.c6 = 1;
    Show(row);
    Frame(kLayer);
    EXPECT_EQ(direct.glyphs.size(), 2u);
    EXPECT_EQ(direct.pauses, c.pauses) << c.pace.Times << "/" << c.pace.Per;
  }
}

TEST_F(TextWindowTest, FinishNowTypesTheRestInOneFrameAndThenStops) {
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 320, 160);
  Show(kWin, "あいうえお", 1);
  Frame(kLayer);
  ASSERT_EQ(window.text_out, u"あ");
  window.FinishNow = true;
  Frame(kLayer);
  EXPECT_EQ(window.text_out, u"あいうえお");
  EXPECT_FALSE(window.OutText);
  EXPECT_FALSE(window.FinishNow); // the next page types at its own pace again
  Show(kWin, "かき", 1);
  Frame(kLayer);
  EXPECT_EQ(window.text_out, u"あいうえおか");
}
