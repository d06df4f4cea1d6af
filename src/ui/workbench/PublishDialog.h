#pragma once
// TPublishDialog: the File menu's publishing of the game folder for players. The publisher runs
// beside the window in a thread of its own, its steps shown on a progress bar; the writer may
// cancel it, and is told at the end what came of it.

#include <QProgressDialog>
#include <QString>

#include <atomic>
#include <filesystem>
#include <memory>

#include "authoring/Publish.h"

class QLabel;
class QProgressBar;
class QThread;

class TPublishDialog : public QProgressDialog {
  Q_OBJECT
public:
  TPublishDialog(QWidget* owner, std::filesystem::path root, std::filesystem::path dist);
  ~TPublishDialog() override;

  /// Publishes while the dialog is shown modally; returns once the publisher has ended.
  const TPublishResult& Run();
  /// A step as the dialog shows it, in the interface's language.
  static QString StepText(const TPublishProgress& p);

protected:
  // Esc and the close box cancel, and the dialog waits for the publisher to stop.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

private:
  void Show(const TPublishProgress& p);
  void Cancel();
  bool Running() const;

  std::filesystem::path root_, dist_;
  TPublishResult result_;
  std::atomic<bool> cancelled_{false};
  std::unique_ptr<QThread> worker_;
  QLabel* lblStep = nullptr;
  QProgressBar* pbPublish = nullptr;
};

/// Asks for the destination, an empty folder or a new one; empty when the writer cancels.
QString AskPublishFolder(QWidget* owner, const QString& start);

/// The File menu's command: asks for the destination, publishes the game folder root there and
/// says how it went.
void PublishGameFolder(QWidget* owner, const std::filesystem::path& root);
