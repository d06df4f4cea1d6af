/*
 * Checks how a scene finds, creates and frees its images, layers, texts and choices by ID, and
 * what state a new and a reset scene are in. The scene owns the objects, and the tests hold plain
 * pointers that are good only until the entry is freed. Freeing an image reaches across lists, as
 * it also changes the layers bound to it. The final effect layer of a new scene has no target
 * until ResetObjects has run. One test drives a registry directly, to reach entries that are not
 * yet merged into key order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/Scene.h"

namespace {

std::vector<int32_t> LayerOrder(const TScene& scene) {
  std::vector<int32_t> ids;
  for (const auto& layer : scene.ImageIDList)
    ids.push_back(layer->ID());
  return ids;
}

TEST(Registry, LookupsOnEmptyListsFindNothingAndClearTheOutParameter) {
  TScene scene;
  // The pointers start out non-null, so a null afterwards proves that the failed lookup wrote it.
  // IDs 1 and 0 are also those of the final effect layer and the first work surface, which must
  // not be found because they are not entries of the lists.
  TImageID* layer = scene.FinalEfxID.get();
  TWImage* image = scene.WorkImage[0].get();
  TTextID dummyText;
  TTextID* text = &dummyText;
  TSelectID dummyChoice;
  TSelectID* choice = &dummyChoice;
  EXPECT_FALSE(scene.GetImageID(1, layer));
  EXPECT_EQ(layer, nullptr);
  EXPECT_FALSE(scene.GetWImage(0, image));
  EXPECT_EQ(image, nullptr);
  EXPECT_FALSE(scene.GetTextID(0, text));
  EXPECT_EQ(text, nullptr);
  EXPECT_FALSE(scene.GetSelectID(0, choice));
  EXPECT_EQ(choice, nullptr);
}

// Lists filled by hand with a repeated ID: the entry nearest the front wins in every registry.
TEST(Registry, OfSeveralEntriesWithOneIdTheFrontmostIsFound) {
  TScene scene;
  // The IDs become 2, 5, 5. The frontmost 5 is at index 1, so neither taking the front entry nor
  // taking the last match would pass.
  for (int i = 0; i < 3; ++i) {
    scene.ImageFileList.push_back(std::make_unique<TWImage>());
    scene.ImageFileList.back()->ID = i == 0 ? 2 : 5;
    scene.ImageIDList.push_back(std::make_unique<TImageID>(scene, i == 0 ? 2 : 5));
    scene.TextList.push_back(std::make_unique<TTextID>());
    scene.TextList.back()->ID = i == 0 ? 2 : 5;
    scene.SelectIDList.push_back(std::make_unique<TSelectID>());
    scene.SelectIDList.back()->ID = i == 0 ? 2 : 5;
  }
  TWImage* image = nullptr;
  TImageID* layer = nullptr;
  TTextID* text = nullptr;
  TSelectID* choice = nullptr;
  ASSERT_TRUE(scene.GetWImage(5, image));
  EXPECT_EQ(image, scene.ImageFileList[1].get());
  ASSERT_TRUE(scene.GetImageID(5, layer));
  EXPECT_EQ(layer, scene.ImageIDList[1].get());
  ASSERT_TRUE(scene.GetTextID(5, text));
  EXPECT_EQ(text, scene.TextList[1].get());
  ASSERT_TRUE(scene.GetSelectID(5, choice));
  EXPECT_EQ(choice, scene.SelectIDList[1].get());
  ASSERT_TRUE(scene.GetImageID(2, layer));
  EXPECT_EQ(layer, scene.ImageIDList[0].get());
}

TEST(Registry, CreateImageIdKeepsAscendingOrderAndBindsToTheFinalImage) {
  TScene scene;
  scene.ResetObjects();
  // Neither ascending nor descending, so keeping the creation order or reversing it would both
  // fail the check for 3, 5, 7.
  for (int32_t id : {7, 3, 5}) {
    TImageID* layer = nullptr;
    ASSERT_TRUE(scene.CreateImageID(id, layer));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ID(), id);
    EXPECT_EQ(layer->DstImage, scene.FinalEfxID.get());
    EXPECT_FALSE(layer->visible());
  }
  EXPECT_EQ(LayerOrder(scene), (std::vector<int32_t>{3, 5, 7}));
  // The effect layers share IDs 0 and 1 with script layers but are never found.
  TImageID* found = nullptr;
  EXPECT_FALSE(scene.GetImageID(0, found));
  EXPECT_FALSE(scene.GetImageID(1, found));
}

TEST(Registry, CreateImageIdOnAnExistingIdHandsItBackUnchanged) {
  TScene scene;
  scene.ResetObjects();
  TImageID* layer = nullptr;
  ASSERT_TRUE(scene.CreateImageID(4, layer));
  // A second create that reset or replaced the layer would lose these values.
  layer->win_mode = 2;
  layer->left = 123;
  layer->Bind(9, nullptr);
  layer->Setvisible(true);
  layer->Setwait(false);
  TImageID* again = nullptr;
  // False means that nothing was created, not that there is no layer: the out parameter still
  // receives the existing one.
  EXPECT_FALSE(scene.CreateImageID(4, again));
  EXPECT_EQ(again, layer);
  EXPECT_EQ(scene.ImageIDList.size(), 1u);
  EXPECT_EQ(again->win_mode, 2);
  EXPECT_EQ(again->left, 123);
  EXPECT_EQ(again->File_id, 9);
  EXPECT_TRUE(again->visible());
  EXPECT_FALSE(again->wait());
}

TEST(Registry, CreateWImageSortsNewImagesAndHandsBackExistingOnes) {
  TScene scene;
  std::vector<TWImage*> made;
  for (int32_t id : {9, 2, 4}) {
    TWImage* image = nullptr;
    ASSERT_TRUE(scene.CreateWImage(id, image));
    EXPECT_EQ(image->ID, id);
    EXPECT_TRUE(image->Empty());
    made.push_back(image);
  }
  ASSERT_EQ(scene.ImageFileList.size(), 3u);
  EXPECT_EQ(scene.ImageFileList[0]->ID, 2);
  EXPECT_EQ(scene.ImageFileList[1]->ID, 4);
  EXPECT_EQ(scene.ImageFileList[2]->ID, 9);
  TWImage* again = nullptr;
  // Unlike CreateImageID, this returns true for an existing ID too, so the result does not tell a
  // new image from an old one.
  EXPECT_TRUE(scene.CreateWImage(9, again));
  // made[0] is image 9, created first but now last in the list. Sorting moves the entries' places,
  // not the images, so pointers to them stay good.
  EXPECT_EQ(again, made[0]);
  EXPECT_EQ(scene.ImageFileList.size(), 3u);
}

class FreeWImageTest : public ::testing::Test {
protected:
  void SetUp() override { scene.ResetObjects(); }
  TWImage* Image(int32_t id) {
    TWImage* image = nullptr;
    scene.CreateWImage(id, image);
    image->SetSize(4, 4);
    return image;
  }
  // Leaves the layer visible and not waiting, the opposite of what freeing its image does, so that
  // the change shows. The file number and the image are passed separately so that a test can make
  // them disagree.
  TImageID* Layer(int32_t id, int32_t fileId, TWImage* image) {
    TImageID* layer = nullptr;
    scene.CreateImageID(id, layer);
    layer->Bind(fileId, image);
    layer->Setvisible(true);
    layer->Setwait(false);
    return layer;
  }
  TScene scene;
};

TEST_F(FreeWImageTest, ReleasesTheImageAndHidesEveryLayerShowingIt) {
  TWImage* four = Image(4);
  TWImage* five = Image(5);
  TImageID* a = Layer(10, 4, four);
  TImageID* b = Layer(11, 4, four);
  TImageID* other = Layer(12, 5, five);
  // Bound to image 4 under another number: it keeps showing, but never the released picture.
  TImageID* stray = Layer(13, 6, four);

  EXPECT_TRUE(scene.FreeWImage(4));
  TWImage* found = nullptr;
  EXPECT_FALSE(scene.GetWImage(4, found));
  EXPECT_TRUE(scene.GetWImage(5, found));
  // Layers are hidden by their file number, while the image pointer is cleared wherever it pointed
  // to the freed image. That is why the stray layer below stays visible yet loses its picture. The
  // file number itself survives the call.
  for (TImageID* layer : {a, b}) {
    EXPECT_FALSE(layer->visible());
    EXPECT_TRUE(layer->wait());
    EXPECT_EQ(layer->SrcImage, nullptr);
    EXPECT_EQ(layer->File_id, 4);
  }
  EXPECT_TRUE(other->visible());
  EXPECT_FALSE(other->wait());
  EXPECT_EQ(other->SrcImage, five);
  EXPECT_TRUE(stray->visible());
  EXPECT_EQ(stray->SrcImage, nullptr);
}

TEST_F(FreeWImageTest, RemovesEveryImageOfARepeatedId) {
  Image(4);
  // Pushed by hand, because CreateWImage would hand back the existing image 4 instead of adding a
  // second one.
  scene.ImageFileList.push_back(std::make_unique<TWImage>());
  scene.ImageFileList.back()->ID = 4;
  Image(6);
  EXPECT_TRUE(scene.FreeWImage(4));
  ASSERT_EQ(scene.ImageFileList.size(), 1u);
  EXPECT_EQ(scene.ImageFileList[0]->ID, 6);
}

TEST_F(FreeWImageTest, AnIdNoImageHasStillHidesItsLayers) {
  // Bound by number alone, with no image behind it. Freeing still succeeds and hides the layer, so
  // the match cannot depend on an image being found.
  TImageID* layer = Layer(20, 8, nullptr);
  EXPECT_TRUE(scene.FreeWImage(8));
  EXPECT_FALSE(layer->visible());
  EXPECT_TRUE(layer->wait());
}

// A layer rebound to another picture is that picture's from then on, and a freed layer is no
// one's: freeing finds exactly the layers bound at that moment.
TEST_F(FreeWImageTest, FollowsLayersAsTheyAreReboundAndFreed) {
  TWImage* four = Image(4);
  TWImage* five = Image(5);
  TImageID* moved = Layer(10, 4, four);
  TImageID* staying = Layer(11, 4, four);
  moved->Bind(5, five);
  EXPECT_TRUE(scene.FreeWImage(4));
  EXPECT_TRUE(moved->visible());
  EXPECT_EQ(moved->SrcImage, five);
  EXPECT_FALSE(staying->visible());
  scene.ResetObjects(); // frees every layer; none may be reached through the old bindings
  TWImage* six = Image(6);
  // Takes ID 10 again, which the rebound layer had before the reset. Freeing 5 must not touch it:
  // the old binding belonged to the freed layer, not to its ID.
  TImageID* fresh = Layer(10, 6, six);
  EXPECT_TRUE(scene.FreeWImage(5));
  EXPECT_TRUE(fresh->visible());
  EXPECT_EQ(fresh->SrcImage, six);
  EXPECT_TRUE(scene.FreeWImage(6));
  EXPECT_FALSE(fresh->visible());
  EXPECT_EQ(fresh->SrcImage, nullptr);
}

// Entries freed between walks leave gaps that lookups step over and the next walk closes, also
// when some of the key still wait to be merged in.
TEST(Registry, ReleasedEntriesAreGoneFromLookupsAndWalks) {
  TRegistry<TWImage, ImageFileKey> list;
  const auto add = [&](int32_t id) {
    auto image = std::make_unique<TWImage>();
    image->ID = id;
    return list.Insert(std::move(image));
  };
  for (int32_t id : {5, 1, 3, 2, 4})
    add(id);
  const TWImage* merged = list.Find(3);
  ASSERT_EQ(list[2].get(), merged); // merged into key order
  const TWImage* waiting = add(3);
  // Release hands over ownership of both entries, the merged one and the one still waiting.
  // Holding them here keeps the two pointers valid for the comparisons below.
  const auto released = list.Release(3);
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[0].get(), merged); // walk order: the older one first
  EXPECT_EQ(released[1].get(), waiting);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.Find(3), nullptr);
  // Key 4 sorts right behind the gap left by the merged 3, so this lookup has to get past it.
  ASSERT_NE(list.Find(4), nullptr);
  EXPECT_EQ(list.Find(4)->ID, 4);
  EXPECT_TRUE(list.Release(3).empty());
  const TWImage* again = add(3);
  EXPECT_EQ(list.Find(3), again);
  std::vector<int32_t> walked;
  for (const auto& image : list)
    walked.push_back(image->ID);
  EXPECT_EQ(walked, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST(Scene, StartsWithTheEffectLayersAndWorkSurfacesUnbound) {
  TScene scene;
  EXPECT_EQ(scene.PastEfxID->ID(), 0);
  EXPECT_EQ(scene.PastEfxID->text(), "Past Effect");
  EXPECT_EQ(scene.FinalEfxID->ID(), 1);
  EXPECT_EQ(scene.FinalEfxID->text(), "Final Image");
  for (TImageID* layer : {scene.PastEfxID.get(), scene.FinalEfxID.get()}) {
    EXPECT_FALSE(layer->visible());
    EXPECT_EQ(layer->win_mode, 0);
    // Layer sizes count 1024 units to the pixel, so this is 640 pixels, the width of a work
    // surface.
    EXPECT_EQ(layer->width, 640 * 1024);
    EXPECT_EQ(layer->height, 480 * 1024);
    EXPECT_EQ(layer->DstImage, nullptr);
  }
  for (int i = 0; i < 2; ++i) {
    const TWImage& w = *scene.WorkImage[i];
    EXPECT_EQ(w.ID, i);
    EXPECT_EQ(w.FileName(), "WorkImage" + std::to_string(i));
    EXPECT_EQ(w.Width(), 640);
    EXPECT_EQ(w.Height(), 480);
    EXPECT_EQ(w.PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(w.Pixel(0, 0), KeyColor);
    // The last pixel of a 640 by 480 surface; with the first one it checks both ends of the fill.
    EXPECT_EQ(w.Pixel(639, 479), KeyColor);
  }
  EXPECT_TRUE(scene.ImageFileList.empty());
  EXPECT_TRUE(scene.ImageIDList.empty());
}

TEST(Scene, ResetFreesEverythingAndBindsTheSurfaces) {
  TScene scene;
  TWImage* image = nullptr;
  TImageID* layer = nullptr;
  scene.CreateWImage(3, image);
  scene.CreateImageID(3, layer);
  // This and the settings below are state that the reset must undo.
  layer->Setvisible(true);
  scene.TextList.push_back(std::make_unique<TTextID>());
  scene.SelectIDList.push_back(std::make_unique<TSelectID>());
  scene.FinalEfxID->Setvisible(true);
  scene.PastEfxID->Setwait(true);
  scene.WorkImage_ID = 1;
  scene.PastImage_ID = 0;

  scene.ResetObjects();
  EXPECT_TRUE(scene.ImageFileList.empty());
  EXPECT_TRUE(scene.ImageIDList.empty());
  EXPECT_TRUE(scene.TextList.empty());
  EXPECT_TRUE(scene.SelectIDList.empty());
  EXPECT_TRUE(scene.Views.trvVisible.Nodes().empty());
  EXPECT_TRUE(scene.Views.trvInVisible.Nodes().empty());
  EXPECT_EQ(scene.PastEfxID->SrcImage, scene.WorkImage[0].get());
  EXPECT_EQ(scene.PastEfxID->DstImage, nullptr);
  EXPECT_EQ(scene.FinalEfxID->SrcImage, scene.WorkImage[1].get());
  // Script layers target the final layer, the final layer targets the past one, and the past one
  // has no target, which ends the chain.
  EXPECT_EQ(scene.FinalEfxID->DstImage, scene.PastEfxID.get());
  for (TImageID* effect : {scene.PastEfxID.get(), scene.FinalEfxID.get()}) {
    EXPECT_FALSE(effect->visible());
    EXPECT_FALSE(effect->wait());
  }

  // Only the surfaces change places between the two effect layers; the layers themselves stay the
  // same objects.
  scene.SwapSurfaces();
  EXPECT_EQ(scene.PastEfxID->SrcImage, scene.WorkImage[1].get());
  EXPECT_EQ(scene.FinalEfxID->SrcImage, scene.WorkImage[0].get());
}

} // namespace
