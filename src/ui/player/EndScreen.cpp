/*
 * Covers part of the game screen with an opaque panel holding the closing words and two buttons.
 * The constructor does the whole setup and ends by giving the title button the focus, so keys work
 * at once. A mouse click and an activating key both end in the button's clicked signal, passed on
 * as titleRequested or exitRequested; the panel does not close itself.
 */
#include "ui/player/EndScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(caption);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setMinimumWidth(180);
  // High contrast, and a focus ring that shows on the dark screen.
  b->setStyleSheet(
      QStringLiteral("QPushButton { color: #ffffff; background: #202638; border: 2px solid #8890a8;"
                     " padding: 8px 16px; font-size: 18px; }"
                     "QPushButton:focus { border: 3px solid #ffd860; background: #303a58; }"
                     "QPushButton:hover { background: #303a58; }"));
  return b;
}
} // namespace

TEndScreen::TEndScreen(QWidget* screen, const QRect& area) : QWidget(screen) {
  setObjectName(QStringLiteral("EndScreen"));
  setAccessibleName(tr("おしまい"));
  setGeometry(area);
  auto* column = new QVBoxLayout(this);
  // The stretches share the spare height 2 : 1 : 2, so 500 spare pixels become 200 above the
  // words, 100 below them and 200 under the buttons.
  column->addStretch(2);
  auto* words = new QLabel(Words(), this);
  words->setObjectName(QStringLiteral("EndWords"));
  words->setAlignment(Qt::AlignCenter);
  words->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 26px;"));
  column->addWidget(words);
  column->addStretch(1);
  title_ = Button(this, "btnTitle", tr("タイトルへ"));
  exit_ = Button(this, "btnExit", tr("終了"));
  for (QPushButton* b : {title_, exit_}) {
    b->setAccessibleDescription(Words()); // a screen reader says why the buttons are there
    column->addWidget(b, 0, Qt::AlignHCenter);
  }
  column->addStretch(2);
  connect(title_, &QPushButton::clicked, this, &TEndScreen::titleRequested);
  connect(exit_, &QPushButton::clicked, this, &TEndScreen::exitRequested);
  setTabOrder(title_, exit_);
  // A child made after its parent became visible stays hidden until it is shown; raise() then
  // lifts it over its siblings.
  show();
  raise();
  title_->setFocus();
}

QString TEndScreen::Words() { return tr("― おしまい ―\n物語はここで終わりです。"); }

void TEndScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(8, 10, 20));
}

void TEndScreen::keyPressEvent(QKeyEvent* event) {
  // This can be null: the movement keys then go to title_, and the activating keys do nothing.
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  switch (event->key()) {
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    (focused == title_ ? exit_ : title_)->setFocus();
    return;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    if (focused)
      focused->click();
    return;
  default:
    event->accept(); // play keys do not reach the finished game
  }
}
