/*
 * Runs the publisher on a worker thread while a modal progress dialog stays responsive, then
 * reports the outcome. PublishGameFolder asks for a destination, Run starts the worker and blocks
 * in exec(), and ShowOutcome turns the result into a message box. Progress reaches the widgets as
 * queued calls on the window's thread; the only signal going the other way is the atomic
 * cancelled_, read at each progress report. result_ belongs to the worker until wait() has
 * returned.
 */
#include "ui/workbench/PublishDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QThread>

#include "ui/FileDialogs.h"
#include "ui/Translation.h"

TPublishDialog::TPublishDialog(QWidget* owner, std::filesystem::path root,
                               std::filesystem::path dist)
    : QProgressDialog(owner), root_(std::move(root)), dist_(std::move(dist)) {
  setObjectName(QStringLiteral("PublishDialog"));
  setWindowTitle(tr("配布用に書き出す"));
  lblStep = new QLabel(this);
  lblStep->setObjectName(QStringLiteral("lblStep"));
  lblStep->setMinimumWidth(420);
  setLabel(lblStep);
  auto* cancel = new QPushButton(tr("中止"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  setCancelButton(cancel);
  pbPublish = new QProgressBar(this);
  pbPublish->setObjectName(QStringLiteral("pbPublish"));
  pbPublish->setAccessibleName(tr("進み具合"));
  setBar(pbPublish);
  setWindowModality(Qt::WindowModal);
  setMinimumDuration(0);
  // With these two on, QProgressDialog would hide or reset itself once its value reached the
  // maximum, though the worker may still be busy.
  setAutoClose(false);
  setAutoReset(false);
  setRange(0, 0); // until the publisher knows how many steps there are
  // The publisher stops at its next step; the dialog stays until it has.
  disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
  connect(this, &QProgressDialog::canceled, this, &TPublishDialog::Cancel);
}

// Members the worker uses must outlive it, so a thread still running is asked to stop and waited
// for here.
TPublishDialog::~TPublishDialog() {
  if (worker_) {
    cancelled_ = true;
    worker_->wait();
  }
}

const TPublishResult& TPublishDialog::Run() {
  setLabelText(tr("書き出しの準備をしています"));
  worker_.reset(QThread::create([this] {
    result_ = PublishGame(root_, dist_, [this](const TPublishProgress& p) {
      // The callback runs on the worker thread, where widgets must not be touched; p is copied
      // because the call is delivered later.
      QMetaObject::invokeMethod(
          this, [this, p] { Show(p); }, Qt::QueuedConnection);
      // False tells the publisher to stop.
      return !cancelled_.load();
    });
  }));
  // Emitted from the worker but handled in this thread's event loop, so a publisher that ends
  // before exec() begins still closes the dialog.
  connect(worker_.get(), &QThread::finished, this, [this] { done(QDialog::Accepted); });
  worker_->start();
  exec();
  // Joining the thread makes result_ complete and readable here.
  worker_->wait();
  if (result_.Published())
    pbPublish->setValue(pbPublish->maximum());
  return result_;
}

QString TPublishDialog::StepText(const TPublishProgress& p) {
  const QString name = QString::fromStdString(p.name);
  switch (p.step) {
  case TPublishStep::CopyDatabase:
    return tr("%1 をコピーしています (既読とセーブは消します)").arg(name);
  case TPublishStep::CheckRows:
    return tr("スクリプトの行とファイルをチェックしています");
  case TPublishStep::ReadFile:
    return tr("%1 を読み込んでいます").arg(name);
  case TPublishStep::PackArchive:
    return tr("%1 にファイル %2 個をまとめています").arg(name).arg(p.files);
  // An empty name stands for having no further files to copy.
  case TPublishStep::CopyFiles:
    return name.isEmpty() ? tr("ほかにコピーするファイルはありません")
                          : tr("%1 をコピーしています").arg(name);
  case TPublishStep::CheckPublished:
    return tr("書き出したフォルダをプレイヤーとしてチェックしています");
  }
  return {};
}

void TPublishDialog::reject() {
  if (Running())
    Cancel();
  else
    QProgressDialog::reject();
}

void TPublishDialog::closeEvent(QCloseEvent* event) {
  if (!Running())
    return QProgressDialog::closeEvent(event);
  // An accepted close event would hide the dialog while the worker is still running.
  event->ignore();
  Cancel();
}

void TPublishDialog::Show(const TPublishProgress& p) {
  // Reports queued before the cancel may still arrive and would overwrite the cancelling text.
  if (cancelled_)
    return;
  // The bar's own setters: the dialog's setValue would pump events inside this one.
  pbPublish->setMaximum(p.total);
  // Follows the maximum because QProgressBar drops values beyond its range: when the total grows
  // from 8 to 12, a 9 set first would be lost.
  pbPublish->setValue(p.done);
  lblStep->setText(StepText(p));
}

void TPublishDialog::Cancel() {
  cancelled_ = true;
  setLabelText(tr("中止しています…"));
}

bool TPublishDialog::Running() const { return worker_ && worker_->isRunning(); }

QString AskPublishFolder(QWidget* owner, const QString& start) {
  // An empty folder, or the name of a new one typed in.
  TFolderDialog dialog(owner, TPublishDialog::tr("配布用フォルダを選ぶ (空のフォルダ)"), start);
  dialog.setObjectName(QStringLiteral("PublishFolderDialog"));
  dialog.setLabelText(QFileDialog::Accept, TPublishDialog::tr("書き出す"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
}

namespace {
void ShowOutcome(QWidget* owner, const TPublishResult& result, const QString& dist) {
  const QString title = QGuiApplication::applicationDisplayName();
  if (result.Published()) {
    QMessageBox::information(owner, title,
                             TPublishDialog::tr("配布用フォルダを書き出しました:\n%1").arg(dist));
    return;
  }
  if (result.cancelled) {
    QMessageBox::information(owner, title, TPublishDialog::tr("書き出しを中止しました"));
    return;
  }
  QMessageBox box(QMessageBox::Warning, title, TPublishDialog::tr("書き出せませんでした"),
                  QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("PublishFailed"));
  QStringList lines;
  for (const TGameFinding& f : result.findings)
    lines << QString::fromStdString(
        FormatFinding(f, [](const std::string& m) { return TrCore(m).toStdString(); }));
  // A general error takes precedence over the count; with no error and three findings the text
  // says 3, and the details list them.
  box.setInformativeText(
      result.error.empty()
          ? TPublishDialog::tr("%1 件の問題があります (詳細を表示で一覧します)").arg(lines.size())
          : TrCore(result.error));
  if (!lines.isEmpty())
    box.setDetailedText(lines.join(QLatin1Char('\n')));
  box.exec();
}
} // namespace

void PublishGameFolder(QWidget* owner, const std::filesystem::path& root) {
  QDir start(QString::fromStdString(root.string()));
  // The dialog starts beside the game folder, not inside it.
  start.cdUp();
  const QString dist = AskPublishFolder(owner, start.absolutePath());
  if (dist.isEmpty())
    return;
  TPublishDialog dialog(owner, root, dist.toStdString());
  ShowOutcome(owner, dialog.Run(), dist);
}
