#pragma once
// TGameCheckDialog: the development window's list of what in the game folder will fail at run
// time (the game check), one line per finding. Activating a line asks for its row in the grid.

#include <QDialog>
#include <QString>

#include <filesystem>
#include <vector>

#include "authoring/GameCheck.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class TGameCheckDialog : public QDialog {
  Q_OBJECT
public:
  TGameCheckDialog(QWidget* owner, std::filesystem::path root, bool bCorvina);

  /// Runs the check again and lists its findings.
  void Recheck();
  const std::vector<TGameFinding>& Findings() const { return findings_; }

signals:
  /// A finding was chosen: show the row seq_no of table (seq_no < 0: the table as a whole).
  void findingActivated(const QString& file, const QString& table, qint64 seq_no);

private:
  std::filesystem::path root_;
  bool bCorvina_;
  std::vector<TGameFinding> findings_;
  QTreeWidget* lvFindings = nullptr;
  QLabel* lblSummary = nullptr;
  QPushButton* btnRecheck = nullptr;
  QPushButton* btnClose = nullptr;
  void ActivateItem(int index);
};
