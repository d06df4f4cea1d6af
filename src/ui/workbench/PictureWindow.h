#pragma once
// TPictureWindow: a picture opened by one of the four picture-open commands, shown over the game
// screen with its picture at game-screen (0, 100) under the caption the command gave it. It
// stands where the placement editor opens; each command opens a new one and earlier ones stay.

#include <QWidget>

#include "authoring/PictureOpen.h"

class QLabel;

class TPictureWindow : public QWidget {
  Q_OBJECT
public:
  /// `gameOrigin` is the game screen's top-left corner on the desktop.
  TPictureWindow(QWidget* owner, const TOpenedPicture& opened, QPoint gameOrigin);
  int window_mode() const { return window_mode_; }
  QLabel* Picture() const { return picture_; }

private:
  int window_mode_;
  QLabel* picture_;
};
