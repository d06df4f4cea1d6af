#pragma once
// TDialogPlace: where the game's dialogs and the picture viewer go — centred over the game
// screen as the player sees it, in window mode and in full screen alike.

#include <QRect>

struct TDialogPlace {
  QRect gameScreen; // the game screen's picture in global coordinates

  /// The client geometry of a window of `clientSize` centred over the game screen, kept inside
  /// the game screen's display.
  QRect Centred(QSize clientSize) const;
};
