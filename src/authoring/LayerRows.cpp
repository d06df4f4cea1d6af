/*
 * Copies layer nodes and loaded pictures out of the scene into plain rows that a display can keep
 * and compare. TLayerViewWatch tells it when a view's rows must be fetched again.
 */
#include "authoring/LayerRows.h"

#include "scene/ImageID.h"
#include "scene/Scene.h"

std::vector<TLayerRow> LayerRows(const TLayerTreeView& view) {
  std::vector<TLayerRow> rows;
  rows.reserve(view.Nodes().size());
  for (const TLayerTreeView::Node& node : view.Nodes())
    rows.push_back({node.Layer->ID(), node.Text});
  return rows;
}

bool TLayerViewWatch::Changed(const TLayerTreeView& view) {
  if (view.Revision() == seen_)
    return false;
  // Storing the revision uses up the yes, so two displays sharing one watch would miss updates.
  seen_ = view.Revision();
  return true;
}

std::vector<TImageFileRow> ImageFileRows(const TScene& scene) {
  std::vector<TImageFileRow> rows;
  rows.reserve(scene.ImageFileList.size());
  for (const auto& image : scene.ImageFileList)
    rows.push_back({image->ID, image->FileName()});
  return rows;
}

std::string ImageFileCaption(const TImageFileRow& row) {
  return std::to_string(row.ID) + ": " + row.FileName;
}
