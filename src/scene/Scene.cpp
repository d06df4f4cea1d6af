#include "scene/Scene.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {
// The lookup rule of every registry: walk from the last entry to the first and keep the last
// match seen, so of several entries with one ID the one nearest the front wins.
template <typename List, typename Key, typename T>
bool FindLastToFirst(const List& list, int32_t ID, Key key, T*& out) {
  out = nullptr;
  for (size_t i = list.size(); i-- > 0;)
    if (key(*list[i]) == ID)
      out = list[i].get();
  return out != nullptr;
}

std::unique_ptr<TImageID> MakeEffectLayer(TScene& scene, int32_t ID, const char* caption) {
  auto layer = std::make_unique<TImageID>(scene, ID);
  layer->win_mode = 0;
  layer->Settext(caption);
  layer->width = 640 * 1024;
  layer->height = 480 * 1024;
  return layer;
}
} // namespace

TScene::TScene() {
  PastEfxID = MakeEffectLayer(*this, 0, "Past Effect");
  FinalEfxID = MakeEffectLayer(*this, 1, "Final Image");
  for (int i = 0; i < 2; ++i) {
    WorkImage[i] = std::make_unique<TWImage>(640, 480);
    WorkImage[i]->ID = i;
    WorkImage[i]->SetFileName("WorkImage" + std::to_string(i));
    WorkImage[i]->Fill(KeyColor);
  }
}

TScene::~TScene() {
  // Layers forget their view nodes as they go, so they must go before the views do; emptied
  // first, the views have nothing left to search.
  ClearTreeView(Views);
  ImageIDList.clear();
  FinalEfxID.reset();
  PastEfxID.reset();
}

bool TScene::GetImageID(int32_t ID, TImageID*& out) const {
  out = ImageIDList.Find(ID);
  return out != nullptr;
}

bool TScene::GetWImage(int32_t ID, TWImage*& out) const {
  out = ImageFileList.Find(ID);
  return out != nullptr;
}

bool TScene::GetLayerFrame(int32_t ID, TLayerFrame*& out) const {
  TImageID* layer = nullptr;
  out = GetImageID(ID, layer) ? layer : nullptr;
  return out != nullptr;
}

TWImage* TScene::ScreenImage() const {
  return PastEfxID != nullptr ? PastEfxID->SrcImage : nullptr;
}

bool TScene::GetTextID(int32_t ID, TTextID*& out) const {
  return FindLastToFirst(
      TextList, ID, [](const TTextID& t) { return t.ID; }, out);
}

bool TScene::GetSelectID(int32_t ID, TSelectID*& out) const {
  return FindLastToFirst(
      SelectIDList, ID, [](const TSelectID& s) { return s.ID; }, out);
}

bool TScene::CreateImageID(int32_t ID, TImageID*& out) {
  if (GetImageID(ID, out))
    return false;
  out = ImageIDList.Insert(std::make_unique<TImageID>(*this, ID));
  return true;
}

bool TScene::CreateWImage(int32_t ID, TWImage*& out) {
  if (GetWImage(ID, out))
    return true;
  try {
    auto image = std::make_unique<TWImage>();
    image->ID = ID;
    out = ImageFileList.Insert(std::move(image));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TScene::FreeWImage(int32_t ID) {
  try {
    for (const auto& image : ImageFileList.Release(ID)) {
      PictureBudget.Change(PictureBytes(*image), 0);
      // No layer may keep drawing from a released picture, also one bound under another number.
      for (TImageID* layer : {PastEfxID.get(), FinalEfxID.get()})
        if (layer != nullptr && layer->SrcImage == image.get())
          layer->SrcImage = nullptr;
      for (TImageID* layer : Bindings.ByImage(image.get()))
        layer->Bind(layer->File_id, nullptr);
    }
    for (TImageID* layer : Bindings.ByFile(ID)) {
      if (layer == PastEfxID.get() || layer == FinalEfxID.get())
        continue;
      layer->Bind(ID, nullptr);
      layer->Setvisible(false);
      layer->Setwait(true);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TScene::ResetObjects() {
  ClearTreeView(Views);
  while (!ImageFileList.empty())
    ImageFileList.pop_back();
  PictureBudget.Clear();
  ImageIDList.clear();
  // Set directly, not through Setvisible: after the reset the effect layers have no view node
  // until their next change of visibility.
  PastEfxID->Fvisible = false;
  PastEfxID->Setwait(false);
  PastEfxID->SrcImage = WorkImage.at(PastImage_ID).get();
  PastEfxID->DstImage = nullptr;
  FinalEfxID->Fvisible = false;
  FinalEfxID->Setwait(false);
  FinalEfxID->SrcImage = WorkImage.at(WorkImage_ID).get();
  FinalEfxID->DstImage = PastEfxID.get();
  TextList.clear();
  SelectIDList.clear();
}

void TScene::SwapSurfaces() { std::swap(PastEfxID->SrcImage, FinalEfxID->SrcImage); }

void TScene::ComposeLayers() {
  bool covered = false, readsScreen = false;
  // By index: drawing never adds or removes layers, but a reference into the list must not be
  // held across a call that could.
  for (size_t i = 0; i < ImageIDList.size(); ++i) {
    TImageID& layer = *ImageIDList[i];
    if (!layer.visible() && !layer.wait())
      continue;
    layer.Advance();
    const bool intoFrame = layer.DstImage == FinalEfxID.get();
    if (Sketching && intoFrame)
      continue;
    if (intoFrame) {
      covered = covered || layer.CoversScreen();
      readsScreen = readsScreen || (layer.EFX >= 20 && layer.EFX != 99); // the afterimage
    }
    layer.Output();
  }
  for (size_t i = 0; i < WorkImage.size(); ++i)
    if (WorkImage[i].get() == FinalEfxID->SrcImage)
      Fresh[i] =
          !Sketching && (covered || Fresh[i]) && (!readsScreen || FrameFresh(PastEfxID->SrcImage));
}

void TScene::NoteTransition() {
  const bool composed = FrameFresh(FinalEfxID->SrcImage), shown = FrameFresh(PastEfxID->SrcImage);
  for (size_t i = 0; i < WorkImage.size(); ++i) {
    if (WorkImage[i].get() == FinalEfxID->SrcImage)
      Fresh[i] = !Sketching && composed; // the whirl turns it in place
    if (WorkImage[i].get() == PastEfxID->SrcImage)
      Fresh[i] = !Sketching && composed && shown;
  }
}

bool TScene::FrameFresh(const TWImage* surface) const {
  for (size_t i = 0; i < WorkImage.size(); ++i)
    if (WorkImage[i].get() == surface)
      return Fresh[i];
  return false;
}

int CompareImageFile(const TWImage& first, const TWImage& second) {
  return first.ID < second.ID ? -1 : (first.ID > second.ID ? 1 : 0);
}

int32_t TEffectPace::Frames(int32_t frames) const {
  if (Off)
    return 1;
  const int64_t speed = std::clamp<int32_t>(SpeedPercent, 1, 100);
  return static_cast<int32_t>(
      std::min<int64_t>((int64_t(frames) * 100 + speed - 1) / speed, INT32_MAX));
}
