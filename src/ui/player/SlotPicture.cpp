#include "ui/player/SlotPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/FrameCopy.h"

TSlotPicture::TSlotPicture(QWidget* parent, QSize size) : QWidget(parent) { setFixedSize(size); }

void TSlotPicture::SetPicture(const TWImage* picture) {
  picture_ = picture ? ToQImage(*picture) : QImage();
  update();
}

// Plain sampling, as the old stretched picture drew.
void TSlotPicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull())
    return;
  QPainter painter(this);
  painter.drawImage(rect(), picture_);
}

void TSlotPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    emit doubleClicked();
}
