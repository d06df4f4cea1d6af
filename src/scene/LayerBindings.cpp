/*
 * Indexes layers by picture number and by picture pointer, so the users of a picture are found
 * without walking all layers. Each map entry points to the head of a doubly linked list whose
 * links live inside the layers, so linking allocates no list nodes. Callers must pass the keys a
 * layer is currently linked under.
 */
#include "scene/LayerBindings.h"

#include <algorithm>

#include "scene/ImageID.h"

namespace {
// The two lists differ only in which links of a layer they follow.
struct FileList {
  // Returned by reference so the shared templates can assign the link as well as read it.
  static TImageID*& Prev(TImageID& l) { return l.Links.filePrev; }
  static TImageID*& Next(TImageID& l) { return l.Links.fileNext; }
};
struct ImageList {
  static TImageID*& Prev(TImageID& l) { return l.Links.imagePrev; }
  static TImageID*& Next(TImageID& l) { return l.Links.imageNext; }
};

// Puts the layer at the front: linking A, then B gives B, A. It must not already be in this kind
// of list, because its links are overwritten.
template <class List, class Map, class Key> void Link(Map& map, const Key& key, TImageID& layer) {
  TImageID*& head = map[key];
  List::Prev(layer) = nullptr;
  List::Next(layer) = head;
  if (head != nullptr)
    List::Prev(*head) = &layer;
  head = &layer;
}

template <class List, class Map, class Key> void Unlink(Map& map, const Key& key, TImageID& layer) {
  TImageID* prev = List::Prev(layer);
  TImageID* next = List::Next(layer);
  if (next != nullptr)
    List::Prev(*next) = prev;
  if (prev != nullptr) {
    // Only a head has no predecessor, so only then is the map consulted. Comparing with the stored
    // head leaves the map alone if the layer is not linked under this key.
    List::Next(*prev) = next;
  } else if (const auto at = map.find(key); at != map.end() && at->second == &layer) {
    if (next != nullptr)
      at->second = next;
    else
      map.erase(at); // no empty list stays behind for a freed number
  }
  List::Prev(layer) = List::Next(layer) = nullptr;
}

// Returns a copy, so a caller may rebind the layers while looping over it; the pointers are not
// owned.
template <class List, class Map, class Key>
std::vector<TImageID*> Members(const Map& map, const Key& key) {
  std::vector<TImageID*> layers;
  const auto at = map.find(key);
  for (TImageID* l = at != map.end() ? at->second : nullptr; l != nullptr; l = List::Next(*l))
    layers.push_back(l);
  return layers;
}
} // namespace

// An unchanged key keeps the layer's place in that list. A null picture has no list, whereas every
// file number, 0 included, has one.
void TLayerBindings::Move(TImageID& layer, int32_t oldFile, const TWImage* oldImage,
                          int32_t newFile, const TWImage* newImage) {
  if (oldFile != newFile) {
    Unlink<FileList>(byFile_, oldFile, layer);
    Link<FileList>(byFile_, newFile, layer);
  }
  if (oldImage != newImage) {
    if (oldImage != nullptr)
      Unlink<ImageList>(byImage_, oldImage, layer);
    if (newImage != nullptr)
      Link<ImageList>(byImage_, newImage, layer);
  }
}

void TLayerBindings::Add(TImageID& layer, int32_t file, const TWImage* image) {
  Link<FileList>(byFile_, file, layer);
  if (image != nullptr)
    Link<ImageList>(byImage_, image, layer);
}

// Keys that differ from those used for linking could leave a freed layer as a list head.
void TLayerBindings::Remove(TImageID& layer, int32_t file, const TWImage* image) {
  Unlink<FileList>(byFile_, file, layer);
  if (image != nullptr)
    Unlink<ImageList>(byImage_, image, layer);
}

std::vector<TImageID*> TLayerBindings::ByFile(int32_t file) const {
  std::vector<TImageID*> layers = Members<FileList>(byFile_, file);
  // Hidden in the order a walk of the layer list would meet them.
  std::sort(layers.begin(), layers.end(),
            [](const TImageID* a, const TImageID* b) { return a->FID < b->FID; });
  return layers;
}

// Unsorted, most recently linked first; a null picture gives an empty result.
std::vector<TImageID*> TLayerBindings::ByImage(const TWImage* image) const {
  return Members<ImageList>(byImage_, image);
}
