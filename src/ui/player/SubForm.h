#pragma once
// TSubForm: the menu window of full screen, a frameless strip at the top of the screen that
// carries the game menu while the main window has none. TMainWindow connects its entries to the
// same handlers the main menu uses, exit included.

#include <QWidget>

class QAction;
class QMenu;

class TSubForm : public QWidget {
  Q_OBJECT
public:
  /// A top-level tool window owned by `owner`, at `place` (height taken from its menu bar).
  TSubForm(QWidget* owner, const QRect& place);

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
