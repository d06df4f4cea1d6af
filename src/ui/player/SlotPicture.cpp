/*
 * Holds a picture twice: picture_ at its own size for whoever asks for it, and shown_ stretched to
 * the fixed widget size for painting. The setters store their value and request a repaint;
 * paintEvent draws the picture first and the caption band over it.
 */
#include "ui/player/SlotPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/FrameCopy.h"

TSlotPicture::TSlotPicture(QWidget* parent, QSize size) : QWidget(parent) { setFixedSize(size); }

void TSlotPicture::SetPicture(const TWImage* picture) {
  picture_ = picture ? ToQImage(*picture) : QImage();
  shown_ = picture_.isNull()
               ? QImage()
               : picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  update();
}

void TSlotPicture::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TSlotPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!shown_.isNull())
    painter.drawImage(0, 0, shown_);
  if (caption_.isEmpty())
    return;
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  const int strip = QFontMetrics(font).height() + 2;
  const QRect band(0, height() - strip, width(), strip);
  painter.fillRect(band, QColor(0, 0, 0, 150));
  painter.setPen(Qt::white);
  // Four pixels stay free on each side, so a widget 144 wide leaves 136 for the text before it is
  // cut with an ellipsis.
  painter.drawText(band.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(font).elidedText(caption_, Qt::ElideRight, width() - 8));
}

void TSlotPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    emit doubleClicked();
}
