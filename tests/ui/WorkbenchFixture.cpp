/*
 * Brings the core and its Qt window up and down for a test, and keeps the event loop turning while
 * the test waits.
 */
#include "WorkbenchFixture.h"

#include <QElapsedTimer>
#include <QTest>

TDevWindow::TDevWindow(TGameFolder& folder) {
  window_ = std::make_unique<TMainWindow>(true);
  form_ = std::make_unique<TMainForm>(
      *window_, nullptr, nullptr,
      TMainForm::Options{folder.Path().string() + "/", true, window_->LeftPanelWidth()});
  form_->FormCreate();
  data_ = std::make_unique<TDataModule1>(folder.DatabasePath());
  form_->SetDataModule(data_.get());
  window_->Attach(form_.get());
  window_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

// Left to the members' own order, data_ would go before form_, which was given its pointer;
// window_, which form_ was built on, goes last.
TDevWindow::~TDevWindow() {
  window_->close();
  window_->Attach(nullptr);
  form_.reset();
  data_.reset();
  window_.reset();
}

int64_t TDevWindow::CurrentRow() {
  const TQuery& q = data_->adoMAIN;
  return q.Eof() ? -1 : q.AsInteger("seq_no");
}

TMessageCatcher::TMessageCatcher() {
  poll_.setInterval(10);
  // A modal box holds its caller in a nested event loop where this timer still fires, so the box
  // is answered from inside that call.
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts.push_back(box->text().toStdString());
      icons.push_back(box->icon());
      box->accept();
    }
  });
  poll_.start();
}

void LetRunningTimersFire(int intervalMs) {
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  int fired = 0;
  QObject::connect(&probe, &QTimer::timeout, [&fired] { ++fired; });
  probe.start(intervalMs);
  EXPECT_TRUE(WaitFor([&fired] { return fired >= 2; }, 60000));
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    // Checked only after done() fails, so a condition met during the last wait counts even past
    // ms.
    if (clock.elapsed() > ms)
      return false;
    QTest::qWait(5);
  }
  return true;
}
