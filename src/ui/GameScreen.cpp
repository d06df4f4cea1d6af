#include "ui/GameScreen.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "graphics/Scale.h"
#include "ui/FrameCopy.h"
#include "ui/ScreenAccessible.h"
#include "ui/ScreenScale.h"

namespace {

QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TPixels32 View(QImage& image) {
  return {image.bits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
}

} // namespace

TGameScreen::TGameScreen(QWidget* parent)
    : QWidget(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
  InstallScreenAccessibility(); // before anything asks for the screen's interface
  image_.fill(ToQColor(KeyColor));
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setObjectName(QStringLiteral("GameScreen"));
  setAccessibleName(tr("ゲーム画面"));
}

void TGameScreen::SetReading(const TScreenText& now, const std::vector<QRect>& choiceRects,
                             const std::vector<TScreenEvent>& events) {
  reading_ = now;
  choiceRects_ = choiceRects;
  if (!QAccessible::isActive() || events.empty())
    return;
  if (auto* self =
          dynamic_cast<TGameScreenAccessible*>(QAccessible::queryAccessibleInterface(this)))
    self->Show(now, choiceRects, events);
}

QRect TGameScreen::FromGame(const QRect& g) const {
  if (!fit_)
    return g;
  const double sx = double(frame_.width()) / kWidth, sy = double(frame_.height()) / kHeight;
  return QRect(frame_.x() + int(g.x() * sx), frame_.y() + int(g.y() * sy),
               int(std::ceil(g.width() * sx)), int(std::ceil(g.height() * sy)));
}

void TGameScreen::SetClickMark(std::optional<QRect> place) {
  if (place == mark_)
    return;
  if (mark_)
    update(FromGame(*mark_));
  mark_ = place;
  if (mark_)
    update(FromGame(*mark_));
}

// A light triangle with a dark edge reads on any picture behind it.
void TGameScreen::PaintClickMark(QPainter& painter) {
  if (!mark_)
    return;
  const QRectF r = QRectF(FromGame(*mark_)).adjusted(2, 3, -2, -3);
  const QPolygonF down{r.topLeft(), r.topRight(), QPointF(r.center().x(), r.bottom())};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(20, 20, 30), 2));
  painter.setBrush(QColor(255, 244, 200));
  painter.drawPolygon(down);
}

// Only what differs from the picture shown is copied, scaled and repainted: a typed glyph costs
// its cell, an unchanged frame nothing.
void TGameScreen::Present(const TWImage& surface) { ShowNow(CopyChanged(surface, image_)); }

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
  const QRect target = fit_ ? Rescale(area) : area;
  if (painting_)
    update(target);
  else
    repaint(target);
}

// Scales the changed part of the picture into the fitted picture; returns the widget rectangle
// it covers.
QRect TGameScreen::Rescale(const QRect& area) {
  if (scaled_.isNull())
    return {};
  const TPixels32 in = View(image_), out = View(scaled_);
  const TSpanRect touched = ScaledArea(
      in, out, {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  ScalePixels(in, out, touched, smooth_);
  return QRect(touched.left, touched.top, touched.right - touched.left,
               touched.bottom - touched.top)
      .translated(frame_.topLeft());
}

void TGameScreen::FitChanged() {
  frame_ = FrameRect();
  smooth_ = FullScreenScale(size(), smoothOff_).Smooth;
  if (fit_ && !frame_.isEmpty()) {
    scaled_ = QImage(frame_.size(), QImage::Format_RGB32);
    Rescale(image_.rect());
  } else {
    scaled_ = QImage();
  }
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
  FitChanged();
  update();
}

void TGameScreen::SetSmoothOff(bool off) {
  smoothOff_ = off;
  FitChanged();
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

void TGameScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitChanged();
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
    // The picture was scaled when it changed; painting only copies it.
    const QRect part = event->rect().intersected(frame_);
    if (!part.isEmpty())
      painter.drawImage(part.topLeft(), scaled_, part.translated(-frame_.topLeft()));
  }
  PaintClickMark(painter);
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
