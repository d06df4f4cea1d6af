#pragma once
// The main window's menus: the menu bar MainMenu1 and the popup PopupMainMenu, with the entries'
// captions and order. TMainWindow connects them to the game core's handlers.

#include <QAction>
#include <QMenu>

#include <vector>

class QMenuBar;
class QWidget;

struct TMainMenu1 {
  QMenu* MI_File = nullptr;
  // The File menu of development mode: a new game, the picture-open commands, the editor, the
  // database files.
  QAction* mnNewGame = nullptr;
  QAction* ScrollGrpOpen = nullptr;
  QAction* StretchGrpOpen = nullptr;
  QAction* AlphaGrpOpen = nullptr;
  QAction* EFXGrpOpen = nullptr;
  QAction* EditFormOpen = nullptr;
  QAction* mnLoadMainMDB = nullptr;
  QAction* mnLoadSubMDB = nullptr;
  QAction* mnGameCheck = nullptr;
  QAction* mnPublish = nullptr;
  QAction* mnStoryMap = nullptr;
  // The Edit menu of development mode: the script grids' undo, redo and search, with their keys.
  QMenu* MI_Edit = nullptr;
  QAction* mnUndo = nullptr;
  QAction* mnRedo = nullptr;
  QAction* mnFind = nullptr;
  QAction* mnFindNext = nullptr;
  QMenu* MI_Game = nullptr;
  QAction* MN_ReadSkip = nullptr;
  QAction* MN_SkipToStart = nullptr;
  QAction* MN_BeforeSkip = nullptr;
  QAction* MN_NextSkip = nullptr;
  QAction* MN_ReturnOpenning = nullptr;
  QAction* MN_QuickSave = nullptr; // F6
  QAction* MN_QuickLoad = nullptr; // F7
  QAction* MI_CFGEasy = nullptr;   // the settings dialog, Ctrl+,
  QMenu* MI_Screen = nullptr;
  QAction* MN_Window = nullptr;
  QAction* MN_FullWindow = nullptr;
  QAction* MI_GameSave = nullptr;
  QAction* MI_GameLoad = nullptr;
  QMenu* MI_Option = nullptr;
  QAction* MN_Graphic = nullptr;
  QAction* MI_SysExit = nullptr;
  QAction* MI_GameNext = nullptr;
  QAction* MI_History = nullptr;
  QAction* MI_About = nullptr;
};

struct TPopupMainMenu {
  QMenu* menu = nullptr;
  QAction* pm_FullScreen = nullptr;
  QAction* pm_ReadFFW = nullptr;
  QAction* pm_SkipToStart = nullptr;
  QAction* pm_BeforeSkip = nullptr;
  QAction* pm_NextSkip = nullptr;
  QAction* pm_ReturnOpenin = nullptr;
  QAction* pm_CFGEasy = nullptr;
  QAction* N8 = nullptr;
  QAction* N9 = nullptr;
  QAction* pm_Exit = nullptr;
};

/// The gallery entry's caption with the count of unlocked pictures after it.
QString GraphicCaption(int unlocked, int rows);

/// Fills `bar`; the file menu shows only in development mode.
TMainMenu1 BuildMainMenu1(QMenuBar& bar, bool bCorvina);
/// Adds the game's entries after the File menu (which the full-screen menu window has none of:
/// its File fields stay null).
void BuildGameMenus(QMenuBar& bar, TMainMenu1& m);
/// Every game entry of a bar (menu headers as their actions), in one fixed order, so that two
/// bars' entries pair up.
std::vector<QAction*> GameEntries(const TMainMenu1& m);
/// Makes the popup menu, owned by `owner`.
TPopupMainMenu BuildPopupMainMenu(QWidget& owner);
