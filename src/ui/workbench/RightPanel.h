#pragma once
// TRightPanel: the right panel with its page control RightPage. The pages "BasicEdit" (table
// tools), "Command" (the statement console) and "TextEdit" (text-row tools) stay marked empty
// until their tools land; "イメージ オブジェクト" holds the layer trees.

#include <QWidget>

class QTabWidget;
class TLayerTrees;

class TRightPanel : public QWidget {
  Q_OBJECT
public:
  explicit TRightPanel(QWidget* parent = nullptr);
  QTabWidget* RightPage;
  TLayerTrees* Trees;
  /// The page of that name ("BasicEdit", "Command", "TextEdit"), for the tools to fill.
  QWidget* Page(const QString& name) const;
};

/// An empty page that says so; its tools replace the notice.
QWidget* EmptyPage(const QString& objectName, const QString& what, QWidget* parent);
