/*
 * Checks the two tree views that mirror a scene's layers, one for visible layers and one for
 * hidden ones. A layer has its node in the view matching its visibility, so Setvisible moves the
 * node, Settext relabels it and freeing the layer takes it away. The fixture tests work through
 * the scene and its layers, while the last test drives the add, change and delete functions
 * directly on a view of its own. Node text is the layer's ID, a colon and its caption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/Scene.h"

namespace {

std::vector<std::string> Texts(const TLayerTreeView& view) {
  std::vector<std::string> texts;
  for (const auto& node : view.Nodes())
    texts.push_back(node.Text);
  return texts;
}

using Texts_t = std::vector<std::string>;

TEST(LayerViews, EffectLayersStartInTheHiddenView) {
  TScene scene;
  EXPECT_EQ(Texts(scene.Views.trvInVisible), (Texts_t{"0: Past Effect", "1: Final Image"}));
  EXPECT_TRUE(scene.Views.trvVisible.Nodes().empty());
}

class LayerViewsTest : public ::testing::Test {
protected:
  // The reset takes out the nodes of the two built-in effect layers, so each fixture test begins
  // with both views empty.
  void SetUp() override { scene.ResetObjects(); }
  TImageID* Layer(int32_t id, const std::string& caption) {
    TImageID* layer = nullptr;
    scene.CreateImageID(id, layer);
    layer->Settext(caption);
    return layer;
  }
  TScene scene;
};

TEST_F(LayerViewsTest, NodesNameTheLayerAndFollowItsVisibility) {
  TImageID* layer = Layer(12, "bg01.bmp");
  EXPECT_EQ(Texts(scene.Views.trvInVisible), (Texts_t{"12: bg01.bmp"}));
  EXPECT_EQ(scene.Views.trvInVisible.Nodes().begin()->Layer, layer);

  layer->Setvisible(true);
  EXPECT_TRUE(layer->wait());
  EXPECT_EQ(Texts(scene.Views.trvVisible), (Texts_t{"12: bg01.bmp"}));
  EXPECT_TRUE(scene.Views.trvInVisible.Nodes().empty());

  // The same value again moves nothing and marks nothing.
  layer->Setwait(false);
  // The wait mark left by the first Setvisible was just cleared and the revision is saved here, so
  // a repeated Setvisible(true) that did any work would show up in one or the other.
  const uint64_t revision = scene.Views.trvVisible.Revision();
  layer->Setvisible(true);
  EXPECT_FALSE(layer->wait());
  EXPECT_EQ(scene.Views.trvVisible.Revision(), revision);
  EXPECT_EQ(scene.Views.trvVisible.Nodes().size(), 1u);

  layer->Settext("bg02.bmp");
  EXPECT_EQ(Texts(scene.Views.trvVisible), (Texts_t{"12: bg02.bmp"}));

  layer->Setvisible(false);
  EXPECT_EQ(Texts(scene.Views.trvInVisible), (Texts_t{"12: bg02.bmp"}));
  EXPECT_TRUE(scene.Views.trvVisible.Nodes().empty());
}

TEST_F(LayerViewsTest, EachViewIsSortedByLayerId) {
  // IDs arrive as 30, 10, 20, so sorted output cannot come from insertion order; the hidden pair
  // below arrives reversed too.
  for (int32_t id : {30, 10, 20})
    Layer(id, std::string(1, 'p').append(std::to_string(id)))->Setvisible(true);
  Layer(15, "hidden");
  Layer(5, "hidden");
  EXPECT_EQ(Texts(scene.Views.trvVisible), (Texts_t{"10: p10", "20: p20", "30: p30"}));
  EXPECT_EQ(Texts(scene.Views.trvInVisible), (Texts_t{"5: hidden", "15: hidden"}));
}

TEST_F(LayerViewsTest, AFreedLayerLeavesNoNodeBehindButSparesItsNamesake) {
  scene.FinalEfxID->Setvisible(true); // after the reset the effect layer regains a node here
  ASSERT_EQ(Texts(scene.Views.trvVisible), (Texts_t{"1: Final Image"}));
  {
    // Built on the stack and never put in ImageIDList, with the same ID 1 as the final effect
    // layer. When the block ends its node must go by layer identity, because removal by ID would
    // also take "1: Final Image".
    TImageID loose(scene, 1);
    loose.Settext("loose");
    loose.Setvisible(true);
    EXPECT_EQ(scene.Views.trvVisible.Nodes().size(), 2u);
  }
  EXPECT_EQ(Texts(scene.Views.trvVisible), (Texts_t{"1: Final Image"}));

  Layer(7, "a")->Setvisible(true);
  Layer(8, "b");
  scene.ResetObjects();
  EXPECT_TRUE(scene.Views.trvVisible.Nodes().empty());
  EXPECT_TRUE(scene.Views.trvInVisible.Nodes().empty());
}

TEST(LayerViewsModel, DeleteRemovesEveryNodeOfTheIdAndChangeRebuildsIt) {
  TScene scene;
  TLayerTreeView view;
  // Two layers share ID 4, and b keeps an empty caption, hence the node text "4: " with nothing
  // after it.
  TImageID a(scene, 4), b(scene, 4), c(scene, 9);
  a.Ftext = "a";
  c.Ftext = "c";
  ASSERT_TRUE(AddTreeView(c, view));
  ASSERT_TRUE(AddTreeView(a, view));
  ASSERT_TRUE(AddTreeView(b, view));
  EXPECT_EQ(Texts(view), (Texts_t{"4: a", "4: ", "9: c"}));
  a.Ftext = "renamed";
  // Ftext was written directly, so the view follows only through this call. It drops both nodes of
  // ID 4 and adds one back for a, leaving b without a node.
  ASSERT_TRUE(ChangeTreeView(a, view));
  EXPECT_EQ(Texts(view), (Texts_t{"4: renamed", "9: c"}));
  // b no longer has a node of its own, yet the call succeeds and removes a's, since the match is
  // on ID 4.
  ASSERT_TRUE(DeleteTreeView(b, view));
  EXPECT_EQ(Texts(view), (Texts_t{"9: c"}));
}

} // namespace
