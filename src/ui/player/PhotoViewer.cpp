#include "ui/player/PhotoViewer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

TPhotoForm::TPhotoForm(QWidget* owner, const QImage& picture, const TDialogPlace& place)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setFixedSize(kWidth, kHeight);
  setGeometry(place.Centred(size()));
  PhotoImage = new QLabel(this);
  PhotoImage->setObjectName(QStringLiteral("PhotoImage"));
  PhotoImage->setGeometry(0, 0, kWidth, kHeight);
  PhotoImage->setAlignment(Qt::AlignLeft | Qt::AlignTop); // natural size, larger ones cut
  PhotoImage->setPixmap(QPixmap::fromImage(picture));
}

// The picture fills the window, so a click on the window is a click on the picture. Only a press
// made here counts: the release of the double click that opened the viewer must not close it.
void TPhotoForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    pressed_ = true;
}

void TPhotoForm::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_)
    return;
  pressed_ = false;
  if (rect().contains(event->position().toPoint()))
    accept();
}

void ShowPhoto(QWidget* owner, const QImage& picture, const TDialogPlace& place) {
  TPhotoForm viewer(owner, picture, place);
  viewer.exec();
}
