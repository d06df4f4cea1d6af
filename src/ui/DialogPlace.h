#pragma once
// TDialogPlace: where the game's dialogs and the picture viewer go — over the game screen at the
// screen's corner in full screen, else over the main window.

#include <QPoint>
#include <QSize>

class QWidget;

struct TDialogPlace {
  QPoint origin;    // top-left corner of the window frame
  QSize clientSize; // the main window's client size; empty in full screen

  static TDialogPlace Of(const QWidget& mainWindow, bool bFullScreen);
  bool FullScreen() const { return clientSize.isEmpty(); }
};
