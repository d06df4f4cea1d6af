/*
 * Lays out labelled inputs and buttons for creating, dropping and copying script tables, and
 * passes the clicks to TTableTools. The tools work on the strings in their Fields struct, not on
 * the widgets. A handler therefore copies the widgets in with ReadFields, runs the tool, and calls
 * AfterTool, which brings back the end row and refreshes both grids. A range copy also reports its
 * new rows to the main grid.
 */
#include "ui/workbench/BasicEditPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

#include "database/DataModule.h"
#include "ui/workbench/DropDownCombo.h"
#include "ui/workbench/ScriptGrid.h"

namespace {
// QSpinBox starts with a range of 0 to 99 and clamps values outside it, so a larger seq_no would
// not fit without the full int range set here.
QSpinBox* NumberBox(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(INT_MIN, INT_MAX);
  box->setSingleStep(1);
  box->setValue(0);
  return box;
}

} // namespace

TBasicEditPanel::TBasicEditPanel(TDataModule1& data, TToolHost& host, const std::string& gameFolder,
                                 TScriptGrid& mainGrid, TScriptGrid& subGrid, QWidget* parent)
    : QWidget(parent), data_(data), tools_(data, host, gameFolder), main_(mainGrid), sub_(subGrid) {
  setObjectName("BasicEditUpper");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  // A label and its input take two neighbouring columns, here 0 and 1, which leaves column 2 for
  // the buttons below.
  auto label = [&](const QString& text, QWidget* buddy, int row, int column, const QString& tip) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    buddy->setAccessibleName(text);
    buddy->setToolTip(tip);
    grid->addWidget(l, row, column);
    grid->addWidget(buddy, row, column + 1);
  };
  auto* combo = new TDropDownCombo(this);
  cmbSrcScript_ = combo;
  cmbSrcScript_->setObjectName("cmbSrcScript");
  cmbSrcScript_->setEditable(true);
  cmbSrcScript_->addItems({"script", "script_demo"});
  cmbSrcScript_->setCurrentText("script");
  edtDstScript_ = new QLineEdit(this);
  edtDstScript_->setObjectName("edtDstScript");
  edtSrcScriptStart_ = NumberBox("edtSrcScriptStart", this);
  edtSrcScriptEnd_ = NumberBox("edtSrcScriptEnd", this);
  edtDstScriptNo_ = NumberBox("edtDstScriptNo", this);
  label(tr("コピー元"), cmbSrcScript_, 0, 0,
        tr("コピー元のスクリプト（サブグリッドに表示）。開くとサブクエリのデータベース"
           "（ふつうは quillet.dat）の一覧"));
  label(tr("コピー先/実行"), edtDstScript_, 1, 0, tr("作成・破棄・コピー先のスクリプト"));
  label(tr("開始行"), edtSrcScriptStart_, 2, 0, tr("コピーするコピー元の最初の seq_no"));
  label(tr("終了行"), edtSrcScriptEnd_, 3, 0, tr("コピーするコピー元の最後の seq_no"));
  // Row 2 has the same caption, so the second argument of tr tells the two apart for translators.
  // The accessible name set afterwards replaces the ambiguous one the lambda has just given.
  label(tr("開始行", "the first seq_no in the target"), edtDstScriptNo_, 4, 0,
        tr("コピー先で最初の行が受け取る seq_no"));
  edtDstScriptNo_->setAccessibleName(tr("コピー先 開始行"));

  auto button = [&](const char* name, const QString& text, int row, int column,
                    void (TBasicEditPanel::*click)(), const QString& tip) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAccessibleName(text);
    b->setToolTip(tip);
    connect(b, &QPushButton::clicked, this, click);
    grid->addWidget(b, row, column);
  };
  button("btmNewTable", tr("新規"), 0, 2, &TBasicEditPanel::btmNewTableClick,
         tr("コピー先の名前で空のスクリプトを作る"));
  button("btnCopyAllScript", tr("コピー"), 1, 2, &TBasicEditPanel::btnCopyAllScriptClick,
         tr("コピー元の全行を作業データベース db.mdb のコピー先へ追加する"));
  button("btnDestroyTable", tr("破棄"), 2, 2, &TBasicEditPanel::btnDestroyTableClick,
         tr("コピー先のスクリプトを確認のうえ破棄する（script は破棄できない）"));
  button("btnCopyScript", tr("コピー(指定)"), 3, 2, &TBasicEditPanel::btnCopyScriptClick,
         tr("開始行から終了行までを番号を付け直してコピー先へコピーする"));
  // The list is filled as it opens. A typed name is taken up when editing finishes, which also
  // happens on mere loss of focus. Comparing it with the name last read keeps an unchanged name
  // from running the tool and redrawing the grids again.
  connect(combo, &TDropDownCombo::dropDown, this, &TBasicEditPanel::FillSourceList);
  connect(cmbSrcScript_, &QComboBox::textActivated, this, [this] { cmbSrcScriptChange(); });
  connect(cmbSrcScript_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (cmbSrcScript_->currentText().toStdString() != tools_.Fields.cmbSrcScript)
      cmbSrcScriptChange();
  });
}

// Clearing an editable combo box also empties its text, and adding the first item then selects it.
// The typed name is therefore saved first and put back last, even if it is not in the new list.
void TBasicEditPanel::FillSourceList() {
  const QString text = cmbSrcScript_->currentText();
  cmbSrcScript_->clear();
  for (const std::string& name : tools_.SourceTables())
    cmbSrcScript_->addItem(QString::fromStdString(name));
  cmbSrcScript_->setEditText(text);
}

void TBasicEditPanel::SetDstScript(const QString& name) { edtDstScript_->setText(name); }

// Must run before a tool is called, as the tools see these copies and not the widgets. Row numbers
// travel as plain decimal strings.
void TBasicEditPanel::ReadFields() {
  TBasicEditFields& f = tools_.Fields;
  f.cmbSrcScript = cmbSrcScript_->currentText().toStdString();
  f.edtDstScript = edtDstScript_->text().toStdString();
  f.edtSrcScriptStart = std::to_string(edtSrcScriptStart_->value());
  f.edtSrcScriptEnd = std::to_string(edtSrcScriptEnd_->value());
  f.edtDstScriptNo = std::to_string(edtDstScriptNo_->value());
}

// The end row is the one field written back. A tool that changes it must leave a decimal int
// there, since std::stoi throws on other text.
void TBasicEditPanel::ShowFields() {
  // Copy range may have put the start into the end box.
  edtSrcScriptEnd_->setValue(std::stoi(tools_.Fields.edtSrcScriptEnd));
}

// Runs after the tool whatever its outcome, because the handlers look at no result.
void TBasicEditPanel::AfterTool() {
  ShowFields();
  sub_.ShowQuery();
  sub_.Refresh();
  main_.Refresh();
}

void TBasicEditPanel::cmbSrcScriptChange() {
  ReadFields();
  tools_.cmbSrcScriptChange();
  AfterTool();
}

void TBasicEditPanel::btmNewTableClick() {
  ReadFields();
  tools_.btmNewTableClick();
  AfterTool();
}

void TBasicEditPanel::btnDestroyTableClick() {
  ReadFields();
  tools_.btnDestroyTableClick();
  AfterTool();
}

void TBasicEditPanel::btnCopyAllScriptClick() {
  ReadFields();
  tools_.btnCopyAllScriptClick();
  AfterTool();
}

void TBasicEditPanel::btnCopyScriptClick() {
  ReadFields();
  tools_.btnCopyScriptClick();
  AfterTool();
  // The ids go over in one call, so the whole range makes one undo step. A copy that wrote no rows
  // adds no step.
  if (!tools_.CopiedRowIds().empty())
    main_.RowsWritten(tools_.CopiedRowIds(), tr("範囲コピー"));
}
