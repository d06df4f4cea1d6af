// The text-window commands: opening, positions, clearing, readiness, and the rows they refuse.

#include "TextWindowFixture.h"

namespace {
constexpr int32_t kWin = 1, kLayer = 20, kPic = 5;

TEST_F(TextWindowTest, OpenMakesTheWindowPictureAndLayer) {
  TTextID& window = Open(kWin, kLayer, kPic, 30, 40, 200, 100, 12);
  const TWImage& picture = Picture(kPic);
  EXPECT_EQ(picture.FileName(), "TextFormat");
  EXPECT_EQ(picture.Width(), 200);
  EXPECT_EQ(picture.Height(), 100);
  EXPECT_EQ(CoveredPixels(picture, 0, 0, 200, 100), 0);
  EXPECT_TRUE(picture.Transparent);
  EXPECT_EQ(picture.EffectiveTransparentColor(), KeyColor);
  const TImageID& layer = Layer(kLayer);
  EXPECT_EQ(layer.text(), "Text Format");
  // The three objects are tied together by number: the layer names its window in Text_ID and its
  // picture in File_id, and the window names its layer in win_id. Position and size on the layer
  // are in 1024ths of a pixel.
  EXPECT_EQ(layer.Text_ID, kWin);
  EXPECT_EQ(layer.File_id, kPic);
  EXPECT_EQ(layer.SrcImage, &picture);
  EXPECT_EQ(layer.left, 30 * 1024);
  EXPECT_EQ(layer.top, 40 * 1024);
  EXPECT_EQ(layer.width, 200 * 1024);
  EXPECT_EQ(layer.height, 100 * 1024);
  EXPECT_TRUE(layer.visible());
  EXPECT_TRUE(layer.wait());
  EXPECT_EQ(window.win_id, kLayer);
  EXPECT_EQ(window.FontSize, 12);
  EXPECT_FALSE(window.OutText);
}

TEST_F(TextWindowTest, ReopeningReusesTheWindowEmptiedAndKeepsTheListSorted) {
  Open(7, 30, 8, 0, 0, 200, 100);
  TTextID& first = Open(kWin, kLayer, kPic, 0, 0, 200, 100);
  Show(kWin, "あいう", 1);
  ASSERT_EQ(FramesUntilIdle(kLayer, first), 3);
  // The last argument, 1, makes the window vertical. Writing then starts in the rightmost column,
  // so LinePos is the width less one cell. Window 7 was opened first, yet the list must be ordered
  // by ID.
  TTextID& again = Open(kWin, kLayer, kPic, 0, 0, 200, 100, 12, 1);
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(again.text_buffer.empty());
  EXPECT_TRUE(again.text_out.empty());
  EXPECT_EQ(again.LinePos, 200 - Cell(12).cx);
  ASSERT_EQ(scene.TextList.size(), 2u);
  EXPECT_EQ(scene.TextList[0]->ID, kWin);
  EXPECT_EQ(scene.TextList[1]->ID, 7);
}

TEST_F(TextWindowTest, SetTextPosByCellsOffsetOrPixels) {
  const TSize cell = Cell(12);
  struct Case {
    int32_t mode, c1, c2, linePos, rowPos;
  };
  // Mode 0 counts in cells, mode 1 adds to the present position, mode 2 takes pixels and mode 3
  // changes nothing. Starting from 10, mode 1 gives 10 + 5 = 15 and 10 - 2 = 8.
  for (const Case& c : {Case{0, 2, 3, 2 * cell.cx, 3 * cell.cy}, Case{1, 5, -2, 15, 8},
                        Case{2, 7, 9, 7, 9}, Case{3, 7, 9, 10, 10}}) {
    TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 200, 100);
    window.LinePos = window.RowPos = 10;
    TScriptRow row;
    row.ID1 = kWin;
    row.Com_mode = c.mode;
    row.c1 = c.c1;
    row.c2 = c.c2;
    cmdSetTextPos(scene, row, report);
    EXPECT_EQ(window.LinePos, c.linePos) << "mode " << c.mode;
    EXPECT_EQ(window.RowPos, c.rowPos) << "mode " << c.mode;
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(TextWindowTest, MissingWindowOrLayerIsReportedWithItsNumber) {
  TScriptRow row = TextRow(9, "あ", 1);
  EXPECT_FALSE(Show(row));
  cmdSetTextPos(scene, row, report);
  Choice(9, "はい", 0, 1, 0);
  EXPECT_EQ(reports, std::vector<std::string>(3, "表示にすべきTextID[9]が存在しません"));

  reports.clear();
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 200, 100);
  // Points the window at a layer that does not exist. The text is then refused before it is
  // buffered, so the window is not left waiting to type into nothing.
  window.win_id = 44;
  Show(kWin, "あ", 1);
  EXPECT_EQ(reports, std::vector<std::string>{"表示にすべきImageID[44]が存在しません"});
  EXPECT_TRUE(window.text_buffer.empty());
  // Clearing has no report callback, so a missing layer is an exception here, while a missing
  // window is simply ignored.
  EXPECT_THROW(cmdClearTextWindow(scene, TextRow(kWin, "", 0)), std::runtime_error);
}

TEST_F(TextWindowTest, ClearStopsTypingAtOnceAndResetsTheWindow) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 5 * cell.cx, 2 * cell.cy, 12, 1);
  Show(kWin, "あいうえおかきくけこ", 1);
  Frame(kLayer);
  ASSERT_TRUE(window.OutText);
  TScriptRow row;
  row.ID1 = kWin;
  // c5 is the new font size. The starting column is worked out from the new cell, not the old one:
  // the width of five 12-point cells less one 11-point cell.
  row.c5 = 11;
  cmdClearTextWindow(scene, row);
  EXPECT_FALSE(window.OutText);
  EXPECT_TRUE(window.text_buffer.empty());
  EXPECT_TRUE(window.text_out.empty());
  EXPECT_EQ(window.FontSize, 11);
  EXPECT_EQ(window.RowPos, 0);
  EXPECT_EQ(window.LinePos, 5 * cell.cx - Cell(11).cx);
  const TImageID& layer = Layer(kLayer);
  EXPECT_FALSE(layer.TextOut);
  EXPECT_FALSE(layer.visible());
  EXPECT_EQ(CoveredPixels(Picture(kPic), 0, 0, 5 * cell.cx, 2 * cell.cy), 0);
  // Asking has an effect: clearing hid the layer, so the first question is answered NotReady and
  // the second Ready, although no frame is drawn between them.
  EXPECT_EQ(TextShowReady(scene, kWin), TTextReadiness::NotReady) << "hidden: one frame";
  EXPECT_EQ(TextShowReady(scene, kWin), TTextReadiness::Ready);
  cmdClearTextWindow(scene, TextRow(99, "", 0)); // no such window: nothing at all
}

TEST_F(TextWindowTest, ClearDuringAScrollRestoresTheLayer) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 5 * cell.cx, 2 * cell.cy);
  // Three lines do not fit a window two cells high, so the third has to wait for a scroll. At 100
  // characters a frame the typing is quick, and the second frame finds the window scrolling.
  Show(kWin, "あ\r\nい\r\nう", 100);
  Frame(kLayer);
  Frame(kLayer);
  ASSERT_TRUE(window.Scrolling);
  TScriptRow row;
  row.ID1 = kWin;
  row.c5 = 12;
  cmdClearTextWindow(scene, row);
  const TImageID& layer = Layer(kLayer);
  EXPECT_FALSE(window.Scrolling);
  EXPECT_EQ(layer.height, 2 * cell.cy * 1024);
  EXPECT_EQ(layer.ver_scroll, 0);
  EXPECT_EQ(layer.EFX, 0);
  // The answer is not needed; the call uses up the NotReady that follows a clear.
  TextShowReady(scene, kWin);
  Show(kWin, "あ", 1);
  EXPECT_EQ(FramesUntilIdle(kLayer, window), 1);
}

TEST_F(TextWindowTest, ReadinessOfTheTextCommands) {
  EXPECT_TRUE(TextWindowOpenReady(scene, kWin));
  EXPECT_EQ(TextShowReady(scene, kWin), TTextReadiness::WindowMissing);
  EXPECT_EQ(TextPosReady(scene, kWin), TTextReadiness::WindowMissing);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 200, 100);
  EXPECT_EQ(TextShowReady(scene, kWin), TTextReadiness::Ready);
  Show(kWin, "あい", 1);
  EXPECT_FALSE(TextWindowOpenReady(scene, kWin));
  EXPECT_EQ(TextShowReady(scene, kWin), TTextReadiness::NotReady);
  EXPECT_EQ(TextPosReady(scene, kWin), TTextReadiness::NotReady);
  FramesUntilIdle(kLayer, window);
  EXPECT_TRUE(TextWindowOpenReady(scene, kWin));
  EXPECT_EQ(TextPosReady(scene, kWin), TTextReadiness::Ready);
  window.win_id = 77;
  EXPECT_EQ(TextShowReady(scene, kWin), TTextReadiness::LayerMissing);
}

// Rows that could never be typed are refused whole: one report, the window left idle.
TEST_F(TextWindowTest, RowsThatCannotBeTypedAreRefusedOnce) {
  struct Case {
    const char* what;
    int32_t width, height, mode, chrSize, points;
  };
  const TSize cell = Cell(12);
  // The sizes are one pixel short of a cell in the direction that matters: height for horizontal
  // writing, width for vertical.
  for (const Case& c : {
           Case{"horizontal window lower than a cell", 200, cell.cy - 1, 0, 1, 12},
           Case{"vertical window narrower than a cell", cell.cx - 1, 200, 1, 1, 12},
           Case{"negative rate", 200, 100, 0, -1, 12},
           Case{"font size 0", 200, 100, 0, 1, 0},
           Case{"negative font size", 200, 100, 0, 1, -12},
       }) {
    reports.clear();
    TTextID& window = Open(kWin, kLayer, kPic, 0, 0, c.width, c.height, 12, c.mode);
    EXPECT_FALSE(Show(TextRow(kWin, "あいう", c.chrSize, c.points))) << c.what;
    EXPECT_EQ(reports.size(), 1u) << c.what;
    EXPECT_FALSE(window.OutText) << c.what;
    EXPECT_TRUE(window.text_buffer.empty()) << c.what;
    EXPECT_FALSE(Layer(kLayer).TextOut) << c.what;
    // A choice row carries no typing rate, so the negative-rate case does not apply to it. The
    // others must add one more report and no entry to SelectIDList.
    if (c.chrSize >= 0) {
      Choice(kWin, "はい", 0, 1, 0, c.points);
      EXPECT_EQ(reports.size(), 2u) << c.what;
      EXPECT_TRUE(scene.SelectIDList.empty()) << c.what;
      EXPECT_FALSE(window.OutText) << c.what;
    }
  }
}

TEST_F(TextWindowTest, ChoiceWithFlagOutsideTheTableIsRefusedWhole) {
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 200, 100);
  // These are the nearest values outside the range; 100, used below, is the highest flag accepted.
  for (int32_t flagID : {-1, 101}) {
    reports.clear();
    Choice(kWin, "はい", flagID, 1, 0);
    EXPECT_EQ(reports.size(), 1u) << flagID;
    EXPECT_TRUE(scene.SelectIDList.empty());
    EXPECT_TRUE(window.text_buffer.empty());
    EXPECT_FALSE(window.OutText);
  }
  Choice(kWin, "はい", 100, 1, 0);
  EXPECT_EQ(scene.SelectIDList.size(), 1u);
}

// Typing itself never keeps a window busy for ever, whatever state a script leaves it in.
TEST_F(TextWindowTest, TypingGivesUpWhenScrollingCanNeverMakeRoom) {
  const TSize cell = Cell(12);
  struct Case {
    const char* what;
    int32_t rowPos, heightPixels;
  };
  for (const Case& c : {Case{"writing position far below", 1000000, 2 * cell.cy},
                        Case{"layer shrunk below one cell", 0, cell.cy / 2}}) {
    TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 5 * cell.cx, 2 * cell.cy);
    Show(kWin, "あ\r\nい\r\nう", 1);
    // The window is changed after Show has accepted the text, because the checks made there would
    // not see this state. Typing itself then has to notice that scrolling brings no room and give
    // up.
    window.RowPos = c.rowPos;
    Layer(kLayer).height = c.heightPixels * 1024;
    const int frames = FramesUntilIdle(kLayer, window);
    EXPECT_GE(frames, 0) << c.what;
    EXPECT_LT(frames, 100) << c.what;
    EXPECT_FALSE(window.Scrolling) << c.what;
  }

  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 5 * cell.cx, 2 * cell.cy);
  Show(kWin, "あい", 1);
  // A rate of -1 passed straight to the typing step, behind the checks of Show, must also end it
  // by emptying the buffer.
  window.TextOut_Size(scene, -1, false);
  EXPECT_TRUE(window.text_buffer.empty());
}
} // namespace
