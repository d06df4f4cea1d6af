// Where text windows break their lines: the old program's plain wrap, the Japanese line-start
// rule a game may choose, and words of Latin letters kept whole under both.

#include "TextWindowFixture.h"

#include "text/LineBreaking.h"

namespace {
constexpr int32_t kWin = 1, kLayer = 20, kPic = 5;

struct TTyped {
  std::vector<std::u16string> lines; // what was typed on each line (column), in order
};

class LineBreakingTest : public TextWindowTest {
protected:
  // Types `text` one glyph per frame into a window `cells` reference cells long and reads off
  // the line (column) each glyph went to.
  TTyped Type(TLineBreakRule rule, const std::string& text, int cells, bool vertical = false) {
    scene.LineBreak = rule;
    const TSize cell = Cell(12);
    TTextID& w = vertical ? Open(kWin, kLayer, kPic, 0, 0, 8 * cell.cx, cells * cell.cy, 12, 1)
                          : Open(kWin, kLayer, kPic, 0, 0, cells * cell.cx, 8 * cell.cy);
    EXPECT_FALSE(Show(kWin, text, 1));
    TTyped typed;
    for (int frames = 0; w.OutText && frames < 1000; ++frames) {
      const size_t before = w.text_out.size();
      Frame(kLayer);
      const size_t line = vertical ? size_t((8 * cell.cx - cell.cx - w.LinePos) / cell.cx)
                                   : size_t(w.RowPos / cell.cy);
      if (typed.lines.size() <= line)
        typed.lines.resize(line + 1);
      typed.lines[line] += w.text_out.substr(before);
    }
    EXPECT_FALSE(w.OutText) << text;
    return typed;
  }
};

TEST_F(LineBreakingTest, EachRuleBreaksWhereItShould) {
  using R = TLineBreakRule;
  const struct {
    R rule;
    const char* text;
    int cells;
    std::vector<std::u16string> lines;
  } cases[] = {
      // The old program's wrap, which old games were laid out against.
      {R::Plain, "あいうえお、かき", 5, {u"あいうえお", u"、かき"}},
      {R::Plain, "あいうえおっか", 5, {u"あいうえお", u"っか"}},
      // The Japanese rule carries the last glyph down with the mark that must not begin a line.
      {R::Japanese, "あいうえお、かき", 5, {u"あいうえ", u"お、かき"}},
      {R::Japanese, "あいうえおっか", 5, {u"あいうえ", u"おっか"}},
      {R::Japanese, "あいうお」。かき", 5, {u"あいう", u"お」。かき"}},
      // … and an opening mark down with what it opens.
      {R::Japanese, "あいうえ「かき", 5, {u"あいうえ", u"「かき"}},
      // Where the marks alone fill a line nothing can be carried: they wrap as before.
      {R::Japanese, "あ、、、、、、", 5, {u"あ、、、、", u"、、"}},
      // A mark that fits at the line's end stays there.
      {R::Japanese, "あいうえ、かき", 5, {u"あいうえ、", u"かき"}},
  };
  for (const auto& c : cases) {
    scene.ResetObjects();
    EXPECT_EQ(Type(c.rule, c.text, c.cells).lines, c.lines) << c.text << " rule " << int(c.rule);
  }
}

TEST_F(LineBreakingTest, VerticalColumnsFollowTheRuleToo) {
  EXPECT_EQ(Type(TLineBreakRule::Japanese, "あいうえお、か", 5, true).lines,
            (std::vector<std::u16string>{u"あいうえ", u"お、か"}));
}

// English wraps at its spaces under either rule; a space that ends a line does not begin the
// next, and a word longer than the line still breaks where it must.
TEST_F(LineBreakingTest, WordsOfLatinLettersGoDownWhole) {
  const int half = renderer->TextExtent(u"a", 12).cx;
  ASSERT_EQ(2 * half, Cell(12).cx) << "the font's Latin letters are half the reference cell";
  for (TLineBreakRule rule : {TLineBreakRule::Plain, TLineBreakRule::Japanese}) {
    scene.ResetObjects();
    // Six letters to a line: the old wrap made "The pa" / "th is " / "dark.".
    EXPECT_EQ(Type(rule, "The path is dark.", 3).lines,
              (std::vector<std::u16string>{u"The ", u"path ", u"is ", u"dark."}));
    scene.ResetObjects();
    EXPECT_EQ(Type(rule, "Antidisestablish", 3).lines,
              (std::vector<std::u16string>{u"Antidi", u"sestab", u"lish"}));
  }
}

TEST(LineBreakRules, TheGameIniNamesARuleOrNone) {
  EXPECT_EQ(LineBreakRuleNamed(""), TLineBreakRule::Plain);
  EXPECT_EQ(LineBreakRuleNamed("plain"), TLineBreakRule::Plain);
  EXPECT_EQ(LineBreakRuleNamed("Japanese"), TLineBreakRule::Japanese);
  EXPECT_EQ(LineBreakRuleNamed("kinsoku"), std::nullopt);
  for (char16_t c : std::u16string(u"、。」』）ゃゅょっァー…"))
    EXPECT_TRUE(NoLineStart(c)) << int(c);
  for (char16_t c : std::u16string(u"あ漢「A"))
    EXPECT_FALSE(NoLineStart(c)) << int(c);
  EXPECT_TRUE(NoLineEnd(u'「') && NoLineEnd(u'（') && !NoLineEnd(u'」'));
}
} // namespace
