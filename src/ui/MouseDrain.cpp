#include "ui/MouseDrain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWindow>

void TMouseDrain::Drain(QWindow* window) {
  if (!window)
    return;
  // A handler run by the drain may ask for another; the filter stays until the outermost ends.
  if (depth_++ == 0)
    window->installEventFilter(this);
  QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                  QEventLoop::X11ExcludeTimers);
  if (--depth_ == 0)
    window->removeEventFilter(this);
}

bool TMouseDrain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::Wheel:
    return true;
  default:
    return QObject::eventFilter(watched, event);
  }
}
