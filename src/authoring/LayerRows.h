#pragma once
// What the workbench's layer trees and picture list show, read from the scene: rows to display,
// and watchers that tell a display when it must refresh.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "scene/LayerViews.h"

class TScene;

/// One node of a tree: the layer's ID and its text ("12: bg01.bmp").
struct TLayerRow {
  int32_t ID = 0;
  std::string Text;
  bool operator==(const TLayerRow&) const = default;
};

/// The nodes of a view in their order.
std::vector<TLayerRow> LayerRows(const TLayerTreeView& view);

/// Says yes once for every new revision of a view, so a display redraws only when it changed.
class TLayerViewWatch {
public:
  bool Changed(const TLayerTreeView& view);
  /// The next Changed says yes (a display made anew).
  void Forget() { seen_ = std::numeric_limits<uint64_t>::max(); }

private:
  uint64_t seen_ = std::numeric_limits<uint64_t>::max();
};

/// One loaded picture of the image list: its image number and file name.
struct TImageFileRow {
  int32_t ID = 0;
  std::string FileName;
  bool operator==(const TImageFileRow&) const = default;
};

/// The pictures of the scene's image list in ascending ID (lvwImageFile's items).
std::vector<TImageFileRow> ImageFileRows(const TScene& scene);
/// The caption of a picture's item: "5: bg01.bmp".
std::string ImageFileCaption(const TImageFileRow& row);
