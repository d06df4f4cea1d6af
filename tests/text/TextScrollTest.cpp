// Line and column scrolls: their length in frames, the picture moving by one cell, and the
// layer's geometry restored afterwards.

#include "TextWindowFixture.h"

namespace {
constexpr int32_t kWin = 1, kLayer = 20, kPic = 5;

std::vector<uint32_t> Rows(const TWImage& picture, int y1, int y2) {
  std::vector<uint32_t> out;
  for (int y = y1; y < y2; ++y)
    for (int x = 0; x < picture.Width(); ++x)
      out.push_back(picture.Pixel(x, y));
  return out;
}

std::vector<uint32_t> Columns(const TWImage& picture, int x1, int x2) {
  std::vector<uint32_t> out;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = x1; x < x2; ++x)
      out.push_back(picture.Pixel(x, y));
  return out;
}

class LineScrollTest : public TextWindowTest, public ::testing::WithParamInterface<int32_t> {};

// A window two cells tall: the break after the second line scrolls by one line, one glyph per
// frame so the frames of the scroll can be counted.
TEST_P(LineScrollTest, TwoLineWindowScrollsOneLineAndRestoresItsGeometry) {
  const int32_t points = GetParam();
  const TSize cell = Cell(points);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 5 * cell.cx, 2 * cell.cy, points);
  ASSERT_FALSE(Show(kWin, "あいう\r\nかきく\r\nさ", 1, points));
  TImageID& layer = Layer(kLayer);
  const int32_t height = layer.height;

  for (int i = 0; i < 7; ++i)
    Frame(kLayer); // あいう, break, かきく
  ASSERT_EQ(window.RowPos, cell.cy);
  ASSERT_FALSE(window.Scrolling);
  const std::vector<uint32_t> secondLine = Rows(Picture(kPic), cell.cy, 2 * cell.cy);

  int frames = 0;
  do {
    Frame(kLayer);
    ++frames;
    if (window.Scrolling) {
      EXPECT_EQ(layer.EFX, 99);
      EXPECT_EQ(layer.height, height - frames * 2048);
      EXPECT_EQ(layer.ver_scroll, frames * 2048);
      EXPECT_EQ(window.text_buffer, u"\r\nさ") << "no glyph is typed during a scroll";
    }
  } while (window.Scrolling && frames < 100);
  EXPECT_EQ(frames, (cell.cy + 1) / 2);
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(layer.height, height);
  EXPECT_EQ(layer.ver_scroll, 0);
  EXPECT_EQ(layer.EFX, 0);
  EXPECT_EQ(window.dScroll, 0);
  // The step that ends the scroll uses the frame's one step and types nothing.
  EXPECT_EQ(window.RowPos, 0);
  EXPECT_EQ(window.text_buffer, u"\r\nさ");
  const TWImage& picture = Picture(kPic);
  EXPECT_EQ(Rows(picture, 0, cell.cy), secondLine);
  EXPECT_EQ(CoveredPixels(picture, 0, cell.cy, picture.Width(), picture.Height()), 0);

  EXPECT_EQ(FramesUntilIdle(kLayer, window), 2);
  EXPECT_EQ(window.RowPos, cell.cy);
  EXPECT_GT(CoveredPixels(picture, 0, cell.cy, cell.cx, 2 * cell.cy), 0);
}

// 12 points is a 16-pixel cell, 11 points a 15-pixel one; both scroll in 8 frames.
INSTANTIATE_TEST_SUITE_P(Cells, LineScrollTest, ::testing::Values(12, 11),
                         [](const auto& info) { return std::to_string(info.param) + "Points"; });

TEST_F(TextWindowTest, ScrollEndsTheFramesTypingAndTypingResumesWithinTheBudget) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 5 * cell.cx, 2 * cell.cy);
  Show(kWin, "あ\r\nい\r\nう", 100);
  Frame(kLayer);
  EXPECT_TRUE(window.Scrolling);
  EXPECT_EQ(window.text_buffer, u"\r\nう");
  for (int i = 0; i < 7; ++i)
    Frame(kLayer);
  EXPECT_FALSE(window.OutText) << "the rest is typed in the frame that ends the scroll";
  EXPECT_EQ(window.RowPos, cell.cy);
  EXPECT_EQ(window.LinePos, cell.cx);
}

TEST_F(TextWindowTest, VerticalWindowScrollsRightByOneColumn) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 0, 0, 3 * cell.cx, 2 * cell.cy, 12, 1);
  Show(kWin, "あいう\r\nか", 100);
  TImageID& layer = Layer(kLayer);
  const int32_t width = layer.width;
  Frame(kLayer); // あい in the right column, う one column left, then the break scrolls
  ASSERT_TRUE(window.Scrolling);
  const std::vector<uint32_t> middle = Columns(Picture(kPic), cell.cx, 2 * cell.cx);
  EXPECT_EQ(layer.width, width - 2048);
  EXPECT_EQ(layer.hor_scroll, 2048);

  int frames = 1;
  while (window.Scrolling && frames < 100) {
    Frame(kLayer);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(layer.width, width);
  EXPECT_EQ(layer.hor_scroll, 0);
  // The last column moved one cell right; the new column starts one cell left of it.
  const TWImage& picture = Picture(kPic);
  EXPECT_EQ(Columns(picture, 2 * cell.cx, 3 * cell.cx), middle);
  EXPECT_FALSE(window.OutText);
  EXPECT_EQ(window.LinePos, cell.cx);
  EXPECT_GT(CoveredPixels(picture, cell.cx, 0, 2 * cell.cx, cell.cy), 0);
  EXPECT_EQ(CoveredPixels(picture, 0, 0, cell.cx, picture.Height()), 0);
}
} // namespace
