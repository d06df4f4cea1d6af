#include "ui/GameScreen.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "ui/FrameCopy.h"
#include "ui/ScreenScale.h"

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

void TGameScreen::ShowPicture(const QImage& picture) {
  QPainter painter(&image_);
  painter.drawImage(image_.rect(), picture);
  painter.end();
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
  const QRect target = ToWidget(area);
  if (painting_)
    update(target);
  else
    repaint(target);
}

void TGameScreen::SetFit(bool on) {
  fit_ = on;
  if (on) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  } else {
    setFixedSize(kWidth, kHeight);
  }
  frame_ = FrameRect();
  update();
}

void TGameScreen::SetSmoothOff(bool off) {
  smoothOff_ = off;
  update();
}

QRect TGameScreen::FrameRect() const {
  if (!fit_)
    return {0, 0, kWidth, kHeight};
  return FullScreenScale(size(), smoothOff_).Frame;
}

QPoint TGameScreen::ToGame(QPointF p) const {
  if (frame_.isEmpty())
    return {};
  const double x = (p.x() - frame_.x()) * kWidth / frame_.width();
  const double y = (p.y() - frame_.y()) * kHeight / frame_.height();
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// Rounded outwards, so a scaled repaint never leaves a seam of stale pixels.
QRect TGameScreen::ToWidget(const QRect& a) const {
  if (!fit_)
    return a;
  const double sx = double(frame_.width()) / kWidth, sy = double(frame_.height()) / kHeight;
  const int left = frame_.x() + static_cast<int>(std::floor(a.x() * sx));
  const int top = frame_.y() + static_cast<int>(std::floor(a.y() * sy));
  const int right = frame_.x() + static_cast<int>(std::ceil((a.x() + a.width()) * sx));
  const int bottom = frame_.y() + static_cast<int>(std::ceil((a.y() + a.height()) * sy));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TGameScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  frame_ = FrameRect();
}

void TGameScreen::paintEvent(QPaintEvent* event) {
  painting_ = true;
  QPainter painter(this);
  if (!fit_) {
    painter.drawImage(event->rect(), image_, event->rect());
  } else {
    painter.setClipRegion(event->region());
    const QRegion bars = QRegion(rect()) - QRegion(frame_);
    for (const QRect& bar : bars)
      painter.fillRect(bar, Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          FullScreenScale(size(), smoothOff_).Smooth);
    painter.drawImage(frame_, image_);
  }
  painting_ = false;
}

void TGameScreen::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    leftDown_ = true;
  emit mousePressed(ToGame(event->position()));
}

void TGameScreen::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(ToGame(event->position())); }

// A release whose press was dropped as a stale click (or happened elsewhere) is no click.
void TGameScreen::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  const bool wasDown = leftDown_;
  leftDown_ = false;
  if (wasDown && rect().contains(event->position().toPoint()))
    emit clicked();
}
