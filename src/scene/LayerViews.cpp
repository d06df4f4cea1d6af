/*
 * Keeps the shown and hidden layer lists in step with the layers by editing ID-sorted node sets.
 * Every edit goes through MutableNodes, which does not count changes, so each function calls Touch
 * itself for a display to notice.
 */
#include "scene/LayerViews.h"

#include <algorithm>
#include <exception>

#include "scene/ImageID.h"

int TreeViewSortProc(const TLayerTreeView::Node& Node1, const TLayerTreeView::Node& Node2,
                     intptr_t /*Data*/) {
  // Compared without subtracting, so extreme IDs cannot overflow the difference.
  const int32_t a = Node1.ID;
  const int32_t b = Node2.ID;
  return a < b ? -1 : (a > b ? 1 : 0);
}

bool TLayerTreeView::ByLayerID::operator()(const Node& a, const Node& b) const {
  return TreeViewSortProc(a, b, 0) < 0;
}
// These two overloads let equal_range search by a bare ID; they must order exactly as
// TreeViewSortProc does.
bool TLayerTreeView::ByLayerID::operator()(const Node& a, int32_t id) const { return a.ID < id; }
bool TLayerTreeView::ByLayerID::operator()(int32_t id, const Node& b) const { return id < b.ID; }

bool AddTreeView(const TImageID& layer, TLayerTreeView& view) {
  // If building or inserting the node throws, the set and its revision stay as they were.
  try {
    // A multiset inserts after the nodes of the same ID: where a stable sort would put a node
    // appended last.
    view.MutableNodes().insert(
        {std::to_string(layer.ID()) + ": " + layer.text(), &layer, layer.ID()});
    view.Touch();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool DeleteTreeView(const TImageID& layer, TLayerTreeView& view) {
  auto& nodes = view.MutableNodes();
  const auto [first, last] = nodes.equal_range(layer.ID());
  nodes.erase(first, last);
  view.Touch();
  return true;
}

bool ChangeTreeView(const TImageID& layer, TLayerTreeView& view) {
  if (!DeleteTreeView(layer, view))
    return false;
  // Set elements are const, so new text needs a new node, which lands behind others of its ID.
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
    auto [at, last] = nodes.equal_range(layer.ID());
    bool changed = false;
    while (at != last) {
      // With two layers numbered 12, both nodes are in range; only the address tells them apart.
      if (at->Layer == &layer) {
        at = nodes.erase(at);
        changed = true;
      } else {
        ++at;
      }
    }
    if (changed)
      view->Touch();
  }
}
