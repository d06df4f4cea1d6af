/*
 * Lists what a check of the game folder finds, one tree row per finding, and lets the user run it
 * again. The constructor builds the widgets and then runs the first check, so the list is filled
 * before the dialog is shown. Each check refills both the tree and findings_ in the same order; an
 * activated row is turned back into its finding by its position alone, and the owner hears of it
 * through a signal.
 */
#include "ui/workbench/GameCheckDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

#include "ui/Translation.h"

namespace {
QString Text(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TGameCheckDialog::TGameCheckDialog(QWidget* owner, std::filesystem::path root, bool bCorvina)
    : QDialog(owner), root_(std::move(root)), bCorvina_(bCorvina) {
  setObjectName(QStringLiteral("GameCheckDialog"));
  setWindowTitle(tr("ゲームのチェック"));

  lvFindings = new QTreeWidget(this);
  lvFindings->setObjectName(QStringLiteral("lvFindings"));
  lvFindings->setAccessibleName(tr("見つかった問題"));
  lvFindings->setColumnCount(4);
  lvFindings->setHeaderLabels(
      {tr("ファイル"), tr("テーブル"), QStringLiteral("seq_no"), tr("内容")});
  lvFindings->setRootIsDecorated(false);
  lvFindings->setUniformRowHeights(true);
  lvFindings->header()->setStretchLastSection(true);

  lblSummary = new QLabel(this);
  lblSummary->setObjectName(QStringLiteral("lblSummary"));
  lblSummary->setAccessibleName(tr("結果"));
  btnRecheck = new QPushButton(tr("再チェック"), this);
  btnRecheck->setObjectName(QStringLiteral("btnRecheck"));
  btnRecheck->setAccessibleName(tr("再チェック"));
  btnClose = new QPushButton(tr("閉じる"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setAccessibleName(tr("閉じる"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblSummary, 1);
  buttons->addWidget(btnRecheck);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvFindings);
  layout->addLayout(buttons);
  resize(760, 360);

  connect(btnRecheck, &QPushButton::clicked, this, &TGameCheckDialog::Recheck);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // Both columns of a row lead to the same finding, so the column is ignored. Sorting the tree
  // would break the match between row position and findings_.
  connect(lvFindings, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
    ActivateItem(lvFindings->indexOfTopLevelItem(item));
  });
  Recheck();
}

// Both lists are emptied before the check runs, so when it throws, the old findings are gone and
// the summary line carries the reason instead.
void TGameCheckDialog::Recheck() {
  lvFindings->clear();
  findings_.clear();
  try {
    findings_ = CheckGame(root_, {bCorvina_});
  } catch (const std::exception& e) {
    lblSummary->setText(tr("チェックできません: %1").arg(TrCore(e.what())));
    return;
  }
  for (const TGameFinding& f : findings_) {
    auto* item = new QTreeWidgetItem({Text(f.file), Text(f.table),
                                      f.seq_no ? QString::number(*f.seq_no) : QStringLiteral("-"),
                                      TrCore(f.message)});
    // The last column takes only the width that is left, so a long message may be cut off; the
    // tooltip gives it whole.
    item->setToolTip(3, item->text(3));
    lvFindings->addTopLevelItem(item);
  }
  for (int c = 0; c < 3; ++c)
    lvFindings->resizeColumnToContents(c);
  lblSummary->setText(findings_.empty()
                          ? tr("問題は見つかりませんでした")
                          : tr("%n 件の問題が見つかりました", nullptr, int(findings_.size())));
}

void TGameCheckDialog::ActivateItem(int index) {
  if (index < 0 || index >= static_cast<int>(findings_.size()))
    return;
  const TGameFinding& f = findings_[static_cast<size_t>(index)];
  // A finding without a seq_no shows "-" in the list and is sent as -1, meaning the table as a
  // whole; one with seq_no 12 sends 12.
  emit findingActivated(Text(f.file), Text(f.table), f.seq_no ? *f.seq_no : -1);
}
