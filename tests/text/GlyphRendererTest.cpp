// The text font: finding it, its sizes at 96 dpi and its extents.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "text/FontLookup.h"
#include "text/GlyphRenderer.h"

namespace {
namespace fs = std::filesystem;

// A temporary folder to hold the fonts of one test, deleted with its contents when the object
// goes.
class FontFolder {
public:
  FontFolder() {
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // folders made within one process, such as `withGothic` and `empty` below.
    static int made = 0;
    path_ = fs::temp_directory_path() /
            ("quillet-fonts-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::create_directories(path_);
  }
  ~FontFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

TEST(GlyphRendererTest, FindsIpaMinchoForTheTextWindows) {
  auto renderer = TGlyphRenderer::Create();
  EXPECT_EQ(renderer->FamilyName(), "IPAMincho");
}

// Each lookup is given a folder list of its own. The default lookup must find a font first; the
// same call limited to a folder holding only IPA Gothic must then settle for that, which shows
// that the list replaces the usual places instead of adding to them.
TEST(GlyphRendererTest, FallsBackToAnotherJapaneseFontAndFailsClearlyWithoutOne) {
  const auto mincho = FindTextWindowFont();
  ASSERT_TRUE(mincho.has_value());
  const fs::path gothicFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
  if (!fs::exists(gothicFile))
    GTEST_SKIP() << "IPA Gothic is not installed";

  FontFolder withGothic;
  fs::copy_file(gothicFile, withGothic.path() / "ipag.ttf");
  const auto fallback = FindTextWindowFont({withGothic.path().string()});
  ASSERT_TRUE(fallback.has_value());
  EXPECT_EQ(fallback->family, "IPAGothic");
  EXPECT_NO_THROW(TGlyphRenderer::Create({withGothic.path().string()}));

  FontFolder empty;
  EXPECT_FALSE(FindTextWindowFont({empty.path().string()}).has_value());
  try {
    TGlyphRenderer::Create({empty.path().string()});
    FAIL() << "no font, yet a renderer";
  } catch (const std::runtime_error& e) {
    // The message has to name the font, so that a user knows what to install.
    EXPECT_NE(std::string(e.what()).find("IPA Mincho"), std::string::npos) << e.what();
  }
}

// Covers both a file that exists but cannot be parsed and a path with nothing behind it; the
// constructor must throw the same type for each.
TEST(GlyphRendererTest, RefusesAFileThatIsNoFont) {
  FontFolder folder;
  const fs::path file = folder.path() / "broken.ttf";
  std::ofstream(file) << "not a font";
  EXPECT_THROW(TGlyphRenderer(file.string()), std::runtime_error);
  EXPECT_THROW(TGlyphRenderer((folder.path() / "missing.ttf").string()), std::runtime_error);
}

// Pixels are points × 96 / 72, rounded to nearest: 11 points give 14.67, so 15, and 10 give 13.33,
// so 13. Zero and negative sizes give 0, and huge ones stop at kMaxPixelSize instead of
// overflowing.
TEST(GlyphRendererTest, PointsArePixelsAtNinetySixDpiRounded) {
  struct Case {
    int32_t points, pixels;
  };
  for (const Case& c : {Case{12, 16}, Case{11, 15}, Case{10, 13}, Case{9, 12}, Case{1, 1},
                        Case{0, 0}, Case{-5, 0}, Case{INT32_MAX, TGlyphRenderer::kMaxPixelSize}})
    EXPECT_EQ(TGlyphRenderer::PixelSize(c.points), c.pixels) << c.points;
}

TEST(GlyphRendererTest, ExtentIsTheSumOfAdvancesByTheLineHeight) {
  auto renderer = TGlyphRenderer::Create();
  const TSize full = renderer->TextExtent(u"あ", 12);
  const TSize half = renderer->TextExtent(u"A", 12);
  EXPECT_EQ(full.cx, 16);
  EXPECT_EQ(half.cx, 8);
  EXPECT_EQ(renderer->LineHeight(12), 16);
  const TSize text = renderer->TextExtent(u"あAあ", 12);
  // With the widths above this is 2 × 16 + 8 = 40 pixels.
  EXPECT_EQ(text.cx, 2 * full.cx + half.cx);
  EXPECT_EQ(text.cy, full.cy);
  EXPECT_EQ(renderer->TextExtent(u"", 12).cx, 0);
}

TEST(GlyphRendererTest, SizesThatDrawNothingAreSafe) {
  auto renderer = TGlyphRenderer::Create();
  TWImage picture(8, 8);
  picture.Fill(KeyColor);
  // INT32_MIN is included because negating or scaling it would overflow an int32_t.
  for (int32_t points : {0, -1, INT32_MIN}) {
    const TSize extent = renderer->TextExtent(u"あ", points);
    EXPECT_EQ(extent.cx, 0);
    EXPECT_EQ(extent.cy, 0);
    renderer->DrawText(picture, u"あ", points, 0);
  }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(picture.Pixel(x, y), KeyColor);
}

// 48 points are 64 pixels, so the first full-width character already fills `whole` and the text
// runs past the edge of both pictures. Matching pixels show that clipping neither shifts nor
// rescales the glyphs.
TEST(GlyphRendererTest, DrawingIntoASmallerPictureKeepsTheTopLeftPart) {
  auto renderer = TGlyphRenderer::Create();
  TWImage whole(64, 64), part(20, 10);
  whole.Fill(KeyColor);
  part.Fill(KeyColor);
  renderer->DrawText(whole, u"あい", 48, 0);
  renderer->DrawText(part, u"あい", 48, 0);
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      ASSERT_EQ(part.Pixel(x, y), whole.Pixel(x, y));
  // A picture without pixels has nothing to compare; the call only has to return.
  TWImage empty;
  renderer->DrawText(empty, u"あ", 12, 0);
}
} // namespace
