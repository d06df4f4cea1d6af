#pragma once
// TSubForm: the menu window of full screen, a frameless strip at the top of the screen that
// carries the game menu while the main window has none. Its bar is made by the same function as
// the main window's, so it lists the same entries in the same order; TMainWindow sends each of
// them to the main bar's entry.

#include <QWidget>

#include "ui/Menus.h"

class TSubForm : public QWidget {
  Q_OBJECT
public:
  /// A top-level tool window owned by `owner`, at `place` (height taken from its menu bar).
  TSubForm(QWidget* owner, const QRect& place);

  /// The bar's entries, field for field those of the main window's bar (no File menu).
  TMainMenu1 Menu;
  // The menu window's own names for its entries.
  QMenu* MI_Game = nullptr;
  QAction* MN_ReadSkip = nullptr;
  QAction* mn_SkipToStart = nullptr;
  QAction* mn_NextSkip = nullptr;
  QAction* mn_BeforeSkip = nullptr;
  QAction* mn_ReturnOpening = nullptr;
  QMenu* MI_Screen = nullptr;
  QAction* MN_FullWindow = nullptr;
  QAction* MI_GameSave = nullptr;
  QAction* MI_GameLoad = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* MI_OPtion = nullptr;
  QAction* MN_Graphic = nullptr;
};
