/*
 * Builds two script grids over the two queries of one data module, one per tab, with the tab
 * widget as their Qt parent and so their owner.
 */
#include "ui/workbench/GridPages.h"

#include "database/DataModule.h"
#include "ui/workbench/ScriptGrid.h"

TGridPages::TGridPages(TDataModule1& data, QWidget* parent) : QTabWidget(parent) {
  setObjectName("GridPages");
  main_ = new TScriptGrid(data.adoMAIN, data, "grdMAIN", tr("実行/コピー先"), this);
  sub_ = new TScriptGrid(data.adoSub, data, "grdSUB", tr("サブ/コピー元"), this);
  addTab(main_, tr("実行/コピー先"));
  addTab(sub_, tr("サブ/コピー元"));
}

void TGridPages::ShowGrid(bool sub) { setCurrentWidget(sub ? sub_ : main_); }
