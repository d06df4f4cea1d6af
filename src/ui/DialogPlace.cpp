#include "ui/DialogPlace.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

QRect TDialogPlace::Centred(QSize clientSize) const {
  QRect place(QPoint(), clientSize);
  place.moveCenter(gameScreen.center());
  // A game screen partly off the display must not push the dialog out of reach.
  if (const QScreen* display = QGuiApplication::screenAt(gameScreen.center())) {
    const QRect area = display->availableGeometry();
    place.moveLeft(std::clamp(place.left(), area.left(),
                              std::max(area.left(), area.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - place.height())));
  }
  return place;
}
