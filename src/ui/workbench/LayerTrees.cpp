/*
 * Mirrors the scene's two layer views in two captioned trees, stacked in a vertical splitter.
 * Follow is meant to be called repeatedly: a watch per view tells whether it changed, and just
 * then are its rows fetched and its tree rebuilt.
 */
#include "ui/workbench/LayerTrees.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "scene/Scene.h"

namespace {

// Returns the tree, not the group box around it; the constructor reaches the box through
// parentWidget(), so the tree must stay the box's direct child.
QTreeWidget* Tree(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
  auto* group = new QGroupBox(caption, parent);
  group->setAccessibleName(caption);
  auto* tree = new QTreeWidget(group);
  tree->setObjectName(QString::fromLatin1(name));
  tree->setAccessibleName(caption);
  tree->setToolTip(tip);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(2, 2, 2, 2);
  column->addWidget(tree);
  return tree;
}

// Rebuilds the whole tree with painting off, so the emptied state doesn't flicker. Selection and
// scroll position don't survive the clear.
void Show(QTreeWidget& tree, const std::vector<TLayerRow>& rows) {
  tree.setUpdatesEnabled(false);
  tree.clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const TLayerRow& row : rows) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(row.Text)});
    // The bare ID travels with the node, apart from its display text.
    item->setData(0, Qt::UserRole, row.ID);
    items.append(item);
  }
  tree.addTopLevelItems(items);
  tree.setUpdatesEnabled(true);
}

} // namespace

TLayerTrees::TLayerTrees(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ImageObjectPage"));
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setObjectName(QStringLiteral("ImageObjectSplitter"));
  trvVisible = Tree(splitter_, "trvVisible", tr("表示中オブジェクト"),
                    tr("いま表示されているレイヤー（ID: 画像名）"));
  trvInVisible = Tree(splitter_, "trvInVisible", tr("非表示オブジェクト"),
                      tr("作られたが表示されていないレイヤー（ID: 画像名）"));
  splitter_->addWidget(trvVisible->parentWidget());
  splitter_->addWidget(trvInVisible->parentWidget());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(splitter_);
}

// The two checks are independent: a change in one view leaves the other tree and its selection
// alone.
void TLayerTrees::Follow(const TScene& scene) {
  if (visibleWatch_.Changed(scene.Views.trvVisible))
    Show(*trvVisible, LayerRows(scene.Views.trvVisible));
  if (hiddenWatch_.Changed(scene.Views.trvInVisible))
    Show(*trvInVisible, LayerRows(scene.Views.trvInVisible));
}
