#include "ui/StopSignals.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

// The write end of the pipe: the one thing a signal handler may use. One instance at a time.
int signalWriteFd = -1;

void OnStopSignal(int sig) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  if (signalWriteFd >= 0)
    (void)!::write(signalWriteFd, &byte, 1);
  errno = saved;
}

void SetHandlers(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = handler == SIG_DFL ? 0 : SA_RESETHAND | SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP})
    ::sigaction(sig, &action, nullptr);
}

} // namespace

TStopSignals::TStopSignals(QObject* parent) : QObject(parent) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    return; // the signals keep their default action: the program still ends
  readFd_ = fds[0];
  signalWriteFd = fds[1];
  notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TStopSignals::Drain);
  SetHandlers(OnStopSignal);
}

TStopSignals::~TStopSignals() {
  if (readFd_ < 0)
    return;
  SetHandlers(SIG_DFL);
  ::close(signalWriteFd);
  signalWriteFd = -1;
  ::close(readFd_);
}

void TStopSignals::Drain() {
  unsigned char byte = 0;
  int last = 0;
  while (::read(readFd_, &byte, 1) == 1)
    last = byte;
  if (last)
    emit stopRequested(last);
}
