// Typing text into windows: the rate per frame, line breaks, DirectOut, vertical columns.

#include "TextWindowFixture.h"

namespace {
// Each test gets a fresh fixture and scene, so all of them can reuse the same ids.
constexpr int32_t kWin = 1, kLayer = 20, kPic = 5;

TEST_F(TextWindowTest, RealFontGivesSixteenPixelCellAtTwelvePoints) {
  EXPECT_EQ(renderer->FamilyName(), "IPAMincho");
  EXPECT_EQ(Cell(12).cx, 16);
  EXPECT_EQ(Cell(12).cy, 16);
  // 11 points is 14.67 pixels, rounded to 15, which gives the tests an odd cell height as well.
  EXPECT_EQ(Cell(11).cy, 15);
}

TEST_F(TextWindowTest, ChrSizeThreeTypesThreeStepsPerFrameWithCrLfAsOne) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 10, 20, 10 * cell.cx, 4 * cell.cy);
  ASSERT_FALSE(Show(kWin, "あい\r\nうえお", 3));
  EXPECT_TRUE(window.OutText);
  EXPECT_TRUE(Layer(kLayer).TextOut);

  // The frame's three steps are あ, い and the CR LF pair, so the second line stays queued with the
  // position already at its start.
  Frame(kLayer);
  EXPECT_EQ(window.text_out, u"あい\r\n");
  EXPECT_EQ(window.text_buffer, u"うえお");
  EXPECT_EQ(window.LinePos, 0);
  EXPECT_EQ(window.RowPos, cell.cy);
  EXPECT_TRUE(window.OutText);

  Frame(kLayer);
  EXPECT_EQ(window.text_out, u"あい\r\nうえお");
  EXPECT_EQ(window.LinePos, 3 * cell.cx);
  // Typing ends in the same frame that empties the queue, and the layer's flag falls with the
  // window's.
  EXPECT_FALSE(window.OutText);
  EXPECT_FALSE(Layer(kLayer).TextOut);
  // The glyphs are in the picture where they were typed, and nowhere else.
  const TWImage& picture = Picture(kPic);
  EXPECT_GT(CoveredPixels(picture, 0, 0, 2 * cell.cx, cell.cy), 0);
  EXPECT_EQ(CoveredPixels(picture, 2 * cell.cx, 0, picture.Width(), cell.cy), 0);
  EXPECT_GT(CoveredPixels(picture, 0, cell.cy, 3 * cell.cx, 2 * cell.cy), 0);
  EXPECT_EQ(CoveredPixels(picture, 0, 2 * cell.cy, picture.Width(), picture.Height()), 0);
}

TEST_F(TextWindowTest, ChrSizeZeroTypesEverythingAndKeepsTheQueueLengthAsRate) {
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 320, 160);
  TScriptRow row = TextRow(kWin, "あいう", 0);
  row.c1 = 2; // two empty lines
  ASSERT_FALSE(Show(row));
  EXPECT_EQ(window.text_buffer, u"あいう\r\n\r\n");
  EXPECT_FALSE(window.DirectOut);
  Frame(kLayer);
  EXPECT_FALSE(window.OutText);
  // Three kana and two CR LF pairs make 7 UTF-16 units. That length, not the 5 typing steps,
  // replaces the rate of 0.
  EXPECT_EQ(window.chr_Size, 7);
  EXPECT_EQ(window.RowPos, 2 * Cell(12).cy);

  // A choice queued later types at that rate, without DirectOut.
  window.Interval = 1;
  // With an interval set, a rate of 0 would turn DirectOut on; the kept rate of 7 is what holds it
  // off.
  Choice(kWin, "はい", 0, 1, 0);
  EXPECT_FALSE(window.DirectOut);
  EXPECT_EQ(window.chr_Size, 7);
}

TEST_F(TextWindowTest, ClickWaitFollowsColumnTwo) {
  Open(kWin, kLayer, kPic, 0, 0, 320, 160);
  TScriptRow row = TextRow(kWin, "あ", 1);
  // Show returns whether the script must wait for a click: 0 in c2 asks for the wait, 1 goes
  // straight on.
  row.c2 = 0;
  EXPECT_TRUE(Show(row));
  row.c2 = 1;
  EXPECT_FALSE(Show(row));
}

TEST_F(TextWindowTest, DirectOutIsDecidedByIntervalAndRate) {
  struct Case {
    int32_t interval, chrSize;
    bool direct;
  };
  // DirectOut needs both a nonzero interval and a rate of 0; the first and last cases each lack
  // one of the two.
  for (const Case& c : {Case{0, 0, false}, Case{30, 0, true}, Case{30, 3, false}}) {
    TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 320, 160);
    TScriptRow row = TextRow(kWin, "あ", c.chrSize);
    row.c6 = c.interval;
    Show(row);
    EXPECT_EQ(window.DirectOut, c.direct) << c.interval << " " << c.chrSize;
    // One character is finished in one frame at either rate, so no text is left queued when the
    // next case opens the window again.
    Frame(kLayer);
  }
}

TEST_F(TextWindowTest, DirectOutDrawsEachGlyphOnTheWindowAndTheShownFrameWithPauses) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 100, 50, 320, 160);
  TScriptRow row = TextRow(kWin, "あい", 0);
  row.c6 = 1;
  Show(row);
  ASSERT_TRUE(window.DirectOut);
  Frame(kLayer);
  ASSERT_EQ(direct.glyphs.size(), 2u);
  // Glyph positions are relative to the screen, not the window's picture: the window's left and
  // top are added, so the second glyph starts at 100 + 16 = 116.
  EXPECT_EQ(direct.glyphs[0].x, 100);
  EXPECT_EQ(direct.glyphs[0].y, 50);
  EXPECT_EQ(direct.glyphs[1].x, 100 + cell.cx);
  EXPECT_EQ(direct.glyphs[1].width, cell.cx);
  // A pause follows each glyph, the last one included.
  EXPECT_EQ(direct.pauses, (std::vector<uint32_t>{10, 10}));
  const TWImage& shown = *scene.PastEfxID->SrcImage;
  EXPECT_GT(CoveredPixels(shown, 100, 50, 100 + 2 * cell.cx, 50 + cell.cy), 0);
  EXPECT_EQ(CoveredPixels(shown, 0, 0, 640, 50), 0);

  // Without waits the glyphs still go straight to the window, with no pause.
  direct = {};
  scene.bSeq_NoWait = true;
  Show(row);
  Frame(kLayer);
  EXPECT_EQ(direct.glyphs.size(), 2u);
  EXPECT_TRUE(direct.pauses.empty());
}

TEST_F(TextWindowTest, LoneCrOrLfIsAGlyphNotALineBreak) {
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 320, 160);
  Show(kWin, "あ\rい\nう", 1);
  // Five characters at one per frame take five frames, so the CR and the LF each use a step of
  // their own.
  EXPECT_EQ(FramesUntilIdle(kLayer, window), 5);
  EXPECT_EQ(window.RowPos, 0);
  EXPECT_EQ(window.LinePos, renderer->TextExtent(u"あ\rい\nう", 12).cx);
}

TEST_F(TextWindowTest, SurrogatePairIsTypedAsOneCharacter) {
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 320, 160);
  Show(kWin, "\U00020B9Fあ", 1);
  Frame(kLayer);
  // Had the step taken a single UTF-16 unit, the second half of the pair would still be queued
  // before あ.
  EXPECT_EQ(window.text_buffer, u"あ");
  EXPECT_EQ(window.LinePos, renderer->TextExtent(u"\U00020B9F", 12).cx);
}

TEST_F(TextWindowTest, LongLineWrapsOntoTheNextLine) {
  const TSize cell = Cell(12);
  // The width is 3 * 16 + 5 = 53 pixels. A fourth glyph would end at 64, so it wraps whole and is
  // not cut at the edge.
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 3 * cell.cx + 5, 4 * cell.cy);
  Show(kWin, "あいうえ", 0);
  Frame(kLayer);
  EXPECT_EQ(window.RowPos, cell.cy);
  EXPECT_EQ(window.LinePos, cell.cx);
  EXPECT_GT(CoveredPixels(Picture(kPic), 0, cell.cy, cell.cx, 2 * cell.cy), 0);
}

TEST_F(TextWindowTest, EmptyTextEndsAtTheNextFrameWithoutDrawing) {
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 320, 160);
  Show(kWin, "", 1);
  // Even empty text marks the window as typing; a frame has to run before the flag clears.
  EXPECT_TRUE(window.OutText);
  Frame(kLayer);
  EXPECT_FALSE(window.OutText);
  EXPECT_EQ(CoveredPixels(Picture(kPic), 0, 0, 320, 160), 0);
}

TEST_F(TextWindowTest, VerticalTextRunsDownColumnsFromTheRightAndMovesLeft) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 4 * cell.cx, 2 * cell.cy, 12, 1);
  EXPECT_TRUE(window.Vertical);
  // In a vertical window LinePos is the left edge of the current column, here 48 of 64 pixels, and
  // RowPos is the distance down it.
  EXPECT_EQ(window.LinePos, 3 * cell.cx);
  Show(kWin, "あいう\r\nか", 0);
  Frame(kLayer);
  EXPECT_EQ(window.text_buffer, u"");
  // あい fill the right column, う wraps one cell left, the break moves one more cell left.
  EXPECT_EQ(window.LinePos, cell.cx);
  // か follows the break at the top of its column, which leaves RowPos one cell down.
  EXPECT_EQ(window.RowPos, cell.cy);
  const TWImage& picture = Picture(kPic);
  EXPECT_GT(CoveredPixels(picture, 3 * cell.cx, cell.cy, 4 * cell.cx, 2 * cell.cy), 0);
  EXPECT_GT(CoveredPixels(picture, 2 * cell.cx, 0, 3 * cell.cx, cell.cy), 0);
  // The break leaves the cell below う empty, and the leftmost column is never reached.
  EXPECT_EQ(CoveredPixels(picture, 2 * cell.cx, cell.cy, 3 * cell.cx, 2 * cell.cy), 0);
  EXPECT_GT(CoveredPixels(picture, cell.cx, 0, 2 * cell.cx, cell.cy), 0);
  EXPECT_EQ(CoveredPixels(picture, 0, 0, cell.cx, 2 * cell.cy), 0);
}
} // namespace
