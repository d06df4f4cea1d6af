#pragma once
// The two layer views of the authoring panel (shown and hidden layers), kept as a small model in
// the core; the Qt tree views only display it.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class TImageID;

/// One view: top-level nodes sorted by layer ID, each naming its layer ("12: bg01.bmp"). Nodes of
/// one ID keep the order they were added in. A tree of nodes, so adding and removing a layer's
/// node costs O(log N) in a view of N nodes.
class TLayerTreeView {
public:
  struct Node {
    std::string Text;
    const TImageID* Layer = nullptr;
    int32_t ID = 0; // the layer's, kept here so a search does not visit every layer on its way
  };
  struct ByLayerID {
    using is_transparent = void;
    bool operator()(const Node& a, const Node& b) const;
    bool operator()(const Node& a, int32_t id) const;
    bool operator()(int32_t id, const Node& b) const;
  };
  using TNodes = std::multiset<Node, ByLayerID>;

  const TNodes& Nodes() const { return nodes_; }
  TNodes& MutableNodes() { return nodes_; }
  /// Bumped on every change, so a display can tell when to refresh.
  uint64_t Revision() const { return revision_; }
  void Touch() { ++revision_; }

private:
  TNodes nodes_;
  uint64_t revision_ = 0;
};

/// The pair of views every layer mirrors itself into.
struct TLayerViews {
  TLayerTreeView trvVisible;
  TLayerTreeView trvInVisible;
};

/// Node order: negative, zero or positive as the first node's layer ID is below, equal to or
/// above the second's; Data is ignored.
int TreeViewSortProc(const TLayerTreeView::Node& Node1, const TLayerTreeView::Node& Node2,
                     intptr_t Data);

bool AddTreeView(const TImageID& layer, TLayerTreeView& view);
bool DeleteTreeView(const TImageID& layer, TLayerTreeView& view);
bool ChangeTreeView(const TImageID& layer, TLayerTreeView& view);
/// Empties both views at a reset, so no node refers to a layer about to be freed.
void ClearTreeView(TLayerViews& views);
/// Removes the nodes attached to exactly this layer from both views (a layer being freed); nodes
/// of other layers with the same ID stay.
void ForgetLayer(const TImageID& layer, TLayerViews& views);
