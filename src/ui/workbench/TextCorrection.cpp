/*
 * Keeps a memo and the text_exec field of the main query's current row in step, in both
 * directions. A timer brings the row into the memo through ShowCurrentRow, and typing goes back
 * into the row's pending edit through MemoEdited. showing_ marks text set by the program so that
 * it is not taken for typing. shownRowId_ is the row last shown; setting it to -1 makes the next
 * ShowCurrentRow read the row afresh.
 */
#include "ui/workbench/TextCorrection.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "database/DataModule.h"
#include "ui/FileDialogs.h"
#include "ui/workbench/PictureOpenDialog.h"
#include "ui/workbench/ScriptGrid.h"

namespace {
// Milliseconds between two looks at the current row; a move in the grid reaches the memo at the
// next tick.
constexpr int kFollowMs = 150;
} // namespace

TTextCorrection::TTextCorrection(TDataModule1& data, TToolHost& host, TScriptGrid& mainGrid,
                                 std::string gameFolder, QWidget* parent)
    : QGroupBox(tr("テキスト/ファイル名 修正欄"), parent), data_(data), writers_(data, host),
      main_(mainGrid), gameFolder_(std::move(gameFolder)) {
  setObjectName("grbTextCorrection");
  DBMemo1 = new QPlainTextEdit(this);
  DBMemo1->setObjectName("DBMemo1");
  DBMemo1->setAccessibleName(title());
  DBMemo1->setToolTip(tr("実行/コピー先の現在の行の text_exec"));
  auto button = [this](const char* name, const QString& text, void (TTextCorrection::*click)(),
                       const QString& tip) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAccessibleName(text);
    b->setToolTip(tip);
    connect(b, &QPushButton::clicked, this, click);
    return b;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("btnImageName_Get", tr("画像名"),
                            &TTextCorrection::btnImageName_GetClick,
                            tr("画像ファイルを選んで名前を行に入れる")));
  buttons->addWidget(button("btnSoundName_Get", tr("サウンド名"),
                            &TTextCorrection::btnSoundName_GetClick,
                            tr("サウンドファイルを選んで名前を行に入れる")));
  buttons->addWidget(
      button("btnCancel", tr("ｷｬﾝｾﾙ"), &TTextCorrection::btnCancelClick, tr("行の修正を取り消す")));
  buttons->addWidget(button("btnTextPost", tr("確定"), &TTextCorrection::btnTextPostClick,
                            tr("修正した文章を text_exec と text_view に書き込む")));
  auto* column = new QVBoxLayout(this);
  column->addWidget(DBMemo1, 1);
  column->addLayout(buttons);
  connect(DBMemo1, &QPlainTextEdit::textChanged, this, &TTextCorrection::MemoEdited);
  follow_ = new QTimer(this);
  connect(follow_, &QTimer::timeout, this, &TTextCorrection::ShowCurrentRow);
  follow_->start(kFollowMs);
  ShowCurrentRow();
}

void TTextCorrection::ShowCurrentRow() {
  const TQuery& q = data_.adoMAIN;
  // A pending edit is the writer's; the memo shows it until it is posted or cancelled.
  if (q.Editing() && shownRowId_ >= 0)
    return;
  // With the query closed or past its end the id is -1, which gives an empty, read-only memo.
  const int64_t rowid = q.Active() && !q.Eof() ? q.RowIdAt(q.RecNo()) : -1;
  const QString text = rowid >= 0 ? QString::fromStdString(q.AsString("text_exec")) : QString();
  // Setting the text again would reset the cursor and selection at every tick, so an unchanged row
  // is left alone.
  if (rowid == shownRowId_ && text == DBMemo1->toPlainText())
    return;
  shownRowId_ = rowid;
  // setPlainText emits textChanged, and without this flag merely showing a row would put it into
  // edit.
  showing_ = true;
  DBMemo1->setPlainText(text);
  DBMemo1->setReadOnly(rowid < 0);
  showing_ = false;
}

void TTextCorrection::MemoEdited() {
  TQuery& q = data_.adoMAIN;
  if (showing_ || !q.Active() || q.Eof())
    return;
  // The first keystroke opens the edit; later ones replace the whole field in the same edit.
  if (!q.Editing())
    q.Edit();
  q.SetField("text_exec", DBMemo1->toPlainText().toStdString());
}

void TTextCorrection::btnTextPostClick() {
  writers_.btnTextPostClick();
  // Forgetting the row gets ShowCurrentRow past its check for a pending edit, so the memo shows
  // what the query holds now.
  shownRowId_ = -1;
  main_.Refresh();
  ShowCurrentRow();
}

void TTextCorrection::btnCancelClick() {
  writers_.btnCancelClick();
  shownRowId_ = -1;
  main_.Refresh();
  ShowCurrentRow();
}

void TTextCorrection::PutFileName(const QString& path) {
  // An empty path means no file was chosen, so the row stays as it is.
  if (path.isEmpty())
    return;
  writers_.SetFileName(path.toStdString(), gameFolder_);
  showing_ = true;
  // The memo is filled from the field, not from the path, so it shows the name as SetFileName left
  // it.
  DBMemo1->setPlainText(QString::fromStdString(data_.adoMAIN.AsString("text_exec")));
  showing_ = false;
  main_.View().viewport()->update();
}

void TTextCorrection::btnImageName_GetClick() {
  PutFileName(TGrpOpenDialog::GetPicture(this, QString::fromStdString(gameFolder_)));
}

void TTextCorrection::btnSoundName_GetClick() {
  PutFileName(GetOpenFileName(
      this, tr("サウンド名"), QString::fromStdString(gameFolder_),
      tr("サウンド ファイル（*.wav） (*.wav);;スクリプト ファイル(*.mdb) (*.mdb)")));
}
