#pragma once
// The right panel's page "イメージ オブジェクト": the layers being shown (trvVisible) and the
// hidden ones (trvInVisible), each a tree of top-level nodes "ID: caption" sorted by ID. The
// trees mirror the core's layer views and redraw only when a view's revision changes.

#include <QWidget>

#include "authoring/LayerRows.h"

class QSplitter;
class QTreeWidget;
class TScene;

class TLayerTrees : public QWidget {
  Q_OBJECT
public:
  explicit TLayerTrees(QWidget* parent = nullptr);
  /// Redraws the trees whose views changed since the last call.
  void Follow(const TScene& scene);
  QSplitter* Splitter() const { return splitter_; }

  QTreeWidget* trvVisible;
  QTreeWidget* trvInVisible;

private:
  QSplitter* splitter_;
  TLayerViewWatch visibleWatch_, hiddenWatch_;
};
