#include "ui/player/SubForm.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace {
template <class Entry> Entry* Renamed(Entry* entry, const char* name) {
  entry->setObjectName(QString::fromLatin1(name));
  if constexpr (std::is_same_v<Entry, QMenu>)
    entry->menuAction()->setObjectName(QString::fromLatin1(name));
  return entry;
}
} // namespace

TSubForm::TSubForm(QWidget* owner, const QRect& place)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setWindowTitle(owner->windowTitle());
  auto* bar = new QMenuBar(this);
  // A window of its own: on desktops with a global menu the bar must still show here.
  bar->setNativeMenuBar(false);
  BuildGameMenus(*bar, Menu);

  // The main window's bar uses its own names; findChild from the main window must not take an
  // entry of this strip for one of them.
  MI_Game = Renamed(Menu.MI_Game, "MI_Game");
  MN_ReadSkip = Renamed(Menu.MN_ReadSkip, "MN_ReadSkip");
  mn_SkipToStart = Renamed(Menu.MN_SkipToStart, "mn_SkipToStart");
  mn_NextSkip = Renamed(Menu.MN_NextSkip, "mn_NextSkip");
  mn_BeforeSkip = Renamed(Menu.MN_BeforeSkip, "mn_BeforeSkip");
  mn_ReturnOpening = Renamed(Menu.MN_ReturnOpenning, "mn_ReturnOpening");
  MI_Screen = Renamed(Menu.MI_Screen, "MI_Screen");
  MN_FullWindow = Renamed(Menu.MN_FullWindow, "MN_FullWindow");
  MI_GameSave = Renamed(Menu.MI_GameSave, "MI_GameSave");
  MI_GameLoad = Renamed(Menu.MI_GameLoad, "MI_GameLoad");
  Exit1 = Renamed(Menu.MI_SysExit, "Exit1");
  MI_OPtion = Renamed(Menu.MI_Option, "MI_OPtion");
  MN_Graphic = Renamed(Menu.MN_Graphic, "MN_Graphic");
  Renamed(Menu.MN_QuickSave, "mn_QuickSave");
  Renamed(Menu.MN_QuickLoad, "mn_QuickLoad");
  Renamed(Menu.MI_CFGEasy, "mn_CFGEasy");
  Renamed(Menu.MN_Window, "mn_Window");
  Renamed(Menu.MI_History, "mn_History");
  Renamed(Menu.MI_GameNext, "mn_GameNext");
  Renamed(Menu.MI_About, "mn_About");
  setObjectName(QStringLiteral("SubForm"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  setGeometry(place.x(), place.y(), place.width(), bar->sizeHint().height());
}
