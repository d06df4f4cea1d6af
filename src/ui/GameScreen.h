#pragma once
// TGameScreen: the 640 × 480 game screen. It keeps the last picture the core presented and
// paints it on every expose; mouse input on it is reported in its own coordinates.

#include <QImage>
#include <QWidget>

#include "graphics/WImage.h"

class TGameScreen : public QWidget {
  Q_OBJECT
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  explicit TGameScreen(QWidget* parent = nullptr);

  /// Replaces the picture with `surface` and shows it at once.
  void Present(const TWImage& surface);
  /// Fills the picture with a colour and shows it at once.
  void Fill(TColor color);
  /// Draws `glyph` onto the picture at (x, y), leaving out the key colour, and shows it at once.
  void DrawDirect(const TWImage& glyph, int x, int y);

signals:
  void mousePressed(QPoint pos);
  void mouseMoved(QPoint pos);
  /// A left press and release, both on the game screen.
  void clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void ShowNow(const QRect& area);

  QImage image_;
  bool painting_ = false;
  bool leftDown_ = false;
};
