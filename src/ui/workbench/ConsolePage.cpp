/*
 * Sends the memo's text as SQL to the data module's database through a TConsole. Both buttons go
 * through RunMemo, which closes the sub query first and reports a failure. On success one button
 * shows a message, while the other passes the result to the sub grid and switches the tab.
 */
#include "ui/workbench/ConsolePage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "authoring/ToolHost.h"
#include "database/DataModule.h"
#include "ui/workbench/ScriptGrid.h"

TConsolePage::TConsolePage(TDataModule1& data, TToolHost& host, TScriptGrid& subGrid,
                           QWidget* parent)
    : QWidget(parent), data_(data), host_(host), sub_(subGrid), console_(data.Database()) {
  setObjectName("CommandPage");
  auto* group = new QGroupBox(tr("サブ/コピー元 スクリプト制御命令"), this);
  group->setObjectName("grbScriptCommand");
  memo_ = new QPlainTextEdit(group);
  memo_->setObjectName("CMDMemo");
  memo_->setAccessibleName(group->title());
  auto* run = new QPushButton(tr("実 行"), group);
  run->setObjectName("btnScriptEdit");
  run->setAccessibleName(run->text());
  run->setToolTip(tr("メモの命令を実行する（結果は表示しない）"));
  memo_->setToolTip(tr("サブ/コピー元のデータベースに送る SQL 命令"));
  auto* show = new QPushButton(tr("表 示"), group);
  show->setObjectName("btnShow");
  show->setAccessibleName(show->text());
  show->setToolTip(tr("メモの命令の結果をサブグリッドに表示する"));
  connect(run, &QPushButton::clicked, this, &TConsolePage::btnScriptEditClick);
  connect(show, &QPushButton::clicked, this, &TConsolePage::btnShowClick);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(run);
  buttons->addWidget(show);
  auto* inner = new QVBoxLayout(group);
  inner->addWidget(memo_, 1);
  inner->addLayout(buttons);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  outer->addWidget(group);
}

// The sub query is closed and the grid refreshed before the statement runs, so the old rows are
// gone even if it fails. The error text then appears in a message, and false tells the caller to
// stop.
bool TConsolePage::RunMemo() {
  data_.adoSub.Close();
  sub_.Refresh();
  try {
    console_.Run(memo_->toPlainText().toStdString());
    return true;
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return false;
  }
}

void TConsolePage::btnScriptEditClick() {
  if (RunMemo())
    host_.Inform(tr("Success!").toStdString());
}

void TConsolePage::btnShowClick() {
  if (!RunMemo())
    return;
  // Must follow a successful RunMemo, since the result read here belongs to the statement just
  // run.
  sub_.ShowResult(console_.Result());
  host_.ShowGridTab(true);
}
