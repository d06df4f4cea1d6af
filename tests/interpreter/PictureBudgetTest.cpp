// The game's picture memory: loads and text windows that would pass it are refused with the
// message of a picture that cannot be loaded, the run goes on, and what is freed can be used
// again. The budget always equals what the registered pictures hold.

#include <gtest/gtest.h>

#include <fstream>

#include "GameFolder.h"
#include "graphics/Bmp.h"

namespace {
struct Budget : ::testing::Test {
  TGameFolder folder;
  std::unique_ptr<TGame> game;
  int seq = 1;

  void Row(TRowSpec row) {
    row.push_back({"seq_no", seq++});
    folder.AddScriptRow(row);
  }
  void Load(int id, int mode = 0) {
    Row({{"command", 1},
         {"ID1", id},
         {"Image_ID", 100 + id},
         {"command_mode", mode},
         {"text_exec", std::string("p.bmp")}});
  }
  void Window(int id, int picture, int width, int height) {
    Row({{"command", 21},
         {"ID1", id},
         {"Image_ID", 200 + id},
         {"c3", height},
         {"c4", width},
         {"c5", 12},
         {"c7", picture}});
  }
  // Runs with room for `limit` bytes of pictures, checking after every pass that the budget
  // books exactly what the registry holds.
  void Run(uint64_t limit) {
    game = std::make_unique<TGame>(folder, true);
    game->form->Scene.PictureBudget.SetLimit(limit);
    game->form->btnExecClick();
    for (int tick = 0; tick < 100 && game->host.timerEnabled; ++tick) {
      game->form->Timer1Timer();
      uint64_t held = 0;
      for (const auto& picture : game->form->Scene.ImageFileList)
        held += PictureBytes(*picture);
      ASSERT_EQ(game->form->Scene.PictureBudget.Used(), held) << "tick " << tick;
    }
  }
  bool Loaded(int id) {
    TWImage* picture = nullptr;
    return game->form->Scene.GetWImage(id, picture);
  }
};
constexpr uint64_t kPicture = 64 * 64 * 4; // p.bmp at 32 bits
} // namespace

TEST_F(Budget, ALoadPastTheBudgetIsRefusedAndTheRunGoesOn) {
  TWImage picture(64, 64);
  WriteBmpFile(picture, (folder.Path() / "p.bmp").string());
  for (int id = 1; id <= 4; ++id)
    Load(id);
  Load(1);                           // reloading a number replaces its picture and fits
  Load(5, 3);                        // a mask is a quarter of the size and still fits
  Row({{"command", 0}, {"ID1", 2}}); // freeing gives room back
  Load(6);
  Load(7); // past again
  Row({{"command", 84}});
  Run(3 * kPicture + kPicture / 4);
  EXPECT_EQ(game->host.messages,
            (std::vector<std::string>{"p.bmpがみつかりません", "p.bmpがみつかりません"}));
  for (int id : {1, 3, 5, 6})
    EXPECT_TRUE(Loaded(id)) << id;
  for (int id : {2, 4, 7})
    EXPECT_FALSE(Loaded(id)) << id;
  EXPECT_TRUE(game->form->bRunEnded);
  game->form->Win_img_default();
  EXPECT_EQ(game->form->Scene.PictureBudget.Used(), 0u);
}

TEST_F(Budget, ATextWindowPastTheBudgetIsRefusedAndChangesNothing) {
  Window(1, 10, 100, 50);
  Window(2, 11, 100, 50);
  Window(1, 10, 200, 50); // the same window made larger: past the budget
  Row({{"command", 84}});
  Run(2 * 100 * 50 * 4);
  EXPECT_EQ(game->host.messages, std::vector<std::string>{"TextFormatがみつかりません"});
  TWImage* picture = nullptr;
  ASSERT_TRUE(game->form->Scene.GetWImage(10, picture));
  EXPECT_EQ(picture->Width(), 100);
  EXPECT_TRUE(game->form->bRunEnded);
}

// The header decides: a picture past the budget is refused before its pixels are read, so even
// one whose pixels are cut off gets the budget's message and not the row error.
TEST_F(Budget, APictureHeaderPastTheBudgetIsRefusedBeforeItsPixelsAreRead) {
  std::vector<uint8_t> cut = WriteBmp(TWImage(64, 64));
  cut.resize(200); // header and a few pixels
  std::ofstream(folder.Path() / "p.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(cut.data()), std::streamsize(cut.size()));
  Load(1);
  Row({{"command", 84}});
  Run(kPicture - 1);
  EXPECT_EQ(game->host.messages, std::vector<std::string>{"p.bmpがみつかりません"});
  EXPECT_TRUE(game->form->bRunEnded);
}
