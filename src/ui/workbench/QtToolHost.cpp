/*
 * Carries out the tools' requests with message boxes, a local event loop and callbacks set by the
 * window; a request whose callback is unset does nothing, except that Confirm then shows its own
 * question box.
 */
#include "ui/workbench/QtToolHost.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "app/Host.h"
#include "ui/ErrorReport.h"
#include "ui/Translation.h"

void TQtToolHost::Message(const std::string& text) { host_.Message(text); }

void TQtToolHost::Inform(const std::string& text) { ShowInformationBox(parent_, text); }

bool TQtToolHost::Confirm(const std::string& question) {
  if (confirm)
    return confirm(question);
  return QMessageBox::question(parent_, MessageBoxTitle(), TrCore(question)) == QMessageBox::Yes;
}

void TQtToolHost::Wait(uint32_t ms) {
  // The window goes on painting and answering while the tool waits.
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
  // Clicks and keys are held back until the wait ends, so no command can start inside it.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TQtToolHost::ReloadTable(const std::string& name) {
  if (reload)
    reload(name);
}

void TQtToolHost::ShowGridTab(bool sub) {
  if (showTab)
    showTab(sub);
}

void TQtToolHost::StopRun() {
  if (stopRun)
    stopRun();
}
