#pragma once
// TScreenNote: a brief line over the top-left corner of the game screen ("クイックセーブしました"),
// gone again after a moment; it never takes the mouse, so clicks still reach the game.

#include <QLabel>
#include <QTimer>

class TScreenNote : public QLabel {
  Q_OBJECT
public:
  static constexpr int kShownMs = 1800;

  explicit TScreenNote(QWidget* screen);
  /// Shows `text` for kShownMs, replacing a note still shown.
  void Show(const QString& text);

private:
  QTimer hide_;
};
