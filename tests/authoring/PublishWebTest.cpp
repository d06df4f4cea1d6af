// Publishing for the web: the folder holds the page, the player and one game pack; the pack holds
// exactly the published folder's files and the font; what cannot be published leaves nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "GameFolder.h"
#include "WritersFolder.h"
#include "authoring/GamePack.h"
#include "authoring/Publish.h"
#include "authoring/PublishWeb.h"
#include "graphics/FileBytes.h"

namespace fs = std::filesystem;

namespace {

class PublishWebTest : public ::testing::Test {
protected:
  void SetUp() override {
    MakeWritersFolder(writer_);
    // The web build's files as the publisher finds them; their bytes only travel.
    for (const char* name : kWebPlayerFiles)
      std::ofstream(player_.Path() / name) << "player file " << name;
  }
  fs::path Dist() const { return shelf_.Path() / "site"; }
  TGameFolder writer_, player_, shelf_;
};

TEST_F(PublishWebTest, PacksThePublishedFolderAndTheFontBesideThePlayer) {
  const TPublishResult result = PublishWeb(writer_.Path(), Dist(), player_.Path());
  ASSERT_TRUE(result.Published()) << result.error;
  std::vector<std::string> expected(std::begin(kWebPlayerFiles), std::end(kWebPlayerFiles));
  expected.push_back(kGamePackName);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesUnder(Dist()), expected);
  for (const char* name : kWebPlayerFiles)
    EXPECT_EQ(ReadFileBytes(Dist() / name), ReadFileBytes(player_.Path() / name)) << name;

  // The same game published as a folder: the pack holds its files byte for byte, and a font.
  const fs::path folder = shelf_.Path() / "folder";
  ASSERT_TRUE(PublishGame(writer_.Path(), folder).Published());
  std::string game;
  std::map<std::string, std::vector<uint8_t>> packed;
  for (auto& [path, bytes] : ReadGamePack(Dist() / kGamePackName, &game))
    packed.emplace(path, std::move(bytes));
  EXPECT_EQ(game, WebGameName(writer_.Path()));
  size_t fonts = 0;
  for (const auto& [path, bytes] : packed) {
    if (path.rfind("fonts/", 0) == 0) {
      ++fonts;
      EXPECT_GT(bytes.size(), 100000u) << path; // a whole font, not a stand-in
      continue;
    }
    // quillet.dat is made anew by each publish: only its size is the same.
    if (path == "quillet.dat")
      EXPECT_EQ(bytes.size(), fs::file_size(folder / path));
    else
      EXPECT_EQ(bytes, ReadFileBytes(folder / path)) << path;
  }
  EXPECT_EQ(fonts, 1u);
  EXPECT_EQ(packed.size() - fonts, FilesUnder(folder).size());
}

TEST_F(PublishWebTest, RefusalsLeaveNothingBehind) {
  const std::vector<std::string> before = FilesUnder(shelf_.Path());
  fs::remove(player_.Path() / "quillet.wasm");
  TPublishResult result = PublishWeb(writer_.Path(), Dist(), player_.Path());
  EXPECT_NE(result.error.find("quillet.wasm"), std::string::npos) << result.error;
  EXPECT_FALSE(fs::exists(Dist()));

  std::ofstream(player_.Path() / "quillet.wasm") << "wasm";
  writer_.Exec("UPDATE Script SET text_exec = 'missing.bmp' WHERE command = 1");
  result = PublishWeb(writer_.Path(), Dist(), player_.Path());
  EXPECT_FALSE(result.findings.empty()); // the row naming a missing picture
  EXPECT_FALSE(fs::exists(Dist()));
  EXPECT_EQ(FilesUnder(shelf_.Path()), before);
}

TEST(GamePack, RefusesWhatIsNotACompletePack) {
  TGameFolder dir;
  const fs::path pack = dir.Path() / "game.qpk";
  std::ofstream(dir.Path() / "a.txt") << "alpha";
  WriteGamePack(pack, "g", FolderEntries(dir.Path()));
  const std::vector<uint8_t> whole = ReadFileBytes(pack);
  for (const size_t keep : {size_t{0}, size_t{6}, size_t{20}, whole.size() - 1}) {
    std::ofstream(pack, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(keep));
    EXPECT_THROW(ReadGamePack(pack), std::runtime_error) << keep << " bytes";
  }
}

TEST(WebGameName, KeepsOnlyWhatAPathAndAStorageNameTake) {
  EXPECT_EQ(WebGameName("/games/my-game_2"), "my-game_2");
  EXPECT_EQ(WebGameName("/games/灯り の森!"), "game");
  EXPECT_EQ(WebGameName("/games/a b/"), "ab");
}

} // namespace
