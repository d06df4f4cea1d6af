/*
 * Checks the pixels and the state that layers leave behind when they are drawn, against values
 * computed here from the blending formulas. A test resets the scene, builds pictures and layers
 * with the fixture's helpers, and either composes whole frames or calls Draw on one layer. Effects
 * advance by one step per composed frame, so the number of Frame calls is part of what is tested.
 * The frame under test is the surface held by FinalEfxID, and the one before it, held by
 * PastEfxID, feeds the afterimage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "interpreter/EfxSetup.h"
#include "scene/Scene.h"

namespace {

using Bgr = std::array<int, 3>;

// Red is in the low byte of a TColor, but a 32-bit picture stores blue first. Of and At both
// return blue, green, red, so their results can be compared directly.
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr TColor kBg = Rgb(40, 90, 160);
constexpr TColor kFig = Rgb(220, 130, 20);
constexpr TColor kKey = Rgb(0, 0, 255); // pure blue

Bgr Of(TColor c) { return {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)}; }
Bgr At(const TWImage& image, int x, int y) {
  const uint8_t* p = image.ScanLine(y) + x * 4;
  return {p[0], p[1], p[2]};
}
// The weights add up to 256 and the division truncates, as the expected pixels need: with a = 25,
// red 220 over 40 gives (5500 + 9240) / 256 = 57.
Bgr Blend(TColor s, TColor d, int a) {
  Bgr out{};
  for (int i = 0; i < 3; ++i)
    out[i] = (Of(s)[i] * a + Of(d)[i] * (256 - a)) / 256;
  return out;
}

// A scene after the reset, with helpers that build pictures and layers and run whole frames the
// way the main loop does: swap the surfaces, then draw every visible or waiting layer.
class DrawTest : public ::testing::Test {
protected:
  // Tests with a table of cases call the reset again for each case, so no layer or surface state
  // carries over.
  void SetUp() override { scene.ResetObjects(); }

  TWImage* Image(int32_t id, int w, int h, TColor color) {
    TWImage* image = nullptr;
    scene.CreateWImage(id, image);
    image->SetSize(w, h);
    image->Fill(color);
    return image;
  }
  // Takes whole pixels and stores 1/1024 pixels. A layer made hidden is drawn only if the test
  // also sets its wait flag.
  TImageID* Layer(int32_t id, TWImage* image, int x, int y, bool visible = true) {
    TImageID* layer = nullptr;
    scene.CreateImageID(id, layer);
    layer->Bind(image->ID, image);
    layer->left = x * 1024;
    layer->top = y * 1024;
    layer->width = image->Width() * 1024;
    layer->height = image->Height() * 1024;
    layer->Setvisible(visible);
    return layer;
  }
  TImageID* Background(TColor color) { return Layer(10, Image(1, 640, 480, color), 0, 0); }
  // The swap comes first, so drawing goes to the surface that is not on the screen and the last
  // frame stays readable for the afterimage. The surfaces are reused, so read the result before
  // calling Frame again.
  const TWImage& Frame() {
    scene.SwapSurfaces();
    scene.ComposeLayers();
    return *scene.FinalEfxID->SrcImage;
  }

  TScene scene;
};

TEST_F(DrawTest, AHiddenLayerFadesInAtTheStepAlphasThenDrawsPlainly) {
  Background(kBg);
  TImageID* fig = Layer(20, Image(2, 8, 8, kFig), 16, 16, false);
  EFX_Setup(scene, 2, 10, 1, 0, 255, 0, *fig); // 0 to 255 over 10 frames: 26113 per frame
  fig->Setwait(true);
  // Frame n blends at 26113 * n div 1024: 25 for the first (25.5), 51 for the second, 229 for the
  // ninth (235017 / 1024 = 229.5).
  const int alphas[] = {25, 51, 76, 102, 127, 153, 178, 204, 229};
  for (int frame = 1; frame <= 9; ++frame) {
    const TWImage& f = Frame();
    const int a = alphas[frame - 1];
    EXPECT_EQ(At(f, 16, 16), Blend(kFig, kBg, a)) << "frame " << frame;
    EXPECT_EQ(At(f, 23, 23), Blend(kFig, kBg, a)) << "frame " << frame;
    // The figure covers columns 16 to 23, so column 24 is the first one beside it.
    EXPECT_EQ(At(f, 24, 16), Of(kBg)) << "frame " << frame;
    EXPECT_FALSE(fig->visible());
    EXPECT_TRUE(fig->wait());
  }
  // The tenth step brings the level to 261130, past 255 * 1024 = 261120. The fade ends within this
  // frame: the figure is drawn plainly, becomes visible and stops holding up the script.
  EXPECT_EQ(At(Frame(), 16, 16), Of(kFig));
  EXPECT_TRUE(fig->visible());
  EXPECT_FALSE(fig->wait());
  EXPECT_EQ(fig->EFX, 0);
  EXPECT_TRUE(fig->EfxList.empty());
  EXPECT_EQ(At(Frame(), 20, 20), Of(kFig));
}

struct LevelCase {
  int32_t E_Now;
  bool drawnPlain; // else blended at E_Now div 1024
  bool visibleAfter;
  int32_t EFXAfter;
};

// A fade ends at 255 × 1024 (drawn plainly in that frame) and at 0 or below (hidden); in between
// it blends at the level div 1024, which is 0 just below one whole level.
TEST_F(DrawTest, AFadeBlendsAtItsLevelAndEndsAtTheEdges) {
  // The values sit on both sides of the edges: 261119 still blends, at 254, while 261120 ends the
  // fade. At 1023 the alpha is 0 and nothing can be seen, yet the effect is still running.
  const LevelCase cases[] = {
      {1023, false, false, 1}, {1024 + 1023, false, false, 1}, {261119, false, false, 1},
      {261120, true, true, 0}, {0, false, false, 0},           {-3000, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.E_Now);
    scene.ResetObjects();
    Background(kBg);
    // The layer starts out as the opposite of what the ending cases must leave: visible where the
    // fade should hide it, hidden where the fade should show it.
    TImageID* fig = Layer(20, Image(2, 8, 8, kFig), 16, 16, c.E_Now <= 0);
    fig->EFX = 1;
    fig->E_Now = c.E_Now;
    fig->Setwait(true);
    const TWImage& f = Frame();
    const Bgr want = c.drawnPlain   ? Of(kFig)
                     : c.E_Now <= 0 ? Of(kBg)
                                    : Blend(kFig, kBg, c.E_Now / 1024);
    EXPECT_EQ(At(f, 16, 16), want);
    EXPECT_EQ(fig->visible(), c.visibleAfter);
    EXPECT_EQ(fig->EFX, c.EFXAfter);
  }
}

struct RunOutCase {
  const char* name;
  int32_t mode;
  bool transparent;
  int32_t effect; // the script's effect number
  int32_t from, to;
  int32_t frames;
  bool startVisible, endVisible;
};

// Effects a mode lacks, and the hold, draw nothing while they run; what happens when they run out
// decides whether the layer shows.
TEST_F(DrawTest, EffectsTheModeLacksDrawNothingUntilTheyRunOut) {
  const RunOutCase cases[] = {
      {"stretch fade", 1, false, 2, 0, 255, 10, false, true},
      {"colour-key wipe", 0, true, 4, 0, 255, 10, false, true},
      {"hold up", 0, false, 7, 0, 255, 5, false, true},
      {"hold down", 0, false, 7, 255, 0, 5, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.ResetObjects();
    Background(kBg);
    // The mask exists although the colour-key mode cannot wipe. Without it the wipe would draw
    // nothing for want of a mask, and the case would prove nothing about the mode.
    TWImage* mask = Image(3, 8, 8, Rgb(128, 128, 128));
    mask->SetPixelFormat(TPixelFormat::pf8bit);
    TWImage* picture = Image(2, 8, 8, kFig);
    // The key is taken from the bottom-left pixel. The checks read the top-left one, which has
    // another colour and so must show once the layer is drawn.
    picture->SetPixel(0, 7, kKey); // the colour key of the colour-key layer
    TImageID* fig = Layer(20, picture, 16, 16, c.startVisible);
    fig->win_mode = c.mode;
    fig->Transparent = c.transparent;
    EFX_Setup(scene, c.effect, c.frames, 1, c.from, c.to, 3, *fig);
    fig->Setwait(true);
    // The final frame is left out: there the effect runs out, and the end level decides between
    // shown (255) and hidden (0).
    for (int frame = 1; frame < c.frames; ++frame)
      EXPECT_EQ(At(Frame(), 16, 16), Of(kBg)) << "frame " << frame;
    EXPECT_EQ(At(Frame(), 16, 16), Of(c.endVisible ? kFig : kBg));
    EXPECT_EQ(fig->visible(), c.endVisible);
    EXPECT_EQ(fig->EFX, 0);
    EXPECT_FALSE(fig->wait());
  }
}

// The possible results for one pixel; Expected holds the formula for each.
enum class Out { Unchanged, Copy, Blend, Dark, Add, Sub, AlphaCh, AlphaChAlpha };

struct OutputCase {
  int32_t mode;
  bool transparent;
  int32_t EFX;
  bool visible;
  Out out;
  bool keyed; // key pixels leave the frame alone
};

// For one colour channel, s is the picture, d the frame, t the picture's fourth byte (255 is fully
// transparent) and a the effect level.
int Expected(Out out, int s, int d, int t, int a) {
  switch (out) {
  case Out::Unchanged:
    return d;
  case Out::Copy:
    return s;
  case Out::Blend:
    return (s * a + d * (256 - a)) / 256;
  case Out::Dark:
    // The frame plays no part here: the picture itself is darkened over it.
    return s * (256 - a) / 256;
  case Out::Add:
    return std::min(255, d + s * a / 256);
  case Out::Sub:
    // The frame is taken away from the scaled picture, not the other way round. Red 220 at level
    // 100 gives 85, less the frame's 60 leaves 25.
    return std::max(0, s * a / 256 - d);
  case Out::AlphaCh:
    // The two ends are exact copies. In between the weights add up to 255 but are divided by 256,
    // so the result may be one level darker.
    return t == 255 ? d : t == 0 ? s : (s * (255 - t) + d * t) / 256;
  case Out::AlphaChAlpha: {
    // The level scales the opacity: with t = 64 and a = 100 the weight is 191 * 101 / 256 = 75,
    // and the frame gets the other 180.
    const int w = (255 - t) * (a + 1) / 256;
    return (s * w + d * (255 - w)) / 256;
  }
  }
  // No pixel byte equals -1, so a kind without a formula fails the comparison.
  return -1;
}

// Which kernel each mode and effect chooses, checked on every pixel of a small picture: two key
// pixels (the bottom-left one is the key) and pixels with transparencies 0, 64 and 255.
TEST_F(DrawTest, EachModeAndEffectDrawsWithItsKernel) {
  // The colour key changes more than the key pixels: the unknown effect 99 draws nothing in plain
  // mode 0 but copies in keyed mode 0, even when hidden. Mode 1 also leaves out key pixels for 99
  // without the Transparent flag. Effect 10 is the reverse: a copy in plain mode 0, nothing when
  // keyed.
  const OutputCase cases[] = {
      {0, false, 0, false, Out::Unchanged, false},
      {0, false, 0, true, Out::Copy, false},
      {0, false, 1, false, Out::Blend, false},
      {0, false, 3, false, Out::Dark, false},
      {0, false, 5, false, Out::Add, false},
      {0, false, 6, false, Out::Sub, false},
      {0, false, 10, false, Out::Copy, false},
      {0, false, 20, false, Out::Unchanged, false},
      {0, false, 20, true, Out::Copy, false},
      {0, false, 4, true, Out::Unchanged, false},
      {0, false, 99, true, Out::Unchanged, false},
      {0, true, 0, false, Out::Unchanged, true},
      {0, true, 0, true, Out::Copy, true},
      {0, true, 1, false, Out::Blend, true},
      {0, true, 3, false, Out::Dark, true},
      {0, true, 5, false, Out::Add, true},
      {0, true, 6, false, Out::Sub, true},
      {0, true, 99, false, Out::Copy, true},
      {0, true, 20, true, Out::Copy, true},
      {0, true, 10, true, Out::Unchanged, true},
      {0, true, 2, true, Out::Unchanged, true},
      {1, false, 99, false, Out::Copy, true},
      {1, false, 1, true, Out::Unchanged, false},
      {1, false, 3, true, Out::Unchanged, false},
      {2, false, 0, true, Out::AlphaCh, false},
      {2, false, 20, true, Out::AlphaCh, false},
      {2, false, 1, false, Out::AlphaChAlpha, false},
      {2, false, 0, false, Out::Unchanged, false},
      {2, false, 3, true, Out::Unchanged, false},
      {3, false, 0, true, Out::Unchanged, false},
      {3, false, 1, true, Out::Unchanged, false},
  };
  const int a = 100;
  const TColor dst = Rgb(60, 120, 180);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.transparent ? " keyed" : "")
                                    << " EFX " << c.EFX << (c.visible ? " shown" : " hidden"));
    scene.ResetObjects();
    // With both surfaces alike the afterimage blend of EFX 20 keeps the untouched pixels.
    for (auto& w : scene.WorkImage)
      w->Fill(dst);
    // The layer keeps the picture's own size of 4 by 2, so even the stretching mode maps pixel to
    // pixel and one loop can check every mode.
    TWImage* src = Image(2, 4, 2, kFig);
    src->SetPixel(1, 0, kKey);
    src->SetPixel(0, 1, kKey);
    src->SetPixel(2, 0, Rgb(30, 200, 90));
    src->ScanLine(0)[2 * 4 + 3] = 64;
    src->ScanLine(0)[3 * 4 + 3] = 255;
    TImageID* layer = Layer(20, src, 5, 3, c.visible);
    layer->win_mode = c.mode;
    layer->Transparent = c.transparent;
    layer->EFX = c.EFX;
    // The extra 700 is less than one level and must be dropped, leaving 100.
    layer->E_Now = a * 1024 + 700;
    // Draw is called directly, so no effect step is taken first and the level is exactly the one
    // set above.
    layer->Draw();
    const TWImage& f = *scene.FinalEfxID->SrcImage;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        const uint8_t* s = src->ScanLine(y) + x * 4;
        const bool key = s[0] == 255 && s[1] == 0 && s[2] == 0;
        Bgr want{};
        // In an unkeyed case the key pixels are ordinary blue ones and must follow the same
        // formula as the rest.
        for (int i = 0; i < 3; ++i)
          want[i] = c.keyed && key ? Of(dst)[i] : Expected(c.out, s[i], Of(dst)[i], s[3], a);
        EXPECT_EQ(At(f, 5 + x, 3 + y), want) << "pixel " << x << "," << y;
      }
    // One pixel to the right of the layer and one to its left, to catch drawing outside its
    // rectangle.
    EXPECT_EQ(At(f, 9, 3), Of(dst));
    EXPECT_EQ(At(f, 4, 4), Of(dst));
  }
}

// The wipe reveals the picture where the mask is low first: at alpha 128 a mask byte of 0 shows
// the picture, 255 keeps the frame (each one level darker, the weights adding up to 255).
TEST_F(DrawTest, AMaskWipeRevealsThePictureThroughItsMask) {
  Background(kBg);
  TWImage* mask = Image(3, 2, 1, 0);
  mask->SetPixel(1, 0, 0xFFFFFF);
  mask->SetPixelFormat(TPixelFormat::pf8bit);
  TImageID* fig = Layer(20, Image(2, 2, 1, kFig), 16, 16, false);
  fig->EFX = 2;
  // The mask is named by its picture number, here the two-pixel picture 3: black on the left,
  // white on the right.
  fig->E_FileId = 3;
  fig->E_Now = 128 * 1024;
  fig->Setwait(true);
  const TWImage& f = Frame();
  Bgr shown{}, kept{};
  for (int i = 0; i < 3; ++i) {
    // Red 220 becomes 219 where the picture shows, and the background's blue 160 becomes 159 where
    // the frame is kept.
    shown[i] = Of(kFig)[i] * 255 / 256;
    kept[i] = Of(kBg)[i] * 255 / 256;
  }
  EXPECT_EQ(At(f, 16, 16), shown);
  EXPECT_EQ(At(f, 17, 16), kept);
}

// Pictures that cannot be drawn raise a clear error for the main loop to report.
TEST_F(DrawTest, UndrawablePicturesRaiseClearErrors) {
  struct Case {
    const char* name;
    bool eightBitSource;
    int32_t maskId;
    const char* message;
  };
  // Picture 2 is the layer's own picture, so a mask number of 2 makes the wipe read its mask from
  // what it is drawing.
  const Case cases[] = {
      {"8-bit source", true, 0, "not 32 bits per pixel"},
      {"mask is the source", false, 2, "is the picture being wiped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.ResetObjects();
    TWImage* picture = Image(2, 8, 8, kFig);
    if (c.eightBitSource)
      picture->SetPixelFormat(TPixelFormat::pf8bit);
    TImageID* layer = Layer(20, picture, 0, 0);
    if (c.maskId != 0) {
      layer->EFX = 2;
      layer->E_FileId = c.maskId;
      layer->E_Now = 100 * 1024;
    }
    // The text is checked as well as the type, because the message has to name the layer for the
    // report to be of use.
    try {
      layer->Draw();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("layer 20"), std::string::npos) << e.what();
    }
  }
}

TEST_F(DrawTest, ALayerDrawingIntoAnotherChangesItOneFrameLate) {
  TImageID* base = Layer(40, Image(40, 32, 32, kBg), 0, 0);
  TImageID* stamp = Layer(50, Image(50, 8, 8, kFig), 4, 4);
  // The stamp now draws into layer 40's own picture instead of the frame. That picture is not
  // redrawn each frame, so the stamp stays in it and appears when layer 40 is next drawn.
  stamp->DstImage = base;
  EXPECT_EQ(At(Frame(), 4, 4), Of(kBg)); // layer 40 was drawn before 50 drew into its picture
  EXPECT_EQ(At(*base->SrcImage, 4, 4), Of(kFig));
  EXPECT_EQ(At(Frame(), 4, 4), Of(kFig));
}

TEST_F(DrawTest, TwoAfterimageLayersBlendTheScreenFrameInTwice) {
  TImageID* bg = Background(kBg);
  Frame(); // the frame on the screen from now on is all kBg
  const TColor now = Rgb(200, 10, 100);
  bg->SrcImage->Fill(now);
  TImageID* first = Layer(30, Image(30, 4, 4, kFig), 0, 0);
  TImageID* second = Layer(31, Image(31, 4, 4, kKey), 10, 0);
  first->EFX = second->EFX = 20;
  const TWImage& f = Frame();
  // Each afterimage mixes the last frame into the current one at 192 of 256. Red goes from 200 to
  // (40 * 192 + 200 * 64) / 256 = 80, and the second layer brings it to (7680 + 80 * 64) / 256 =
  // 50.
  const Bgr once = Blend(kBg, now, 192);
  Bgr twice{};
  for (int i = 0; i < 3; ++i)
    twice[i] = (Of(kBg)[i] * 192 + once[i] * 64) / 256;
  EXPECT_EQ(At(f, 100, 100), twice);
  EXPECT_EQ(At(f, 2, 2), Blend(kBg, kFig, 192)); // the first layer's copy, blended once
  // The blend comes before the layer's own copy, so the second layer's picture is untouched while
  // the first layer's is covered by the second blend.
  EXPECT_EQ(At(f, 12, 2), Of(kKey));
}

TEST_F(DrawTest, AnUnknownModeDrawsNothingButTheAfterimageStillHappens) {
  TImageID* bg = Background(kBg);
  Frame();
  const TColor now = Rgb(200, 10, 100);
  bg->SrcImage->Fill(now);
  TImageID* odd = Layer(30, Image(30, 4, 4, kFig), 0, 0);
  // Mode 3 has no drawing of its own. The blend covers the whole frame, so a pixel under the layer
  // and one far from it must come out the same.
  odd->win_mode = 3;
  odd->EFX = 20;
  const TWImage& f = Frame();
  EXPECT_EQ(At(f, 1, 1), Blend(kBg, now, 192));
  EXPECT_EQ(At(f, 100, 100), Blend(kBg, now, 192));
}

struct ClipCase {
  const char* name;
  int32_t mode;
  int32_t left; // 1/1024 pixel
  int firstColumn;
  int columns;
};

// The layer hangs off the left edge; only its part inside the frame is drawn, from x = 0.
TEST_F(DrawTest, ALayerLeftOfTheFrameDrawsItsRightPartFromColumnZero) {
  // At -10 pixels, ten columns are cut off and 90 remain. The last case is -1536 / 1024 = -1.5,
  // which becomes -1 and cuts one column; rounding down would cut two.
  const ClipCase cases[] = {
      {"plain", 0, -10 * 1024, 10, 90},
      {"alpha channel", 2, -10 * 1024, 10, 90},
      {"fraction truncates toward zero", 0, -1536, 1, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.ResetObjects();
    Background(kBg);
    TWImage* ramp = Image(2, 100, 2, kFig);
    // The blue value is the column number plus one, so a pixel tells which column of the picture
    // it came from.
    for (int x = 0; x < 100; ++x)
      ramp->SetPixel(x, 0, Rgb(0, 0, x + 1));
    TImageID* layer = Layer(20, ramp, 0, 5);
    layer->left = c.left;
    layer->win_mode = c.mode;
    const TWImage& f = Frame();
    for (int x = 0; x < c.columns; ++x)
      ASSERT_EQ(At(f, x, 5)[0], c.firstColumn + x + 1) << "column " << x;
    EXPECT_EQ(At(f, c.columns, 5), Of(kBg));
  }
}

TEST_F(DrawTest, EffectOnlyModeDarkensTheFrameItself) {
  Background(kBg);
  Layer(30, Image(30, 8, 8, kFig), 300, 0);
  // Mode 8 uses the frame as its source and not its picture, so a single pixel is enough here. Its
  // number puts it after layer 30, whose pixels it has to find in the frame.
  TImageID* dark = Layer(40, Image(40, 1, 1, kFig), 0, 0, false);
  dark->win_mode = 8;
  dark->EFX = 3;
  dark->E_Now = 64 * 1024;
  dark->Setwait(true);
  dark->hor_scroll = 300 * 1024; // read the frame at (300, 0) …
  dark->left = 10 * 1024;        // … and write it darkened at (10, 20)
  dark->top = 20 * 1024;
  dark->width = 4 * 1024;
  dark->height = 4 * 1024;
  TImageID* inPlace = Layer(41, Image(41, 1, 1, kFig), 100, 100, false);
  inPlace->win_mode = 8;
  inPlace->EFX = 3;
  inPlace->E_Now = 64 * 1024;
  inPlace->Setwait(true);
  // With the scroll equal to the position, source and target are the same rectangle, which must be
  // darkened once and not twice.
  inPlace->hor_scroll = inPlace->left;
  inPlace->ver_scroll = inPlace->top;
  inPlace->width = inPlace->height = 50 * 1024;
  const TWImage& f = Frame();
  Bgr darkBg{};
  // At level 64 three quarters remain: the background's red 40 becomes 30 and the figure's 220
  // becomes 165.
  for (int i = 0; i < 3; ++i)
    darkBg[i] = Of(kBg)[i] * (256 - 64) / 256;
  EXPECT_EQ(At(f, 100, 100), darkBg);
  EXPECT_EQ(At(f, 149, 149), darkBg);
  EXPECT_EQ(At(f, 150, 149), Of(kBg));
  Bgr darkFig{};
  for (int i = 0; i < 3; ++i)
    darkFig[i] = Of(kFig)[i] * (256 - 64) / 256;
  EXPECT_EQ(At(f, 10, 20), darkFig);
  EXPECT_EQ(At(f, 13, 23), darkFig);
  EXPECT_EQ(At(f, 14, 20), Of(kBg));
  // The place read from keeps its brightness; only the target is darkened.
  EXPECT_EQ(At(f, 300, 0), Of(kFig));

  dark->EFX = 0;
  // The hidden layer has to be waiting to be visited at all, so an unchanged pixel shows that mode
  // 8 without an effect draws nothing.
  dark->Setwait(true);
  EXPECT_EQ(At(Frame(), 10, 20), Of(kBg));
}

TEST_F(DrawTest, StretchFillsTheRectangleUpToTheDividedSums) {
  Background(kBg);
  TImageID* layer = Layer(20, Image(2, 2, 2, kFig), 0, 0);
  layer->win_mode = 1;
  // The near edge is divided on its own, 10752 div 1024 = 10, so columns 10 to 14 are filled.
  // Adding the truncated width instead would lose column 14.
  layer->left = 10 * 1024 + 512;
  layer->width = 4 * 1024 + 512; // far edge (10752 + 4608) div 1024 = 15, not 10 + 4
  layer->top = 512;
  layer->height = 2 * 1024 + 600; // (512 + 2648) div 1024 = 3
  const TWImage& f = Frame();
  EXPECT_EQ(At(f, 9, 0), Of(kBg));
  for (int x = 10; x < 15; ++x)
    for (int y = 0; y < 3; ++y)
      EXPECT_EQ(At(f, x, y), Of(kFig)) << x << "," << y;
  EXPECT_EQ(At(f, 15, 0), Of(kBg));
  EXPECT_EQ(At(f, 10, 3), Of(kBg));
}

TEST_F(DrawTest, AnimationsMoveTheLayerBeforeItIsDrawnAndStopTheWait) {
  scene.d_time = 50;
  Background(kBg);
  TImageID* fig = Layer(20, Image(2, 4, 4, kFig), 0, 30);
  auto move = std::make_unique<TVarData>();
  move->CalcType = 1;
  move->EndTime = 100; // two ticks
  // The animation writes through this pointer into the layer. The layer also owns the list, so the
  // entry does not outlive the field it changes.
  move->PData1 = &fig->left;
  move->dData1 = 20 * 1024;
  fig->VarList.push_back(std::move(move));
  fig->Setwait(true);
  const TWImage& first = Frame();
  // The step is applied before drawing, so the first frame already shows the layer at 20 and
  // nothing at its start. The second step uses up the time of 100 at 50 a frame.
  EXPECT_EQ(At(first, 20, 30), Of(kFig));
  EXPECT_EQ(At(first, 0, 30), Of(kBg));
  EXPECT_TRUE(fig->wait());
  EXPECT_EQ(At(Frame(), 40, 30), Of(kFig));
  EXPECT_TRUE(fig->VarList.empty());
  EXPECT_FALSE(fig->wait());
}

// Layers with nothing to draw from are skipped quietly; their animations still run.
TEST_F(DrawTest, LayersWithoutAPictureMaskWindowOrTargetAreSkipped) {
  Background(kBg);
  TImageID* unloaded = nullptr;
  scene.CreateImageID(20, unloaded);
  // The layer is bound to number 77 but has no picture behind it. Its effect still has to count
  // down, which the empty list at the end shows.
  unloaded->Bind(77, nullptr);
  unloaded->width = unloaded->height = 8 * 1024;
  unloaded->Setvisible(true);
  EFX_Setup(scene, 2, 3, 1, 0, 255, 0, *unloaded);

  TImageID* noMask = Layer(21, Image(21, 8, 8, kFig), 20, 0, false);
  // No picture 66 exists, so the wipe has no mask to draw with. Its step is 87041, and three of
  // them reach 261123, just past the end level.
  EFX_Setup(scene, 4, 3, 1, 0, 255, 66, *noMask);
  noMask->Setwait(true);

  TImageID* noTarget = Layer(22, Image(22, 8, 8, kFig), 40, 0);
  noTarget->DstImage = nullptr;

  TImageID* noWindow = Layer(23, Image(23, 8, 8, kFig), 60, 0);
  // There is no text window 5. The layer's picture is drawn all the same, and the typing stays
  // pending instead of being ended.
  noWindow->TextOut = true;
  noWindow->Text_ID = 5;

  for (int frame = 1; frame <= 3; ++frame) {
    const TWImage& f = Frame();
    EXPECT_EQ(At(f, 0, 0), Of(kBg));
    EXPECT_EQ(At(f, 20, 0), frame < 3 ? Of(kBg) : Of(kFig)); // the wipe ends, then plain
    EXPECT_EQ(At(f, 40, 0), Of(kBg));
    EXPECT_EQ(At(f, 60, 0), Of(kFig));
  }
  EXPECT_TRUE(unloaded->EfxList.empty());
  EXPECT_TRUE(noMask->visible());
  EXPECT_TRUE(noWindow->TextOut);
}

TEST_F(DrawTest, AFadeWhosePictureIsReleasedDrawsNothingMore) {
  Background(kBg);
  TImageID* fig = Layer(20, Image(2, 8, 8, kFig), 16, 16, false);
  EFX_Setup(scene, 2, 10, 1, 0, 255, 0, *fig);
  fig->Setwait(true);
  Frame();
  // The picture goes away in the middle of the fade. The level keeps counting, and frame 10 passes
  // the end level with nothing left to draw.
  ASSERT_TRUE(scene.FreeWImage(2));
  for (int frame = 2; frame <= 10; ++frame)
    EXPECT_EQ(At(Frame(), 16, 16), Of(kBg));
  EXPECT_TRUE(fig->visible()); // the fade still ran out and showed the (now empty) layer
}

TEST_F(DrawTest, TypingEndsWhenTheWindowHasNothingLeft) {
  auto window = std::make_unique<TTextID>();
  window->ID = 5;
  // Selected beforehand, so the check below shows that ending the typing clears it. The list owns
  // the window after the move, so later checks go through the list.
  window->select = true;
  scene.TextList.push_back(std::move(window));
  TImageID* layer = Layer(20, Image(2, 8, 8, kFig), 0, 0);
  layer->TextOut = true;
  layer->Text_ID = 5;
  layer->Draw();
  EXPECT_FALSE(layer->TextOut);
  EXPECT_FALSE(scene.TextList[0]->select);
  EXPECT_FALSE(scene.TextList[0]->OutText);
}

} // namespace

// A sketched frame advances every layer as a drawn one does but leaves the frame's pixels alone;
// the surfaces know whether a later frame has drawn them afresh.
TEST_F(DrawTest, ASketchAdvancesTheLayersAndOnlyACoveringFrameMakesASurfaceFreshAgain) {
  Background(kBg);
  TImageID* fig = Layer(20, Image(2, 8, 8, kFig), 16, 16, false);
  EFX_Setup(scene, 2, 10, 1, 0, 255, 0, *fig);
  fig->Setwait(true);
  TImageID* into = Layer(30, Image(4, 8, 8, kKey), 0, 0);
  into->DstImage = fig; // draws into the figure's picture, which outlives any frame

  scene.Sketching = true;
  scene.SwapSurfaces();
  // The steps of Frame are written out so that the surface can be blackened between the swap and
  // the drawing; any pixel the sketch drew would then stand out.
  scene.FinalEfxID->SrcImage->Fill(0);
  scene.ComposeLayers();
  EXPECT_EQ(At(*scene.FinalEfxID->SrcImage, 100, 100), Of(0)) << "no pixel of the frame drawn";
  EXPECT_EQ(fig->E_Now, 26113) << "the fade went on";
  EXPECT_EQ(At(*fig->SrcImage, 0, 0), Of(kKey)) << "a picture layer still drew into it";
  EXPECT_FALSE(scene.FrameFresh(scene.FinalEfxID->SrcImage));

  scene.Sketching = false;
  Frame();
  EXPECT_TRUE(scene.FrameFresh(scene.FinalEfxID->SrcImage)) << "the background covers it";
  // The sketched surface is now the past one. Freshness belongs to a surface, so a full frame on
  // the other one does not change it.
  EXPECT_FALSE(scene.FrameFresh(scene.PastEfxID->SrcImage));
  // Without a layer over the whole screen, a stale surface stays stale; an afterimage reads
  // the stale frame on the screen and makes a fresh surface stale.
  TImageID* background = nullptr;
  scene.GetImageID(10, background);
  background->width = 600 * 1024;
  // The swap brings the sketched surface back as the target. The background now ends at column
  // 600, so the rest would still show old pixels.
  Frame();
  EXPECT_FALSE(scene.FrameFresh(scene.FinalEfxID->SrcImage));
  background->width = 640 * 1024;
  background->EFX = 20;
  // The target is the surface that was fresh, but the frame on the screen is the stale one, and
  // the afterimage mixes it in.
  Frame();
  EXPECT_FALSE(scene.FrameFresh(scene.FinalEfxID->SrcImage));
}
