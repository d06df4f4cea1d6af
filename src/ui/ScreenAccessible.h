#pragma once
// The game screen on the desktop's accessibility bus. The screen is one picture, so what it
// shows is told as objects of its own: the page (StaticText, named by its text) and each choice
// (a button named by its text whose press takes it). Every page and every set of choices is a
// new object, and the one to read takes the focus, which is what a screen reader announces.

#include <vector>

#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>

#include "shell/ScreenReading.h"

class TGameScreen;

/// Makes the screen's and the backlog's interfaces when the bus asks for them; once a program.
void InstallScreenAccessibility();

class TGameScreenAccessible : public QAccessibleWidget {
public:
  explicit TGameScreenAccessible(TGameScreen* screen);
  ~TGameScreenAccessible() override;

  /// Takes what the screen shows now; `events` say what is new, for the reader.
  void Show(const TScreenText& now, const std::vector<QRect>& choiceRects,
            const std::vector<TScreenEvent>& events);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  /// The game screen takes its window's keys (no view over it has them).
  static bool HasKeys(const QWidget* screen);

private:
  void Drop();
  void Rebuild(const TScreenText& now, const std::vector<QRect>& choiceRects);
  void Append(const TScreenText& now, const std::vector<QRect>& choiceRects);
  size_t Choices() const; // the items that are choices
  QAccessibleInterface* Item(int index) const;
  void Focus(QAccessibleInterface* item);

  std::vector<QAccessible::Id> items_; // the page (when there is one), then the choices
  int focusItem_ = -1;
};
