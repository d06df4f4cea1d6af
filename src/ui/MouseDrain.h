#pragma once
// TMouseDrain: throws away the mouse events that are waiting for one window, so that clicks made
// while the game was busy do not count.
//
// Qt delivers window-system input synchronously from inside event processing: the X events the
// connection has read become QPA events that QWindowSystemInterface hands to the QWindow one by
// one, and the QWindow passes them to its widgets. So the waiting events are drained by running
// the event processing once with a filter on the window's QWindow that eats mouse events. Timers
// are kept out of that run (X11ExcludeTimers, honoured by both Unix dispatchers), so the game's
// Timer1 and idle hook cannot fire in the middle of the click handler that asked for the drain.

#include <QObject>

class QWindow;

class TMouseDrain : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  /// Processes the events waiting now, dropping every mouse event meant for `window`.
  void Drain(QWindow* window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int depth_ = 0;
};
