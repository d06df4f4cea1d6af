// The line scroll of horizontal windows and the column scroll of vertical ones: the layer's
// visible part slides 2 pixels a frame, then the picture itself moves by one cell.

#include "base/WrapInt.h"
#include "graphics/WImage.h"
#include "text/TextCanvas.h"
#include "text/TextID.h"

namespace {
constexpr int32_t kScrollStep = 2048; // 2 pixels a frame
constexpr int32_t kScrollingEffect = 99;

// A scroll makes room only when the window holds at least one cell along the scroll; and the
// writing position, however far outside, needs at most about one window of scrolls to come in.
bool ScrollCanMakeRoom(int64_t windowPixels, int32_t cell, int32_t scrollsSinceTyped) {
  if (cell <= 0 || windowPixels < cell)
    return false;
  return scrollsSinceTyped < windowPixels / cell + 2;
}

void SetKeyTransparent(TWImage& picture) {
  picture.TransparentFixed = true;
  picture.TransparentColor = KeyColor;
  picture.Transparent = true;
}
// One frame of a scroll along one axis: the layer's size shrinks and its source offset grows
// by two pixels until a whole cell has passed; then both go back. True when the scroll ended.
bool StepScroll(TTextID& t, TTextCanvas& scene, int32_t char_Size, int32_t TLayerFrame::*size,
                int32_t TLayerFrame::*offset) {
  TLayerFrame* layer = nullptr;
  if (!scene.GetLayerFrame(t.win_id, layer) ||
      (!t.Scrolling &&
       !ScrollCanMakeRoom(ToPixels(layer->*size), char_Size, t.ScrollsSinceTyped))) {
    t.AbandonText();
    return false;
  }
  layer->EFX = kScrollingEffect;
  layer->Setwait(true);
  layer->*size = AddWrap(layer->*size, -kScrollStep);
  layer->*offset = AddWrap(layer->*offset, kScrollStep);
  t.dScroll = AddWrap(t.dScroll, kScrollStep);
  t.Scrolling = true;
  if (t.dScroll < int64_t(char_Size) * 1024)
    return false;

  layer->EFX = 0;
  layer->Setwait(true);
  layer->*size = AddWrap(layer->*size, t.dScroll);
  layer->*offset = AddWrap(layer->*offset, -int64_t(t.dScroll));
  t.dScroll = 0;
  t.Scrolling = false;
  ++t.ScrollsSinceTyped;
  return true;
}
} // namespace

void TTextID::LineScroll(TTextCanvas& scene, int32_t char_Size) {
  if (StepScroll(*this, scene, char_Size, &TLayerFrame::height, &TLayerFrame::ver_scroll))
    TextOut_LineScroll(scene, char_Size);
}

void TTextID::TextOut_LineScroll(TTextCanvas& scene, int32_t char_Size) {
  TLayerFrame* layer = nullptr;
  TWImage* picture = nullptr;
  if (scene.GetLayerFrame(win_id, layer) && scene.GetWImage(layer->File_id, picture)) {
    const int W = ToPixels(layer->width), H = ToPixels(layer->height);
    if (H - char_Size > 0 && W > 0)
      picture->BlockCopy(0, char_Size, W, H - char_Size, 0, 0, *picture);
    picture->FillRect(0, H - char_Size, W, H, KeyColor);
    SetKeyTransparent(*picture);
  }
  RowPos = AddWrap(RowPos, -int64_t(char_Size));
}

void TTextID::RowScroll(TTextCanvas& scene, int32_t char_Size) {
  if (StepScroll(*this, scene, char_Size, &TLayerFrame::width, &TLayerFrame::hor_scroll))
    TextOut_RowScroll(scene, char_Size);
}

void TTextID::TextOut_RowScroll(TTextCanvas& scene, int32_t char_Size) {
  TLayerFrame* layer = nullptr;
  TWImage* picture = nullptr;
  if (scene.GetLayerFrame(win_id, layer) && scene.GetWImage(layer->File_id, picture)) {
    const int W = ToPixels(layer->width), H = ToPixels(layer->height);
    if (W - char_Size > 0 && H > 0)
      picture->BlockCopy(0, 0, W - char_Size, H, char_Size, 0, *picture);
    picture->FillRect(0, 0, char_Size, H, KeyColor);
    SetKeyTransparent(*picture);
  }
  LinePos = AddWrap(LinePos, char_Size);
}

void TTextID::StopScroll(TTextCanvas& scene) {
  TLayerFrame* layer = nullptr;
  if (Scrolling && scene.GetLayerFrame(win_id, layer)) {
    layer->EFX = 0;
    if (Vertical) {
      layer->width = AddWrap(layer->width, dScroll);
      layer->hor_scroll = AddWrap(layer->hor_scroll, -int64_t(dScroll));
    } else {
      layer->height = AddWrap(layer->height, dScroll);
      layer->ver_scroll = AddWrap(layer->ver_scroll, -int64_t(dScroll));
    }
  }
  dScroll = 0;
  Scrolling = false;
  ScrollsSinceTyped = 0;
}
