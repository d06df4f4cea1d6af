// The fonts packed with the web player: found by family, else the bundled default, else any font
// that covers Japanese; broken files and missing folders are passed over.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "text/FontLookup.h"

namespace {
namespace fs = std::filesystem;

// The tests link to fonts installed on the system. Without either IPA font every test of the
// fixture is skipped; without DejaVu Sans only the checks that need a Latin font are.
const fs::path kMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
const fs::path kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const fs::path kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct PackedFonts : ::testing::Test {
  TGameFolder folder;
  std::string game, player;

  void SetUp() override {
    if (!fs::exists(kMincho) || !fs::exists(kGothic))
      GTEST_SKIP() << "IPA Mincho and IPA Gothic are not installed";
    game = (folder.Path() / "game").string();
    player = (folder.Path() / "player").string();
    fs::create_directories(game);
    fs::create_directories(player);
    // Every test starts with this unreadable font in the game folder. Its name sorts ahead of the
    // links added later, so a lookup going by name meets it first and must carry on.
    std::ofstream(folder.Path() / "game" / "0-broken.ttf") << "not a font";
  }
  // A subfolder in `name` must already exist. The path returned is the link's own, not its
  // target's, and is what the lookup has to report.
  std::string Put(const std::string& dir, const fs::path& font, const std::string& name) {
    const fs::path to = fs::path(dir) / name;
    fs::create_symlink(font, to);
    return to.string();
  }
};

TEST_F(PackedFonts, FindsTheFamilyInAnyFolderOrSubfolderBeforeTheDefault) {
  const std::string gothic = Put(game, kGothic, "a-gothic.ttf");
  fs::create_directories(fs::path(player) / "ipa");
  const std::string mincho = Put(player, kMincho, "ipa/mincho.ttf");
  for (const char* family : {"IPAMincho", "ipamincho"}) {
    // Gothic is both the default and in the first folder, yet the family match in a subfolder of
    // the second must win. Letter case does not matter, and the family comes back in the font's
    // own spelling.
    const auto font = FindPackedFont({{game, player}, gothic}, family);
    ASSERT_TRUE(font.has_value()) << family;
    EXPECT_EQ(font->file, mincho);
    EXPECT_EQ(font->family, "IPAMincho");
    EXPECT_EQ(font->index, 0);
  }
}

TEST_F(PackedFonts, FallsBackToTheDefaultThenToAJapaneseFont) {
  const std::string gothic = Put(game, kGothic, "b-gothic.ttf");
  const std::string mincho = Put(player, kMincho, "default.ttf");
  const std::string broken = (fs::path(game) / "0-broken.ttf").string();
  struct Case {
    TPackedFonts fonts;
    std::string file;
  };
  const std::vector<Case> cases = {
      {{{game}, mincho}, mincho}, // the default, though not in a folder
      {{{game}, broken}, gothic}, // a broken default: the Japanese font
      {{{game}, (folder.Path() / "missing.ttf").string()}, gothic},
      {{{(folder.Path() / "none").string(), game}, ""}, gothic}, // a missing folder is passed over
  };
  for (const Case& c : cases) {
    // Neither linked font has this family, so each case is decided by the fallbacks alone.
    const auto font = FindPackedFont(c.fonts, "MS Mincho");
    ASSERT_TRUE(font.has_value()) << c.fonts.fallback;
    EXPECT_EQ(font->file, c.file) << c.fonts.fallback;
  }
}

TEST_F(PackedFonts, PassesOverFontsWithoutJapaneseAndFindsNothingWithoutFonts) {
  // The broken file is the only one in either folder here.
  EXPECT_FALSE(FindPackedFont({{game, player}, ""}, "IPAMincho").has_value());
  EXPECT_FALSE(FindPackedFont({{}, ""}, "IPAMincho").has_value());
  if (!fs::exists(kLatin))
    GTEST_SKIP() << "DejaVu Sans is not installed";
  Put(game, kLatin, "a-latin.ttf");
  const std::string gothic = Put(game, kGothic, "b-gothic.ttf");
  // The Latin font is passed over as a last resort because it lacks Japanese, but asking for its
  // family still finds it.
  EXPECT_EQ(FindPackedFont({{game}, ""}, "IPAMincho")->file, gothic);
  EXPECT_EQ(FindPackedFont({{game}, ""}, "DejaVu Sans")->family, "DejaVu Sans");
}

} // namespace
