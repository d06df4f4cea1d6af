#pragma once
// TEndScreen: what the game screen shows when the story has run to its end — that it is over,
// and the way back to the title (the story from its start) or out of the game, by mouse or keys
// (arrows move between the two, Enter or Space takes one).

#include <QWidget>

class QPushButton;

class TEndScreen : public QWidget {
  Q_OBJECT
public:
  /// Covers `area` of `screen` and takes the keys.
  TEndScreen(QWidget* screen, const QRect& area);

  QPushButton* TitleButton() const { return title_; }
  QPushButton* ExitButton() const { return exit_; }
  /// What the screen says, for self-voicing.
  static QString Words();

signals:
  void titleRequested();
  void exitRequested();

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QPushButton* title_;
  QPushButton* exit_;
};
