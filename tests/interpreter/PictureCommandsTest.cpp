/*
 * Runs script rows that load, place, move, free and save pictures through a whole game, then
 * compares the layers, pictures, messages and presented frame with values worked out by hand. A
 * typical test writes picture files and rows into a temporary game folder before the game is
 * built, lets the timer run until the script stops, and looks at what the scene still holds. Tests
 * of the effect setup and of picture measuring call those functions directly, without a game.
 * Layer positions and effect levels are in 1/1024 units, hence the factors of 1024 in the expected
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "GameFolder.h"
#include "JpegSamples.h"
#include "archive/QDAPack.h"
#include "graphics/Bmp.h"
#include "interpreter/EfxSetup.h"
#include "interpreter/PictureLoader.h"

namespace {
// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a game opens it.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Picture(int w, int h, TColor color) {
  TWImage image(w, h);
  image.Fill(color);
  return WriteBmp(image);
}

// Each sample is 200, a flat grey; the tests look at a JPEG's size and not at its colours.
std::vector<uint8_t> Jpeg(int w, int h) {
  return EncodeJpeg(w, h, JCS_RGB, 3, std::vector<uint8_t>(size_t(w) * h * 3, 200));
}

// The folder is declared before the game, so it is destroyed after it: the game can still reach
// its files while it shuts down.
struct Pictures : ::testing::Test {
  TGameFolder folder;
  std::unique_ptr<TGame> game;

  // Runs the rows in development mode (loose files) until the run ends.
  void Run(bool bCorvina = true) {
    game = std::make_unique<TGame>(folder, bCorvina);
    // With bCorvina set the run has to be started by the button; without it the game starts the
    // script by itself and the timer alone drives it.
    if (bCorvina)
      game->form->btnExecClick();
    game->RunTimer();
  }
  TScene& Scene() { return game->form->Scene; }
  // Turns "not found" into a null pointer, so a test can assert that a layer was never made; Image
  // does the same for pictures.
  TImageID* Layer(int id) {
    TImageID* l = nullptr;
    return Scene().GetImageID(id, l) ? l : nullptr;
  }
  TWImage* Image(int id) {
    TWImage* w = nullptr;
    return Scene().GetWImage(id, w) ? w : nullptr;
  }
  // The picture number goes into ID1 and the layer number into Image_ID. Rows run in the order of
  // seq_no, so each row of a test needs its own number.
  void Load(int seq, int image, int layer, const std::string& file, int mode = 0) {
    folder.AddScriptRow({{"seq_no", seq},
                         {"command", 1},
                         {"ID1", image},
                         {"Image_ID", layer},
                         {"command_mode", mode},
                         {"text_exec", file}});
  }
};
} // namespace

TEST(EfxSetup, TargetsStartDepthAndStep) {
  TScene scene;
  TImageID* layer = nullptr;
  scene.CreateImageID(20, layer);
  // The levels 0 to 255 become 0 to 261120 in 1/1024 units. Over 10 frames the quotient is 26112,
  // and the extra 1 makes ten steps add up to 261130, so the end level is reached in the last
  // frame and not missed by a remainder.
  EFX_Setup(scene, 2, 10, 1, 0, 255, 0, *layer);
  EXPECT_EQ(layer->EFX, 1);
  ASSERT_EQ(layer->EfxList.size(), 1u);
  EXPECT_EQ(layer->EfxList[0]->dData1, 26113); // quotient 26112, one more
  EXPECT_EQ(layer->EfxList[0]->LoopMode, 2);
  EXPECT_EQ(layer->EfxList[0]->EndTime, 10);

  EFX_Setup(scene, 1, -6, 1, 255, 0, 0, *layer); // the screen: the layer's own code is cleared
  EXPECT_EQ(layer->EFX, 0);
  EXPECT_EQ(scene.FinalEfxID->EFX, 1);
  EXPECT_TRUE(scene.FinalEfxID->wait());
  EXPECT_EQ(scene.FinalEfxID->E_Now, 255 * 1024);
  ASSERT_EQ(scene.FinalEfxID->EfxList.size(), 1u);
  EXPECT_EQ(scene.FinalEfxID->EfxList[0]->dData1, 0); // negative time: constant depth
  EXPECT_EQ(scene.FinalEfxID->EfxList[0]->EndTime, 6);

  EFX_Setup(scene, 9, 10, 1, 200, 0, 0, *layer);
  EXPECT_EQ(layer->EFX, 6);
  // Going down, the extra unit points down too: (0 - 200) * 1024 / 10 is -20480, and one further
  // gives -20481.
  EXPECT_EQ(layer->EfxList[0]->dData1, -20481);
  EFX_Setup(scene, 77, 4, 0, 10, 20, 0, *layer); // unmapped: no code, the animation still set up
  EXPECT_EQ(layer->EFX, 0);
  EXPECT_EQ(layer->E_Now, 10 * 1024);
  // Three setups have gone to this layer and it still holds one entry, so a new effect replaces
  // the old one and does not run beside it.
  EXPECT_EQ(layer->EfxList.size(), 1u);
}

// A screen transition runs without input, so a row asking for years of it gets a bounded one
// that still ends at its end level; a layer's own effect keeps its length.
TEST(EfxSetup, ScreenTransitionsAreBoundedAndStillReachTheirEnd) {
  TScene scene;
  TImageID* layer = nullptr;
  scene.CreateImageID(20, layer);
  // INT32_MIN is the hard case, since its positive counterpart does not fit in 32 bits; the last
  // value is the first one past the bound.
  for (int32_t e_time : {INT32_MAX, INT32_MIN, kMaxScreenEffectFrames + 1}) {
    SCOPED_TRACE(e_time);
    EFX_Setup(scene, 10, e_time, 1, 0, 255, 0, *layer);
    ASSERT_EQ(scene.FinalEfxID->EfxList.size(), 1u);
    const TVarData& var = *scene.FinalEfxID->EfxList[0];
    EXPECT_EQ(var.EndTime, kMaxScreenEffectFrames);
    // A negative time keeps the level constant, so only the positive ones have an end level to
    // reach. The product is taken in 64 bits so that it cannot wrap.
    if (e_time > 0) {
      EXPECT_GE(int64_t{var.dData1} * var.EndTime, 255 * 1024);
    }
  }
  EFX_Setup(scene, 10, 30, 1, 0, 255, 0, *layer);
  EXPECT_EQ(scene.FinalEfxID->EfxList[0]->EndTime, 30);
  EFX_Setup(scene, 2, INT32_MAX, 1, 0, 255, 0, *layer);
  EXPECT_EQ(layer->EfxList[0]->EndTime, INT32_MAX);
}

TEST_F(Pictures, LoadPlaceAndFitFromLooseFiles) {
  WriteFile(folder.Path() / "figure.bmp", Picture(300, 400, 0x00FF00));
  WriteFile(folder.Path() / "BG.bmp", Picture(800, 600, 0x0000FF));
  // The figure's layer is made before the background's, yet the figure must end up on top: the
  // layer number decides the stacking, not the load order.
  Load(1, 7, 30, "figure.bmp", 2);
  folder.AddScriptRow({{"seq_no", 2}, {"command", 14}, {"Image_ID", 30}, {"c1", 2}});
  Load(3, 8, 10, "bg.bmp"); // the case-insensitive fallback finds BG.bmp
  folder.AddScriptRow({{"seq_no", 4}, {"command", 14}, {"Image_ID", 10}});
  Run();
  ASSERT_TRUE(game->host.messages.empty()) << game->host.messages[0];
  TImageID* figure = Layer(30);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->width, 300 * 1024);
  EXPECT_EQ(figure->height, 400 * 1024);
  // Centred and standing on the bottom edge of the 640 by 480 screen: (640 - 300) / 2 = 170 and
  // 480 - 400 = 80.
  EXPECT_EQ(figure->left, 170 * 1024);
  EXPECT_EQ(figure->top, 80 * 1024);
  EXPECT_TRUE(figure->visible());
  EXPECT_EQ(figure->text(), "figure.bmp");
  TImageID* bg = Layer(10);
  ASSERT_NE(bg, nullptr);
  // A picture larger than the screen is cut to it and scrolled to its middle: (800 - 640) / 2 = 80
  // across and (600 - 480) / 2 = 60 down.
  EXPECT_EQ(bg->width, 640 * 1024);
  EXPECT_EQ(bg->ver_scroll, 60 * 1024);
  EXPECT_EQ(bg->hor_scroll, 80 * 1024);
  // Row 10 lies above the figure's top at 80, so the background shows there; row 300 falls inside
  // the figure.
  EXPECT_EQ(game->host.screen.Pixel(320, 10), TColor{0x0000FF});
  EXPECT_EQ(game->host.screen.Pixel(320, 300), TColor{0x00FF00});
}

TEST_F(Pictures, JpegByNameAndMasksWithoutLayers) {
  WriteFile(folder.Path() / "title.jpg", Jpeg(16, 8));
  WriteFile(folder.Path() / "TITLE2.JPG", Jpeg(16, 8));
  WriteFile(folder.Path() / "title.jpeg", Jpeg(16, 8));
  WriteFile(folder.Path() / "mask.bmp", Picture(4, 4, 0x808080));
  Load(1, 1, 10, "title.jpg");
  Load(2, 2, 11, "TITLE2.JPG");
  Load(3, 5, 12, "mask.bmp", 3);
  Load(4, 3, 13, "title.jpeg"); // not ".JPG": read as a bitmap, which it is not
  std::vector<uint8_t> cut = Picture(32, 32, 0x123456);
  cut.resize(cut.size() / 2);
  WriteFile(folder.Path() / "cut.bmp", cut);
  Load(5, 4, 14, "cut.bmp"); // a broken picture: the row error, then the run goes on
  Load(6, 6, 15, "missing.bmp");
  Run();
  ASSERT_NE(Image(1), nullptr);
  EXPECT_EQ(Image(1)->Width(), 16);
  ASSERT_NE(Image(2), nullptr);
  ASSERT_NE(Image(5), nullptr);
  // Mode 3 keeps the picture as an 8-bit mask, its grey 0x80 unchanged, and makes no layer for the
  // Image_ID of the row.
  EXPECT_EQ(Image(5)->PixelFormat(), TPixelFormat::pf8bit);
  EXPECT_EQ(Image(5)->ScanLine(0)[0], 0x80);
  EXPECT_EQ(Layer(12), nullptr);
  // The error of row 4 stops the run, so the rows behind it are not reached and add no messages.
  EXPECT_EQ(game->host.messages, std::vector<std::string>{"seq_no :4 実行中にError!"});
}

TEST(PictureErrors, BrokenOrMissingPicturesStopTheRunWithTheRowError) {
  std::vector<uint8_t> cut = Picture(32, 32, 0x123456);
  cut.resize(cut.size() / 2);
  std::vector<uint8_t> badJpeg = Jpeg(16, 16);
  // Forty bytes cannot hold even one JPEG quantization table of 64 entries, so decoding fails in
  // the headers.
  badJpeg.resize(40);
  const std::pair<std::string, std::vector<uint8_t>> cases[] = {
      {"cut.bmp", cut}, {"bad.jpg", badJpeg}, {"empty.bmp", {}}, {"missing.bmp", {1}}};
  for (const auto& [name, bytes] : cases) {
    TGameFolder folder;
    // The missing file is the one case that is not written; its single byte only fills the table.
    if (name != "missing.bmp")
      WriteFile(folder.Path() / name, bytes);
    folder.AddScriptRow(
        {{"seq_no", 1}, {"command", 1}, {"ID1", 2}, {"Image_ID", 10}, {"text_exec", name}});
    folder.AddScriptRow({{"seq_no", 2}, {"command", 84}});
    TGame game(folder, true);
    game.form->btnExecClick();
    game.RunTimer();
    EXPECT_EQ(game.host.messages, std::vector<std::string>{"seq_no :1 実行中にError!"}) << name;
    // A TickCount of -1 shows that the run stopped before row 2.
    EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 2"), -1) << name;
    TImageID* layer = nullptr;
    EXPECT_FALSE(game.form->Scene.GetImageID(10, layer)) << name;
  }
}

// The size is asked before the pixels are read: a file cut off after its header is measured.
TEST(PictureErrors, APictureIsMeasuredFromItsHeaderAlone) {
  std::vector<uint8_t> bmp = Picture(48, 16, 0x123456), jpeg = Jpeg(48, 16);
  // The pixels alone take 48 * 16 * 4 = 3072 bytes, so a third of the file still holds the whole
  // header but not the picture.
  bmp.resize(bmp.size() / 3);
  jpeg.resize(jpeg.size() / 2);
  TGameFolder folder;
  WriteFile(folder.Path() / "p.bmp", bmp);
  WriteFile(folder.Path() / "p.jpg", jpeg);
  for (const char* name : {"p.bmp", "p.jpg"}) {
    int64_t width = 0, height = 0;
    // Notes the size it is asked about and refuses it. The exception type then proves that the
    // refusal came first, because reading the cut pixels would have failed with a different error.
    const auto refuse = [&](int64_t w, int64_t h) {
      width = w, height = h;
      return false;
    };
    EXPECT_THROW(LoadPicture(folder.Path().string() + "/", name, "", true, refuse),
                 EPictureOverBudget)
        << name;
    EXPECT_EQ(width, 48) << name;
    EXPECT_EQ(height, 16) << name;
  }
}

TEST_F(Pictures, PlayerModeLoadsFromTheArchiveOfTheLabel) {
  const std::vector<uint8_t> bmp = Picture(8, 8, 0xFF0000);
  WriteFile(folder.Path() / "bg.qda",
            PackQDA({{"forest.bmp", std::vector<uint8_t>(bmp.begin(), bmp.end())}}, true));
  // The row asks for FOREST.BMP while the archive holds forest.bmp, so names in an archive are
  // matched without regard to case.
  folder.AddScriptRow({{"seq_no", 1},
                       {"command", 1},
                       {"ID1", 4},
                       {"Image_ID", 10},
                       {"text_exec", std::string("FOREST.BMP")},
                       {"label", std::string("bg.qda")}});
  folder.AddScriptRow({{"seq_no", 2},
                       {"command", 1},
                       {"ID1", 5},
                       {"Image_ID", 11},
                       {"text_exec", std::string("none.bmp")},
                       {"label", std::string("bg.qda")}});
  Run(false);
  ASSERT_NE(Image(4), nullptr);
  EXPECT_EQ(Image(4)->Pixel(3, 3), TColor{0xFF0000});
  EXPECT_EQ(game->host.messages, std::vector<std::string>{"seq_no :2 実行中にError!"});
}

TEST_F(Pictures, FailureMessagesOfAssignPlaceAndMove) {
  WriteFile(folder.Path() / "a.bmp", Picture(4, 4, 0x123456));
  Load(1, 1, 10, "a.bmp");
  // Picture 9 does not exist, and neither does layer 55 in the next row. Both give a message but
  // let the run continue, unlike a picture that fails to load: row 4 still frees picture 1.
  folder.AddScriptRow({{"seq_no", 2}, {"command", 11}, {"ID1", 9}, {"Image_ID", 10}});
  folder.AddScriptRow({{"seq_no", 3},
                       {"command", 12},
                       {"ID1", 1},
                       {"Image_ID", 10},
                       {"c3", 4},
                       {"c4", 4},
                       {"c7", 55}});
  folder.AddScriptRow({{"seq_no", 4}, {"command", 0}, {"ID1", 1}});
  Run();
  EXPECT_EQ(game->host.messages,
            (std::vector<std::string>{"AssignすべきImageFileが存在しません",
                                      "Script Error: seq3出力先ImageID[55]が存在しません"}));
  ASSERT_NE(Layer(10), nullptr);
  EXPECT_FALSE(Layer(10)->visible()); // its image was freed by row 4
  EXPECT_EQ(Image(1), nullptr);
}

TEST_F(Pictures, MoveJumpsWhenShorterThanATickElseAnimates) {
  WriteFile(folder.Path() / "a.bmp", Picture(4, 4, 0x123456));
  Load(1, 1, 10, "a.bmp");
  folder.AddScriptRow(
      {{"seq_no", 2}, {"command", 12}, {"ID1", 1}, {"Image_ID", 10}, {"c3", 4}, {"c4", 4}});
  // Here c1 is the top, c2 the left and c7 the duration. The 50 of this row puts the layer at its
  // target at once, while the 1000 of the next spreads the way over 20 frames.
  folder.AddScriptRow({{"seq_no", 3},
                       {"command", 13},
                       {"Image_ID", 10},
                       {"c1", 7},
                       {"c2", 9},
                       {"c3", 4},
                       {"c4", 4},
                       {"c7", 50}});
  folder.AddScriptRow({{"seq_no", 4},
                       {"command", 13},
                       {"Image_ID", 10},
                       {"c1", 107},
                       {"c2", 9},
                       {"c3", 4},
                       {"c4", 4},
                       {"c7", 1000}});
  folder.AddScriptRow({{"seq_no", 5}, {"command", 80}});
  game = std::make_unique<TGame>(folder, true);
  game->form->btnExecClick();
  std::vector<int32_t> tops; // the layer's top after each pass
  // The passes are made by hand because Run would show only the final position. The layer is
  // missing until row 1 has run, hence the check.
  for (int i = 0; i < 200 && game->host.timerEnabled; ++i) {
    game->form->Timer1Timer();
    if (Layer(10))
      tops.push_back(Layer(10)->top);
  }
  EXPECT_EQ(Layer(10)->left, 9 * 1024);
  EXPECT_EQ(Layer(10)->top, 107 * 1024); // 20 frames of 5120 from 7 px
  const auto first = std::find(tops.begin(), tops.end(), 7 * 1024 + 5120);
  ASSERT_NE(first, tops.end());
  EXPECT_EQ(std::count(tops.begin(), tops.end(), 107 * 1024) > 0, true);
  // From the first of 20 steps to the last is 19 passes, so each pass moves the layer by exactly
  // one step.
  EXPECT_EQ(std::find(tops.begin(), tops.end(), 107 * 1024) - first, 19);
}

TEST_F(Pictures, FreeImageModeOneFreesOnlyItsImageAndSparesTheTextWindows) {
  WriteFile(folder.Path() / "a.bmp", Picture(4, 4, 0x123456));
  for (int id : {3, 5, 9})
    Load(id, id, 10 + id, "a.bmp");
  folder.AddScriptRow({{"seq_no", 10},
                       {"command", 21},
                       {"ID1", 1},
                       {"Image_ID", 30},
                       {"c3", 40},
                       {"c4", 100},
                       {"c7", 7}});
  // Mode 1 frees picture 3 alone. Pictures 5 and 9 lie above it and 7 belongs to the text window,
  // so a wider range or a sweep over all pictures would be noticed.
  folder.AddScriptRow({{"seq_no", 20}, {"command", 0}, {"command_mode", 1}, {"ID1", 3}});
  folder.AddScriptRow({{"seq_no", 30}, {"command", 29}, {"ID1", 1}}); // needs picture 7
  Run();
  EXPECT_TRUE(game->host.messages.empty()) << game->host.messages.front();
  EXPECT_EQ(Image(3), nullptr);
  EXPECT_FALSE(Layer(13)->visible());
  for (int id : {5, 7, 9})
    EXPECT_NE(Image(id), nullptr) << id;
}

TEST_F(Pictures, ScreenTransitionsPlayTickByTickIncludingTheWhirl) {
  WriteFile(folder.Path() / "a.bmp", Picture(640, 480, 0xFFFFFF));
  Load(1, 1, 10, "a.bmp");
  folder.AddScriptRow({{"seq_no", 2},
                       {"command", 14},
                       {"Image_ID", 10},
                       {"Effect", 10},
                       {"e_time", 5},
                       {"e_mode", 1},
                       {"e_end", 255}});
  Run();
  EXPECT_EQ(game->host.framesPresented, 1 + 5 + 1); // start, five whirl ticks, the last frame
  // The screen's effect has to be cleared at the end, or it would go on into the frames after the
  // transition.
  EXPECT_EQ(Scene().FinalEfxID->EFX, 0);
  EXPECT_FALSE(Scene().FinalEfxID->wait());
  EXPECT_GE(game->host.waited, 3u * 51u); // paced through the host, never a busy loop
}

TEST_F(Pictures, SaveSlotModeOneStoresAPictureFile) {
  WriteFile(folder.Path() / "cg.bmp", Picture(20, 10, 0x00FFFF));
  folder.AddScriptRow({{"seq_no", 1},
                       {"command", 87},
                       {"ID1", 100},
                       {"command_mode", 1},
                       {"text_exec", std::string("cg.bmp")},
                       {"label", std::string("夕暮れ")}});
  Run();
  // A bitmap has 14 + 40 = 54 bytes of headers, and 32-bit rows need no padding: 54 + 800 = 854
  // bytes.
  EXPECT_EQ(folder.QueryInt("select length(ScreanShot) from SaveLoad where SaveNo = 100"),
            54 + 20 * 10 * 4);
}
