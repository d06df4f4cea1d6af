#include "scene/LayerViews.h"

#include <algorithm>
#include <exception>

#include "scene/ImageID.h"

int TreeViewSortProc(const TLayerTreeView::Node& Node1, const TLayerTreeView::Node& Node2,
                     intptr_t /*Data*/) {
  // Compared without subtracting, so extreme IDs cannot overflow the difference.
  const int32_t a = Node1.Layer->ID();
  const int32_t b = Node2.Layer->ID();
  return a < b ? -1 : (a > b ? 1 : 0);
}

bool AddTreeView(const TImageID& layer, TLayerTreeView& view) {
  try {
    auto& nodes = view.MutableNodes();
    nodes.push_back({std::to_string(layer.ID()) + ": " + layer.text(), &layer});
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const auto& a, const auto& b) { return TreeViewSortProc(a, b, 0) < 0; });
    view.Touch();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool DeleteTreeView(const TImageID& layer, TLayerTreeView& view) {
  auto& nodes = view.MutableNodes();
  for (size_t i = nodes.size(); i-- > 0;)
    if (nodes[i].Layer->ID() == layer.ID())
      nodes.erase(nodes.begin() + static_cast<ptrdiff_t>(i));
  view.Touch();
  return true;
}

bool ChangeTreeView(const TImageID& layer, TLayerTreeView& view) {
  if (!DeleteTreeView(layer, view))
    return false;
  return AddTreeView(layer, view);
}

void ClearTreeView(TLayerViews& views) {
  views.trvVisible.MutableNodes().clear();
  views.trvVisible.Touch();
  views.trvInVisible.MutableNodes().clear();
  views.trvInVisible.Touch();
}

void ForgetLayer(const TImageID& layer, TLayerViews& views) {
  for (TLayerTreeView* view : {&views.trvVisible, &views.trvInVisible}) {
    auto& nodes = view->MutableNodes();
    const auto gone = std::remove_if(nodes.begin(), nodes.end(),
                                     [&](const auto& node) { return node.Layer == &layer; });
    if (gone == nodes.end())
      continue;
    nodes.erase(gone, nodes.end());
    view->Touch();
  }
}
