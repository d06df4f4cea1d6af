#pragma once
// TPhotoForm: the picture viewer — a borderless modal window that shows one picture at its
// natural size until the player clicks it.

#include <QDialog>
#include <QImage>

#include "ui/DialogPlace.h"

class QLabel;

class TPhotoForm : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  /// The viewer owned by `owner`, centred over the game screen (exactly over it in window mode).
  TPhotoForm(QWidget* owner, const QImage& picture, const TDialogPlace& place);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QLabel* PhotoImage = nullptr;
  bool pressed_ = false;
};

/// Shows `picture` in a viewer owned by `owner` and returns when it was closed.
void ShowPhoto(QWidget* owner, const QImage& picture, const TDialogPlace& place);
