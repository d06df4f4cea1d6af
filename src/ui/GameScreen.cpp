#include "ui/GameScreen.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/FrameCopy.h"

namespace {

QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

TGameScreen::TGameScreen(QWidget* parent)
    : QWidget(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
  image_.fill(ToQColor(KeyColor));
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TGameScreen::Present(const TWImage& surface) { ShowNow(CopyToImage(surface, image_, 0, 0)); }

void TGameScreen::Fill(TColor color) {
  image_.fill(ToQColor(color));
  ShowNow(image_.rect());
}

void TGameScreen::DrawDirect(const TWImage& glyph, int x, int y) {
  const TColor key = KeyColor;
  ShowNow(CopyToImage(glyph, image_, x, y, &key));
}

// The core often does not return to the event loop before the next picture (glyphs typed 10 ms
// apart, transition frames), so the screen is painted now rather than when events next run.
void TGameScreen::ShowNow(const QRect& area) {
  if (area.isEmpty())
    return;
  if (painting_)
    update(area);
  else
    repaint(area);
}

void TGameScreen::paintEvent(QPaintEvent* event) {
  painting_ = true;
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
  painting_ = false;
}

void TGameScreen::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    leftDown_ = true;
  emit mousePressed(event->position().toPoint());
}

void TGameScreen::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint());
}

// A release whose press was dropped as a stale click (or happened elsewhere) is no click.
void TGameScreen::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  const bool wasDown = leftDown_;
  leftDown_ = false;
  if (wasDown && rect().contains(event->position().toPoint()))
    emit clicked();
}
