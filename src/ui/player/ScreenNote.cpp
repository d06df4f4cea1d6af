/*
 * A styled label that hides itself through a single-shot timer, restarted by each Show.
 */
#include "ui/player/ScreenNote.h"

TScreenNote::TScreenNote(QWidget* screen) : QLabel(screen) {
  setObjectName(QStringLiteral("ScreenNote"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setStyleSheet(
      QStringLiteral("QLabel { background: rgba(0, 0, 0, 170); color: white; padding: 4px 10px; "
                     "border-radius: 4px; }"));
  hide();
  hide_.setSingleShot(true);
  connect(&hide_, &QTimer::timeout, this, &QLabel::hide);
}

void TScreenNote::Show(const QString& text) {
  setText(text);
  setAccessibleName(text);
  // The label is in no layout, so it must be sized to each new text itself.
  adjustSize();
  move(8, 8);
  show();
  raise();
  hide_.start(kShownMs);
}
