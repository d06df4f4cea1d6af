// The development window's plain rules: panel heights, what it remembers per game folder, the
// layer-tree watch, and picture files read for the placement editor.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "JpegSamples.h"
#include "authoring/LayerRows.h"
#include "authoring/PanelRules.h"
#include "authoring/PictureOpen.h"
#include "authoring/RunPanelMemory.h"
#include "graphics/Bmp.h"
#include "scene/ImageID.h"

namespace fs = std::filesystem;

namespace {

// Tag holds the state: 0 is closed, 1 is open. Opening takes all the height the other two parts
// leave, 900 - 300 - 24 = 576; closing gives 900 - 485 = 415.
TEST(PanelRules, GridButtonTogglesBetweenTheWholeWindowAndTheNormalHeight) {
  TGridButton button;
  EXPECT_EQ(btnGridOpenClick(button, 900, 300, 24, true), 900 - 300 - 24);
  EXPECT_EQ(button.Tag, 1);
  EXPECT_EQ(button.Caption, "グリッドを閉じる");
  EXPECT_EQ(btnGridOpenClick(button, 900, 300, 24, true), 900 - 485);
  EXPECT_EQ(button.Tag, 0);
  EXPECT_EQ(button.Caption, "グリッドを開く");
  // Closing in a low window, or outside development mode, gives the normal 177.
  for (const auto& [height, dev] : {std::pair{600, true}, {662, true}, {900, false}}) {
    // Each case starts from an open button, so one press closes it. 600 - 485 = 115 is raised to
    // 177, 662 - 485 is exactly 177, and 900 without development mode gives 177 instead of 415.
    TGridButton open{1, "グリッドを閉じる"};
    EXPECT_EQ(btnGridOpenClick(open, height, 300, 24, dev), 177) << height;
  }
  // The same rule on resizing: the height less 485, but at least 177. 662 and 663 stand on either
  // side of the point where the panel starts to grow, and 480 would otherwise give -5.
  for (const auto& [client, bottom] : {std::pair{480, 177}, {662, 177}, {663, 178}, {900, 415}})
    EXPECT_EQ(FormResizeBottomHeight(client), bottom) << client;
}

TEST(RunPanelMemory, RoundTripsAndIgnoresValuesItCannotUse) {
  const TRunPanelMemory m{"1200", "16", 2, "script_demo"};
  EXPECT_EQ(FromSettings(ToSettings(m)), m);
  EXPECT_EQ(FromSettings({}), TRunPanelMemory{});
  const TRunPanelMemory defaults;
  // One bad value for each key: trailing letters, a number too big for 32 bits, a mode past the
  // last one, and a table name that is no identifier. Each must fall back to its default by
  // itself, without an exception.
  const TSettingsMap bad{{"edtStopSeq", "12x"},
                         {"edtDTime", "99999999999"},
                         {"cmbExecMode", "3"},
                         {"cmbTable", "Script; drop table Script"}};
  EXPECT_EQ(FromSettings(bad), defaults);
  EXPECT_EQ(FromSettings({{"cmbExecMode", "-1"}}).cmbExecMode, 0);
}

// The panel keeps its numbers as text. Win_img_default has to run before limit_Seq and d_time are
// checked, since those are the values a run works with.
TEST(RunPanelMemory, RestoresTheRunGroupThatExecReads) {
  TGameFolder folder;
  TGame game(folder, true);
  RestoreRunPanel(*game.form, {"700", "32", 1, "script"});
  EXPECT_EQ(RememberRunPanel(*game.form, "script"), (TRunPanelMemory{"700", "32", 1, "script"}));
  game.form->Win_img_default();
  EXPECT_EQ(game.form->limit_Seq, 700);
  EXPECT_EQ(game.form->d_time, 32);
}

// The key starts with the folder's last name so that people can recognise it, and the rest must
// depend on the whole path, because two games may both sit in a folder called demo. Without a
// slash it can serve as a single name, and a trailing slash on the path makes no difference.
TEST(RunPanelMemory, FolderKeysAreStableReadableAndDistinct) {
  const std::string a = GameFolderKey("/home/w/games/demo/");
  EXPECT_EQ(a, GameFolderKey("/home/w/games/demo"));
  EXPECT_EQ(a.rfind("demo-", 0), 0u);
  EXPECT_EQ(a.find('/'), std::string::npos);
  EXPECT_NE(a, GameFolderKey("/home/w/other/demo/"));
  EXPECT_EQ(GameFolderKey("/srv/ゲーム/").find('/'), std::string::npos);
}

// Changed also updates what the watch remembers, so asking is not free of effect: a second call
// with no change between says no. The first call says yes because nothing has been seen yet.
TEST(LayerRows, AWatchSaysYesOncePerChangeAndTheRowsFollowTheLayers) {
  TScene scene;
  TLayerViewWatch watch;
  EXPECT_TRUE(watch.Changed(scene.Views.trvInVisible));
  EXPECT_FALSE(watch.Changed(scene.Views.trvInVisible));
  TImageID* layer = nullptr;
  for (int id : {12, 3, 7})
    scene.CreateImageID(id, layer);
  // Three layers were created since the last question, yet they give a single yes.
  EXPECT_TRUE(watch.Changed(scene.Views.trvInVisible));
  std::vector<int32_t> ids;
  for (const TLayerRow& row : LayerRows(scene.Views.trvInVisible))
    ids.push_back(row.ID);
  // The two permanent layers (0 and 1) and the three new ones, by ID.
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 3, 7, 12}));
  // layer still points to the last one created, ID 7, which is already among the invisible layers.
  layer->Setvisible(false); // the same state again: nothing changes
  EXPECT_FALSE(watch.Changed(scene.Views.trvInVisible));
  scene.ResetObjects();
  EXPECT_TRUE(watch.Changed(scene.Views.trvInVisible));
  // The reset takes the permanent layers 0 and 1 away as well.
  EXPECT_TRUE(LayerRows(scene.Views.trvInVisible).empty());
}

// The pictures are created as 5, 2 and listed as 2, 5: the rows go by ID and not by loading order.
TEST(LayerRows, TheImageListNamesEveryLoadedPicture) {
  TScene scene;
  TWImage* image = nullptr;
  for (int id : {5, 2}) {
    scene.CreateWImage(id, image);
    image->SetFileName("bg" + std::to_string(id) + ".bmp");
  }
  const std::vector<TImageFileRow> rows = ImageFileRows(scene);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(ImageFileCaption(rows[0]), "2: bg2.bmp");
  EXPECT_EQ(ImageFileCaption(rows[1]), "5: bg5.bmp");
}

TEST(PictureOpen, ReadsJpegAndBmpByContentWithACaptionInsideTheGameFolder) {
  TGameFolder folder;
  const std::string root = folder.Path().string() + "/";
  // The bitmap is 4 wide and the JPEG 8, so the width alone shows which content was decoded.
  TWImage bmp(4, 3);
  bmp.Fill(0x0000FF);
  WriteBmpFile(bmp, root + "red.bmp");
  const std::vector<uint8_t> jpeg =
      EncodeJpeg(8, 8, JCS_RGB, 3, std::vector<uint8_t>(8 * 8 * 3, 128));
  // The same JPEG bytes go under three names; the one ending in .bmp can be read only if the
  // content decides and not the extension.
  for (const char* name : {"photo.JPG", "photo.jpeg", "really_jpeg.bmp"})
    std::ofstream(root + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
  const struct {
    const char* name;
    TPictureKind kind;
    int width;
  } cases[] = {{"red.bmp", TPictureKind::Scroll, 4},
               {"photo.JPG", TPictureKind::Stretch, 8},
               {"photo.jpeg", TPictureKind::Alpha, 8},
               {"really_jpeg.bmp", TPictureKind::EFX, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TOpenedPicture p = OpenPictureFile(root + c.name, c.kind, root);
    EXPECT_EQ(p.Error, "");
    EXPECT_EQ(p.Picture.Width(), c.width);
    EXPECT_EQ(p.Picture.PixelFormat(), TPixelFormat::pf32bit);
    // The kind's enum value is passed on as the window mode number, so reordering TPictureKind
    // would change the modes.
    EXPECT_EQ(p.window_mode, static_cast<int>(c.kind));
    EXPECT_EQ(p.Caption, c.name);
  }
  // Outside the game folder the caption keeps the whole path.
  EXPECT_EQ(OpenPictureFile(root + "red.bmp", TPictureKind::Scroll, "/elsewhere/").Caption,
            root + "red.bmp");
}

TEST(PictureOpen, AFileOfAnotherKindOrADamagedOneGivesAnEmptyPictureAndAMessage) {
  TGameFolder folder;
  const std::string root = folder.Path().string() + "/";
  // The length is given because the data starts with a zero byte, and a plain C string would end
  // there.
  std::ofstream(root + "icon.ico", std::ios::binary) << std::string("\0\0\1\0\1\0", 6);
  std::ofstream(root + "cut.bmp", std::ios::binary) << "BM\x40\0\0\0";
  for (const char* name : {"icon.ico", "cut.bmp", "absent.bmp"}) {
    SCOPED_TRACE(name);
    const TOpenedPicture p = OpenPictureFile(root + name, TPictureKind::Alpha, root);
    EXPECT_TRUE(p.Picture.Empty());
    EXPECT_NE(p.Error, "");
    EXPECT_EQ(p.Caption, name);
    // The preview reader reports failure by the empty picture alone; it has no message to give.
    EXPECT_TRUE(ReadPreviewPicture(root + name).Empty());
  }
}

} // namespace
