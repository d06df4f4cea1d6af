#pragma once
// TGridPages: the bottom page's two grid tabs, "実行/コピー先" with grdMAIN over the main query and
// "サブ/コピー元" with grdSUB over the sub query.

#include <QTabWidget>

class TDataModule1;
class TScriptGrid;

class TGridPages : public QTabWidget {
  Q_OBJECT
public:
  explicit TGridPages(TDataModule1& data, QWidget* parent = nullptr);

  TScriptGrid& Main() { return *main_; }
  TScriptGrid& Sub() { return *sub_; }
  /// Brings the main grid's tab or the sub grid's to the front.
  void ShowGrid(bool sub);

private:
  TScriptGrid* main_;
  TScriptGrid* sub_;
};
