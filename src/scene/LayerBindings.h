#pragma once
// TLayerBindings: for each picture number and each picture, the layers bound to it, so that
// freeing a picture finds its layers without walking every layer. The lists run through the
// layers themselves, so binding and unbinding cost O(1) and allocate nothing per layer.

#include <cstdint>
#include <unordered_map>
#include <vector>

class TImageID;
class TWImage;

/// A layer's place in the two lists it belongs to.
struct TBindingLinks {
  TImageID* filePrev = nullptr;
  TImageID* fileNext = nullptr;
  TImageID* imagePrev = nullptr;
  TImageID* imageNext = nullptr;
};

class TLayerBindings {
public:
  /// Records that `layer` moved from (oldFile, oldImage) to (newFile, newImage).
  void Move(TImageID& layer, int32_t oldFile, const TWImage* oldImage, int32_t newFile,
            const TWImage* newImage);
  void Add(TImageID& layer, int32_t file, const TWImage* image);
  void Remove(TImageID& layer, int32_t file, const TWImage* image);

  /// The layers whose File_id is `file`, ascending by layer ID.
  std::vector<TImageID*> ByFile(int32_t file) const;
  /// The layers drawing from `image`, in no order.
  std::vector<TImageID*> ByImage(const TWImage* image) const;

private:
  std::unordered_map<int32_t, TImageID*> byFile_; // the first layer of each list
  std::unordered_map<const TWImage*, TImageID*> byImage_;
};
