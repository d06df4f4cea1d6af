#include "ui/DialogPlace.h"

#include <QScreen>
#include <QWidget>

// A window's pos() is its frame's corner, the old toolkit's Left and Top.
TDialogPlace TDialogPlace::Of(const QWidget& mainWindow, bool bFullScreen) {
  // Full screen covers the window's own screen, whose corner is (0, 0) on a single display.
  if (bFullScreen)
    return {mainWindow.screen()->geometry().topLeft(), QSize()};
  return {mainWindow.pos(), mainWindow.size()};
}
