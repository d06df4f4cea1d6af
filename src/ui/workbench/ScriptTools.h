#pragma once
// TScriptTools: the script grids and the table tools put into the development window once the
// data module exists — grdMAIN and grdSUB in the bottom page's grid areas, the navigator in the
// run group, the table tools and the text correction on the "BasicEdit" page, the console on the
// "Command" page and the text-row tools on the "TextEdit" page.

#include <memory>

#include "authoring/PictureOpen.h"

class TBasicEditPanel;
class TConsolePage;
class TEditForm;
class QStackedWidget;
class TGameScreen;
class TGridNavigator;
class TMainForm;
class TQtToolHost;
class TScriptGrid;
class TTextCorrection;
class TTextEditPage;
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
  TTextEditPage& TextEdit() { return *textEdit_; }
  TTextCorrection& Correction() { return *correction_; }

  /// A placement editor over the game screen for an opened picture; earlier ones stay open.
  TEditForm* OpenEditor(const TOpenedPicture& opened);
  /// The File menu's empty editor: blank caption, scrolling kind, empty ID box.
  TEditForm* EditFormOpen();
  /// btnTextWinClick: a blank key-coloured picture the size of the text window to be placed.
  TEditForm* btnTextWinClick();
  /// Shows the memo's first line in the text editor's font, size and colour in a text frame.
  void PreviewText(TEditForm& editor) const;

private:
  TMainForm& form_;
  TGameScreen& screen_;
  QStackedWidget& editorBars_;
  std::unique_ptr<TQtToolHost> host_;
  TScriptGrid* main_;
  TScriptGrid* sub_;
  TGridNavigator* navigator_;
  TBasicEditPanel* basicEdit_;
  TConsolePage* console_;
  TTextCorrection* correction_;
  TTextEditPage* textEdit_;
};
