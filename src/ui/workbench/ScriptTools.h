#pragma once
// TScriptTools: the script grids and the table tools put into the development window once the
// data module exists — grdMAIN and grdSUB in the bottom page's grid areas, the navigator in the
// run group, the table tools on the "BasicEdit" page and the console on the "Command" page.

#include <memory>

class TBasicEditPanel;
class TConsolePage;
class TGridNavigator;
class TMainForm;
class TQtToolHost;
class TScriptGrid;
class TWorkbench;

class TScriptTools {
public:
  TScriptTools(TWorkbench& workbench, TMainForm& form);
  ~TScriptTools();
  TScriptTools(const TScriptTools&) = delete;
  TScriptTools& operator=(const TScriptTools&) = delete;

  TScriptGrid& MainGrid() { return *main_; }
  TScriptGrid& SubGrid() { return *sub_; }
  TBasicEditPanel& BasicEdit() { return *basicEdit_; }
  TConsolePage& Console() { return *console_; }

private:
  std::unique_ptr<TQtToolHost> host_;
  TScriptGrid* main_;
  TScriptGrid* sub_;
  TGridNavigator* navigator_;
  TBasicEditPanel* basicEdit_;
  TConsolePage* console_;
};
