// Choices: their rectangles, the click hit test, the hover pass and their removal.

#include <cstring>

#include "TextWindowFixture.h"
#include "base/Encoding.h"
#include "scene/Choices.h"
#include "text/AntiAlias.h"

namespace {
constexpr int32_t kWin = 1, kLayer = 20, kPic = 5;

void ExpectRect(const TRect& got, const TRect& want) {
  EXPECT_EQ(got.Left, want.Left);
  EXPECT_EQ(got.Top, want.Top);
  EXPECT_EQ(got.Right, want.Right);
  EXPECT_EQ(got.Bottom, want.Bottom);
}

// Every pixel of the rectangle is the key colour or one of the colour's four shades, and at
// least one is the full colour.
void ExpectDrawnIn(const TWImage& picture, const TRect& r, int32_t code) {
  // Entry 4 of the table is the full colour. Requiring it at least once keeps a rectangle left
  // wholly in the key colour from passing.
  const auto shades = ShadeTable(FontColorToColor(code));
  bool full = false;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const TColor c = picture.Pixel(x, y);
      // ASSERT returns from this helper alone, so the first wrong pixel ends the scan while the
      // calling test goes on.
      ASSERT_NE(std::find(shades.begin(), shades.end(), c), shades.end())
          << "code " << code << " at " << x << "," << y;
      full = full || c == shades[4];
    }
  EXPECT_TRUE(full) << "code " << code;
}

class ChoiceTest : public TextWindowTest {
protected:
  TSelectID& Nth(size_t i) { return *scene.SelectIDList.at(i); }
  // The returned reference stays valid while more choices are added: the list holds pointers, so
  // its growth moves those and not the choices. It ends with the removal of the choice.
  TSelectID& Add(int32_t window, const std::string& text, int32_t flagID, int32_t flag,
                 int32_t label) {
    Choice(window, text, flagID, flag, label);
    return *scene.SelectIDList.back();
  }
  // A choice with a rectangle of its own, for the hit tests.
  void Place(int32_t ID, TRect rect) {
    // This bypasses Choice(), so no text is typed and the fields other than ID and rectangle keep
    // their defaults.
    scene.SelectIDList.push_back(std::make_unique<TSelectID>());
    scene.SelectIDList.back()->ID = ID;
    scene.SelectIDList.back()->SelectRect = rect;
  }
  // "はい" and then "いいえ" typed in a window at (100, 200).
  struct TYesNo {
    TTextID& window;
    const TSelectID& yes;
    const TSelectID& no;
  };
  // The first choice is typed to the end before the second is added, because the second rectangle
  // starts at the row the window has reached by then. The result holds references, so it must not
  // outlive the scene's window and choices.
  TYesNo YesNo() {
    TTextID& window = Open(kWin, kLayer, kPic, 100, 200, 400, 200);
    const TSelectID& yes = Add(kWin, "はい", 1, 1, 0);
    FramesUntilIdle(kLayer, window);
    TextShowReady(scene, kWin);
    const TSelectID& no = Add(kWin, "いいえ", 1, 2, 0);
    FramesUntilIdle(kLayer, window);
    return {window, yes, no};
  }
};

TEST_F(ChoiceTest, ThreeChoicesAreNumberedAndStartWhereThePreviousLineEnded) {
  const TSize cell = Cell(12);
  TTextID& window = Open(kWin, kLayer, kPic, 100, 200, 400, 200);
  const std::string texts[] = {"はい", "いいえ", "わからない"};
  for (int i = 0; i < 3; ++i) {
    // The window must be ready again before each further choice; otherwise the next rectangle
    // could not be expected one row below.
    ASSERT_EQ(TextShowReady(scene, kWin), TTextReadiness::Ready);
    Add(kWin, texts[i], 10 + i, i + 1, i == 2 ? 0 : 300 + i);
    ASSERT_GT(FramesUntilIdle(kLayer, window), 0);
  }
  ASSERT_EQ(scene.SelectIDList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TSelectID& choice = Nth(i);
    EXPECT_EQ(choice.ID, i);
    EXPECT_EQ(choice.text_id, kWin);
    EXPECT_EQ(choice.flagID, 10 + i);
    EXPECT_EQ(choice.flag, i + 1);
    EXPECT_TRUE(choice.visible);
    EXPECT_EQ(choice.text_buffer, Utf8ToUtf16(texts[i]) + u"\r\n");
    const int32_t width = renderer->TextExtent(Utf8ToUtf16(texts[i]), 12).cx;
    // The width is that of the text without its line break. With cells 16 high, the third choice
    // (i = 2) spans 200 + 32 = 232 to 248.
    ExpectRect(choice.SelectRect, {100, 200 + i * cell.cy, 100 + width, 200 + (i + 1) * cell.cy});
  }
  EXPECT_EQ(Nth(2).go_Label, 0) << "a choice may continue after the choice rows";
  EXPECT_EQ(Nth(2).text_buffer, u"わからない\r\n");
  EXPECT_TRUE(reports.empty());
}

TEST_F(ChoiceTest, VerticalChoiceIsOneCellWideAndOneCellPerCharacterTall) {
  const TSize cell = Cell(12);
  ASSERT_EQ(cell.cx, 16);
  ASSERT_EQ(cell.cy, 16);
  Open(kWin, kLayer, kPic, 40, 30, 200, 100, 12, 1);
  const TSelectID& choice = Add(kWin, "あいうえお", 1, 1, 0);
  // The first column of vertical text stands at the right edge of the window, so x runs from 224
  // to 240. Five characters of 16 pixels give a height of 80, from 30 to 110.
  ExpectRect(choice.SelectRect, {40 + 200 - 16, 30, 40 + 200, 30 + 80});
}

TEST_F(ChoiceTest, HitTestTakesTheLaterOfOverlappingChoicesAndLeavesRightAndBottomOut) {
  Place(0, {10, 10, 50, 30});
  // The two rectangles share x 40 to 49 and y 20 to 29. Point (45, 25) lies in both and goes to
  // choice 1, while (50, 15) is on the excluded right edge of choice 0 and above choice 1.
  Place(1, {40, 20, 80, 40});
  struct Case {
    int x, y, want; // -1: no choice
  };
  for (const Case& c :
       {Case{45, 25, 1}, Case{10, 10, 0}, Case{49, 19, 0}, Case{50, 15, -1}, Case{20, 30, -1},
        Case{40, 20, 1}, Case{80, 30, -1}, Case{60, 40, -1}, Case{5, 5, -1}}) {
    const TSelectID* hit = ChoiceAt(scene, c.x, c.y);
    EXPECT_EQ(hit == nullptr ? -1 : hit->ID, c.want) << c.x << "," << c.y;
  }
}

TEST_F(ChoiceTest, HitTestCoversChoicesNumberedAtOrAboveTheCount) {
  Place(0, {0, 0, 10, 10});
  Place(2, {0, 0, 10, 10}); // number 1 is missing, as after a clear; 2 still wins the overlap
  // With three choices in the list, number 3 equals the count, so a search over the numbers 0 to 2
  // would miss it.
  Place(3, {20, 0, 30, 10});
  EXPECT_EQ(ChoiceAt(scene, 5, 5)->ID, 2);
  EXPECT_EQ(ChoiceAt(scene, 25, 5)->ID, 3);
}

TEST_F(ChoiceTest, HoverPassRetypesChoicesYellowUnderTheMouseAndGreyElsewhere) {
  auto [window, yes, no] = YesNo();
  const TWImage& picture = Picture(kPic);
  // Choice rectangles are in screen coordinates, but the picture starts at the window's corner
  // (100, 200), which has to be taken off before pixels are read.
  auto inPicture = [](const TRect& r) {
    return TRect{r.Left - 100, r.Top - 200, r.Right - 100, r.Bottom - 200};
  };

  // The last choice under the mouse: it ends yellow, the first one grey.
  const int x = no.SelectRect.Left + 1, y = no.SelectRect.Top + 1;
  // True means that at least one choice was retyped in this pass.
  EXPECT_TRUE(SelectLabel_Color_ck(scene, x, y));
  ExpectDrawnIn(picture, inPicture(yes.SelectRect), 0);
  ExpectDrawnIn(picture, inPicture(no.SelectRect), 4);
  // The window is left with the colour of the choice retyped last, and its buffer is empty because
  // the pass types the text out before it returns.
  EXPECT_EQ(window.FontColor, 4);
  EXPECT_TRUE(window.text_buffer.empty());
  EXPECT_EQ(window.RowPos, 2 * Cell(12).cy) << "the break after the line was typed too";

  // Nowhere: everything grey; nothing changes from then on.
  EXPECT_TRUE(SelectLabel_Color_ck(scene, 0, 0));
  ExpectDrawnIn(picture, inPicture(no.SelectRect), 0);
  // The same position again finds the colours already right, so nothing is retyped.
  EXPECT_FALSE(SelectLabel_Color_ck(scene, 0, 0));

  // Moving from one choice to the other changes colours within the pass.
  EXPECT_TRUE(SelectLabel_Color_ck(scene, yes.SelectRect.Left, yes.SelectRect.Top));
  ExpectDrawnIn(picture, inPicture(yes.SelectRect), 4);
  ExpectDrawnIn(picture, inPicture(no.SelectRect), 0);
  EXPECT_EQ(window.RowPos, 2 * Cell(12).cy) << "the window still writes below its last choice";
  EXPECT_EQ(window.FontColor, 0) << "and keeps its last choice's colour";
}

TEST_F(ChoiceTest, HoverPassSettlesWhileTheMouseRestsOnOneOfTwoChoicesOfAWindow) {
  auto [window, yes, no] = YesNo();
  // Both positions are tried because retyping one choice must not make the other look out of date
  // in the next pass, which would repaint them for ever.
  for (const TSelectID* on : {&yes, &no}) {
    const int x = on->SelectRect.Left + 1, y = on->SelectRect.Top + 1;
    EXPECT_TRUE(SelectLabel_Color_ck(scene, x, y));
    // This has to be a copy: a reference would show the later passes' drawing too, and the
    // comparison would always succeed.
    const TWImage before = Picture(kPic);
    for (int pass = 0; pass < 3; ++pass)
      EXPECT_FALSE(SelectLabel_Color_ck(scene, x, y)) << "pass " << pass;
    EXPECT_EQ(std::memcmp(before.Bits(), Picture(kPic).Bits(), before.Stride() * before.Height()),
              0);
  }
}

TEST_F(ChoiceTest, HoverPassSkipsChoicesWithoutAWindow) {
  Place(0, {0, 0, 10, 10});
  // No window 42 is open here. The mouse is inside the rectangle, so the false result comes from
  // the missing window and not from a missed hit.
  scene.SelectIDList.back()->text_id = 42;
  EXPECT_FALSE(SelectLabel_Color_ck(scene, 5, 5));
}

TEST_F(ChoiceTest, ClearingAWindowRemovesOnlyItsOwnChoices) {
  TTextID& first = Open(kWin, kLayer, kPic, 0, 0, 300, 100);
  TTextID& second = Open(2, 21, 6, 0, 200, 300, 100);
  Add(kWin, "はい", 1, 1, 0);
  Add(2, "いいえ", 1, 2, 0);
  FramesUntilIdle(kLayer, first);
  FramesUntilIdle(21, second);
  TextShowReady(scene, kWin);
  // The first window now owns choices 0 and 2 and the second owns choice 1, so the clear has to
  // remove entries on both sides of the one that stays.
  Add(kWin, "たぶん", 1, 3, 0);
  TScriptRow row;
  row.ID1 = kWin;
  row.c5 = 12;
  cmdClearTextWindow(scene, row);
  ASSERT_EQ(scene.SelectIDList.size(), 1u);
  EXPECT_EQ(Nth(0).text_id, 2);
  // The remaining choice keeps its number 1 although it is now at index 0; numbers are not
  // reassigned after a removal.
  EXPECT_EQ(Nth(0).ID, 1);
  const TRect& left = Nth(0).SelectRect;
  EXPECT_EQ(ChoiceAt(scene, left.Left, left.Top), &Nth(0)) << "the choice left on screen is taken";
}
} // namespace
