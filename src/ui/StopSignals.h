#pragma once
// TStopSignals: SIGTERM, SIGINT and SIGHUP reach the event loop as a Qt signal. The handler only
// writes a byte into a pipe; a socket notifier on the pipe's other end reports it, so the window
// closes from the event loop like its close box does. A second signal ends the program at once.

#include <QObject>

class QSocketNotifier;

class TStopSignals : public QObject {
  Q_OBJECT
public:
  explicit TStopSignals(QObject* parent = nullptr);
  ~TStopSignals() override;

signals:
  void stopRequested(int signal);

private:
  void Drain();

  int readFd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};
