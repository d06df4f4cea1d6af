#include "ui/DialogPlace.h"

#include <QWidget>

// A window's pos() is its frame's corner, the old toolkit's Left and Top.
TDialogPlace TDialogPlace::Of(const QWidget& mainWindow, bool bFullScreen) {
  if (bFullScreen)
    return {QPoint(0, 0), QSize()};
  return {mainWindow.pos(), mainWindow.size()};
}
