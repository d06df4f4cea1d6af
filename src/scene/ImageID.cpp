/*
 * Keeps a layer's state and moves it forward by one frame for each draw. Advance steps the
 * animations, ends finished fades and types queued text; Output then picks the routine that puts
 * the result on the destination. Visibility, caption and picture go through setters because the
 * scene's views and binding lists mirror them.
 */
#include "scene/ImageID.h"

#include "graphics/WImage.h"
#include "scene/Scene.h"
#include "text/TextID.h"

namespace {
// Levels are kept in 1/1024 steps, so full is 261120, which divides down to an alpha of 255.
constexpr int32_t kLevelFull = 255 * 1024;

// Steps every animation of the list once, newest first, and drops the finished ones.
void StepList(std::vector<std::unique_ptr<TVarData>>& list, int32_t d_time) {
  // Walking from the end lets an entry be erased without shifting those still to be stepped.
  for (size_t i = list.size(); i-- > 0;) {
    list[i]->Calc_Data(d_time);
    if (list[i]->LoopMode == 0)
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
  }
}
} // namespace

// The scene must outlive the layer, whose destructor still reaches its views and bindings.
TImageID::TImageID(TScene& scene, int32_t ID) : FID(ID), scene_(&scene) {
  AddTreeView(*this, scene.Views.trvInVisible);
  DstImage = scene.FinalEfxID.get();
  scene.Bindings.Add(*this, File_id, SrcImage);
}

TImageID::~TImageID() {
  ForgetLayer(*this, scene_->Views);
  // The binding lists hold plain pointers, which would dangle if the layer stayed linked.
  scene_->Bindings.Remove(*this, File_id, SrcImage);
}

void TImageID::Bind(int32_t fileId, TWImage* image) {
  // Must run before the members are overwritten, because the old values are the keys under which
  // the layer is linked.
  scene_->Bindings.Move(*this, File_id, SrcImage, fileId, image);
  File_id = fileId;
  SrcImage = image;
}

// The views are touched only on a real change, so repeating a call adds no second node.
void TImageID::Setvisible(bool Value) {
  if (Value != Fvisible) {
    TLayerViews& views = scene_->Views;
    if (Fvisible) {
      AddTreeView(*this, views.trvInVisible);
      DeleteTreeView(*this, views.trvVisible);
    } else {
      AddTreeView(*this, views.trvVisible);
      DeleteTreeView(*this, views.trvInVisible);
    }
    Setwait(true);
  }
  Fvisible = Value;
}

void TImageID::Settext(const std::string& Value) {
  Ftext = Value;
  ChangeTreeView(*this, Fvisible ? scene_->Views.trvVisible : scene_->Views.trvInVisible);
}

void TImageID::Draw() {
  Advance();
  Output();
}

void TImageID::Advance() {
  StepList(VarList, scene_->d_time);
  StepList(EfxList, scene_->d_time);
  Calc_EFX();
  if (TextOut)
    TextOut_Draw();
  Setwait(!VarList.empty() || !EfxList.empty());
}

bool TImageID::CoversScreen() const {
  // Matches the plain copies in Scroll_Output: effect 10 ignores Fvisible, effect 0 needs it.
  const bool copies = (EFX == 0 && Fvisible) || EFX == 10;
  if (!copies || win_mode != 0 || Transparent || SrcImage == nullptr ||
      SrcImage->PixelFormat() != TPixelFormat::pf32bit)
    return false;
  const int64_t sx = hor_scroll / 1024, sy = ver_scroll / 1024;
  // Whole pixels are compared, as in the drawing: a left of -1023 truncates to 0 and still counts.
  // The source must also fill the screen, so an 800-pixel-wide picture allows a horizontal scroll
  // of at most 160.
  return left / 1024 == 0 && top / 1024 == 0 && width / 1024 >= 640 && height / 1024 >= 480 &&
         sx >= 0 && sy >= 0 && sx + 640 <= SrcImage->Width() && sy + 480 <= SrcImage->Height();
}

void TImageID::Output() {
  if (EFX >= 20 && EFX != 99) {
    // Afterimage: three quarters of the frame on the screen under what this frame drew so far.
    TWImage* screen = scene_->PastEfxID ? scene_->PastEfxID->SrcImage : nullptr;
    TWImage* D = DrawTarget();
    if (screen != nullptr && D != nullptr)
      screen->ScrollAlphaMMX(192, 0, 0, 640, 480, 0, 0, *D);
  }
  switch (win_mode) {
  case 0:
    if (Transparent)
      ColorKey_Output();
    else
      Scroll_Output();
    break;
  case 1:
    Stretch_Output();
    break;
  case 2:
    AlphaCh_Output();
    break;
  case 8:
    EFX_Individual_Output();
    break;
  default:
    break;
  }
}

// Effects 1 to 4 end at either limit: zero or below hides the layer, 261120 or above shows it.
// Resetting EFX to 0 returns the layer to plain drawing.
void TImageID::Calc_EFX() {
  if (EFX < 1 || EFX > 4)
    return;
  if (E_Now <= 0) {
    EFX = E_Now = E_FileId = 0;
    Setvisible(false);
  }
  if (E_Now >= kLevelFull) {
    EFX = E_Now = E_FileId = 0;
    Setvisible(true);
  }
}

void TImageID::TextOut_Draw() {
  TTextID* window = nullptr;
  if (!scene_->GetTextID(Text_ID, window))
    return;
  if (window->OutText) {
    // Zero stands for the whole queue, so it becomes the queue's current length.
    if (window->chr_Size == 0)
      window->chr_Size = static_cast<int32_t>(window->text_buffer.size());
    window->TextOut_Size(*scene_, window->FrameBudget(scene_->Pace), false);
    TImageID* windowLayer = nullptr;
    if (scene_->GetImageID(window->win_id, windowLayer))
      windowLayer->Setwait(true);
  }
  // Also reached when nothing was queued. Clearing OutText here is what lets waiting script rows
  // become ready.
  if (window->text_buffer.empty()) {
    TextOut = false;
    window->OutText = false;
    window->select = false;
    window->FinishNow = false;
  }
}

// Compares instead of subtracting, which could overflow for IDs far apart.
int CompareImageID(const TImageID& first, const TImageID& second) {
  return first.FID < second.FID ? -1 : (first.FID > second.FID ? 1 : 0);
}
