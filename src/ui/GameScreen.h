#pragma once
// TGameScreen: the 640 × 480 game screen. It keeps the last picture the core presented and
// paints it on every expose; mouse input on it is reported in game-screen coordinates. In full
// screen it fills its window and shows the picture scaled to fit, aspect kept, with black bars;
// the scaled picture is kept and rescaled only where a new frame differs.

#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "graphics/WImage.h"
#include "shell/ScreenReading.h"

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
  /// Replaces the picture with `picture` (scaled to 640 × 480) and shows it at once.
  void ShowPicture(const QImage& picture);
  /// Draws `glyph` onto the picture at (x, y), leaving out the key colour, and shows it at once.
  void DrawDirect(const TWImage& glyph, int x, int y);
  /// Fit on: the widget may take any size and scales the picture into it. Off: fixed 640 × 480.
  void SetFit(bool on);
  /// The player's choice: no smooth filtering when the fit is not a whole factor.
  void SetSmoothOff(bool off);
  /// Where the picture lies in the widget: the whole 640 × 480 unless fitted.
  QRect FrameRect() const;
  /// A point of the widget in game-screen coordinates (outside the picture it lies off the edge).
  QPoint ToGame(QPointF widgetPoint) const;
  /// A rectangle of the game screen in widget coordinates.
  QRect FromGame(const QRect& gameRect) const;
  /// What the screen shows in words, for the accessibility bus; `events` say what is new.
  void SetReading(const TScreenText& now, const std::vector<QRect>& choiceRects,
                  const std::vector<TScreenEvent>& events);
  /// The click-wait mark over the picture at this game-screen square, or none.
  void SetClickMark(std::optional<QRect> place);
  std::optional<QRect> ClickMark() const { return mark_; }
  const TScreenText& Reading() const { return reading_; }
  const std::vector<QRect>& ChoiceRects() const { return choiceRects_; }

signals:
  void mousePressed(QPoint pos);
  void mouseMoved(QPoint pos);
  /// A left press and release, both on the game screen.
  void clicked();
  /// A screen reader took choice `index` (in the order offered) by its action.
  void choiceActivated(int index);
  /// A screen reader pressed the page: go on, as a click does.
  void pageActivated();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void ShowNow(const QRect& area);
  QRect Rescale(const QRect& gameArea);
  void FitChanged();
  void PaintClickMark(class QPainter& painter);

  QImage image_;
  QImage scaled_;      // image_ scaled to frame_ while fitted
  bool smooth_ = true; // scaled_ is filtered smoothly, else nearest neighbour
  bool painting_ = false;
  bool leftDown_ = false;
  bool fit_ = false;
  bool smoothOff_ = false;
  QRect frame_{0, 0, kWidth, kHeight};
  std::optional<QRect> mark_;
  TScreenText reading_;
  std::vector<QRect> choiceRects_; // game-screen pixels, in the order of reading_.choices
};
