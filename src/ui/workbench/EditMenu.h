#pragma once
// TEditMenu: the development window's Edit menu — undo, redo, find and find next of the script
// grid the bottom page shows. The menu's entries hold the keys window-wide; the grids give theirs
// up, since two actions on one key would leave Qt triggering neither.

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class TScriptGrid;
struct TMainMenu1;

class TEditMenu : public QObject {
  Q_OBJECT
public:
  TEditMenu(const TMainMenu1& menu, QObject* parent);

  /// Connects the entries to the grids; `current` names the grid they act on (null: none).
  void Attach(std::function<TScriptGrid*()> current, TScriptGrid& main, TScriptGrid& sub);
  void Detach();

private:
  /// The entries show what the current grid's own actions would do (undo "行の挿入" …).
  void ShowState();
  void EnableKeys();
  void Trigger(const char* gridAction);

  QMenu* menu_;
  QAction *undo_, *redo_, *find_, *findNext_;
  std::function<TScriptGrid*()> current_;
};
