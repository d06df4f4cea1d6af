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

// The same rule on a list kept in ascending key order: the first entry with the key, found by
// binary search.
template <typename List, typename Key, typename T>
bool FindSorted(const List& list, int32_t ID, Key key, T*& out) {
  const auto at = std::lower_bound(list.begin(), list.end(), ID,
                                   [&](const auto& entry, int32_t id) { return key(*entry) < id; });
  out = at != list.end() && key(**at) == ID ? at->get() : nullptr;
  return out != nullptr;
}

// Inserts after every entry whose key is not above the new one's: the order a stable sort of the
// list with the entry appended would give, without sorting.
template <typename List, typename Key>
typename List::value_type& InsertSorted(List& list, typename List::value_type entry, Key key) {
  const int32_t k = key(*entry);
  const auto at = std::upper_bound(list.begin(), list.end(), k,
                                   [&](int32_t id, const auto& e) { return id < key(*e); });
  return *list.insert(at, std::move(entry));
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
  return FindSorted(
      ImageIDList, ID, [](const TImageID& l) { return l.FID; }, out);
}

bool TScene::GetWImage(int32_t ID, TWImage*& out) const {
  return FindSorted(
      ImageFileList, ID, [](const TWImage& w) { return w.ID; }, out);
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
  out = InsertSorted(ImageIDList, std::make_unique<TImageID>(*this, ID), [](const TImageID& l) {
          return l.FID;
        }).get();
  return true;
}

bool TScene::CreateWImage(int32_t ID, TWImage*& out) {
  if (GetWImage(ID, out))
    return true;
  try {
    auto image = std::make_unique<TWImage>();
    image->ID = ID;
    out =
        InsertSorted(ImageFileList, std::move(image), [](const TWImage& w) { return w.ID; }).get();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TScene::FreeWImage(int32_t ID) {
  try {
    std::vector<const TWImage*> freed;
    for (size_t i = ImageFileList.size(); i-- > 0;) {
      if (ImageFileList[i]->ID != ID)
        continue;
      freed.push_back(ImageFileList[i].get());
      ImageFileList.erase(ImageFileList.begin() + static_cast<ptrdiff_t>(i));
    }
    // No layer may keep drawing from a released picture, also one bound under another number.
    const auto released = [&](const TWImage* image) {
      return std::find(freed.begin(), freed.end(), image) != freed.end();
    };
    for (TImageID* layer : {PastEfxID.get(), FinalEfxID.get()})
      if (layer != nullptr && released(layer->SrcImage))
        layer->SrcImage = nullptr;
    for (auto& layer : ImageIDList) {
      if (released(layer->SrcImage))
        layer->SrcImage = nullptr;
      if (layer->File_id != ID)
        continue;
      layer->SrcImage = nullptr;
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
  // By index: drawing never adds or removes layers, but a reference into the list must not be
  // held across a call that could.
  for (size_t i = 0; i < ImageIDList.size(); ++i) {
    TImageID& layer = *ImageIDList[i];
    if (layer.visible() || layer.wait())
      layer.Draw();
  }
}

int CompareImageFile(const TWImage& first, const TWImage& second) {
  return first.ID < second.ID ? -1 : (first.ID > second.ID ? 1 : 0);
}
