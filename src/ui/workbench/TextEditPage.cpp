/*
 * Builds the page that turns typed text and a few settings into script rows. Each insert button
 * hands its input and the stop line to writers_, after which Written reports the new rows to the
 * grid and calls afterRow. The text window button writes nothing itself and only calls onTextWin.
 * stopLine_ refers to a string owned by the caller, which must outlive the page; its value at the
 * time of the click is the one used.
 */
#include "ui/workbench/TextEditPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "database/DataModule.h"
#include "ui/workbench/ScriptGrid.h"

namespace {
// The text is read as UTF-8, and the parent owns the box.
QLineEdit* Box(const char* name, const char* text, QWidget* parent) {
  auto* box = new QLineEdit(QString::fromUtf8(text), parent);
  box->setObjectName(name);
  return box;
}

// One form row; the caption serves as the visible label and as the field's accessible name.
struct TRow {
  QString caption;
  QWidget* field;
  QString tip;
};

// A form's rows, each field named by its caption and explained by its tip.
void Rows(QFormLayout* form, std::initializer_list<TRow> rows) {
  for (const TRow& row : rows) {
    row.field->setAccessibleName(row.caption);
    row.field->setToolTip(row.tip);
    form->addRow(row.caption, row.field);
  }
}

QCheckBox* Check(const char* name, const QString& text, const QString& tip, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setAccessibleName(text);
  box->setToolTip(tip);
  // Both options made here start switched on.
  box->setChecked(true);
  return box;
}

QPushButton* Button(const char* name, const QString& text, const QString& tip, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAccessibleName(text);
  b->setToolTip(tip);
  return b;
}
} // namespace

TTextEditPage::TTextEditPage(TDataModule1& data, TToolHost& host, TScriptGrid& mainGrid,
                             std::string& stopLine, QWidget* parent)
    : QWidget(parent), writers_(data, host), main_(mainGrid), stopLine_(stopLine) {
  setObjectName("TextEditPage");
  auto* create = new QGroupBox(tr("Text Window Create"), this);
  create->setObjectName("grbTextWindowCreate");
  auto* createForm = new QFormLayout(create);
  edtTextID = Box("edtTextID", "18", create);
  // Starts with the same number as edtTextID, because the link below carries only later changes.
  edtImageID = Box("edtImageID", "18", create);
  edtTextLine = Box("edtTextLine", "25", create);
  edtTextRow = Box("edtTextRow", "8", create);
  edtFontSize = Box("edtFontSize", "20", create);
  Rows(createForm,
       {{tr("text_id"), edtTextID, tr("作るテキストウィンドウの番号（Image ID も同じになる）")},
        {tr("Image ID"), edtImageID, tr("テキストウィンドウのレイヤー番号")},
        {tr("Line"), edtTextLine, tr("1 行の文字数")},
        {tr("Raw"), edtTextRow, tr("行数")},
        {tr("FontSize"), edtFontSize, tr("文字の大きさ（ポイント）")}});
  auto* textWin = Button("btnTextWin", tr("textWin"),
                         tr("この大きさのテキストウィンドウを配置エディタで開く"), create);
  // Spans both columns, as the button needs no caption.
  createForm->addRow(textWin);
  // edtTextIDChange: the window's layer follows its ID.
  connect(edtTextID, &QLineEdit::textChanged, edtImageID, &QLineEdit::setText);
  // The hook is looked up at each click, so the owner can set it after the page is built. Calling
  // an empty std::function would throw, hence the test.
  connect(textWin, &QPushButton::clicked, this, [this] {
    if (onTextWin)
      onTextWin();
  });

  auto* editor = new QGroupBox(tr("Text Editor"), this);
  editor->setObjectName("grbTextEditor");
  auto* editorForm = new QFormLayout(editor);
  edtTextID2 = Box("edtTextID2", "18", editor);
  edtFontSize2 = Box("edtFontSize2", "20", editor);
  cmbFontColor = new QComboBox(editor);
  cmbFontColor->setObjectName("cmbFontColor");
  // Picked by position: the rows take the colour's number, never its name.
  cmbFontColor->addItems(
      {tr("White"), tr("Black"), tr("Red"), tr("Blue"), tr("Yellow"), tr("Green")});
  cmbTextMode = new QComboBox(editor);
  cmbTextMode->setObjectName("cmbTextMode");
  // The mode can also be typed in; FollowTextMode treats anything but "Normal" as choices.
  cmbTextMode->setEditable(true);
  // These words are not translated, because the code compares the text itself with "Normal".
  cmbTextMode->addItems({"Normal", "Select"});
  edtJump = new QSpinBox(editor);
  edtJump->setObjectName("edtJump");
  // Negative targets cannot be entered; 0 stands for no jump, and the arrows move by 10.
  edtJump->setRange(0, INT_MAX);
  edtJump->setSingleStep(10);
  edtFlag = Box("edtFlag", "0", editor);
  Rows(editorForm, {{tr("text_id"), edtTextID2, tr("文章を出すテキストウィンドウの番号")},
                    {tr("FontSize"), edtFontSize2, tr("文字の大きさ（ポイント）")},
                    {tr("Font Color"), cmbFontColor, tr("文字の色")},
                    {tr("Text Mode"), cmbTextMode, tr("Normal: 文章の行、それ以外: 選択肢の行")},
                    {tr("Jump"), edtJump, tr("選択肢を選んだとき続ける行の seq_no（0: 飛ばない）")},
                    {tr("Flag"), edtFlag, tr("選択肢を選んだとき 1 にするフラグの番号")}});
  ckbLineBreak = Check("ckbLineBreak", tr("改行を付ける"),
                       tr("文章のあとに改行する行を足す（次の文章は新しい行から）"), editor);
  ckbClickWait = Check("ckbClickWait", tr("クリック待ち"),
                       tr("文章を出したらクリックを待つ（外すと次の行へそのまま進む）"), editor);
  auto* checks = new QHBoxLayout;
  checks->addWidget(ckbLineBreak);
  checks->addWidget(ckbClickWait);
  editorForm->addRow(checks);
  auto* add = Button("btnAddText", tr("Text"),
                     tr("メモの文章を停止行に文章（選択肢）の行として挿入する"), editor);
  auto* clear =
      Button("btnClrText", tr("Clear"), tr("停止行にテキストウィンドウを消す行を挿入する"), editor);
  btnCloseChoices = Button("btnCloseChoices", tr("選択肢ブロックを閉じる"),
                           tr("選択肢の行のあとに、選ぶまでお話を止めておく行を挿入する"), editor);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(clear);
  editorForm->addRow(buttons);
  editorForm->addRow(btnCloseChoices);
  connect(add, &QPushButton::clicked, this, &TTextEditPage::btnAddTextClick);
  connect(clear, &QPushButton::clicked, this, &TTextEditPage::btnClrTextClick);
  connect(btnCloseChoices, &QPushButton::clicked, this, &TTextEditPage::btnCloseChoicesClick);
  // The line-break and wait rows belong to text; closing a block belongs to choices.
  connect(cmbTextMode, &QComboBox::currentTextChanged, this, &TTextEditPage::FollowTextMode);
  // The items were added before the connection was made, so the first state has to be set by hand.
  FollowTextMode(cmbTextMode->currentText());

  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName("Memo2");
  Memo2->setAccessibleName(tr("文章"));
  Memo2->setToolTip(tr("挿入する文章（選択肢は 1 行に 1 つ）"));
  // Room for a few lines even in a short panel, which then scrolls instead.
  Memo2->setMinimumHeight(Memo2->fontMetrics().lineSpacing() * 4 + 12);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  column->addWidget(create);
  column->addWidget(editor);
  // The memo alone has a stretch factor, so it takes the spare height.
  column->addWidget(Memo2, 1);
}

// Copies the widgets' state as it is at the click. The text boxes are passed on as typed, without
// a check that they hold numbers.
TTextEditFields TTextEditPage::Fields() const {
  TTextEditFields f;
  f.edtTextID = edtTextID->text().toStdString();
  f.edtTextID2 = edtTextID2->text().toStdString();
  f.edtFontSize2 = edtFontSize2->text().toStdString();
  // The position in the list is the colour's number: White is 0, Red is 2 and Green is 5.
  // Reordering the items would change the colour of new rows.
  f.cmbFontColor = cmbFontColor->currentIndex();
  f.cmbTextMode = cmbTextMode->currentText().toStdString();
  f.edtJump = std::to_string(edtJump->value());
  f.edtFlag = edtFlag->text().toStdString();
  // The memo's lines end in LF here; the choice row writes them with CR LF.
  f.Memo2 = Memo2->toPlainText().toStdString();
  // Disabled boxes keep their tick, so both options can still arrive as true in a choice mode.
  f.ckbLineBreak = ckbLineBreak->isChecked();
  f.ckbClickWait = ckbClickWait->isChecked();
  return f;
}

// Rows written before a failure are there too, and undone together with the others.
void TTextEditPage::Written(const QString& what) {
  // WrittenRows belongs to the writer call just made, so Written has to follow it directly. With
  // no rows the grid is not told, but afterRow still runs.
  if (!writers_.WrittenRows().empty())
    main_.RowsWritten(writers_.WrittenRows(), what);
  if (afterRow)
    afterRow();
}

void TTextEditPage::btnAddTextClick() {
  writers_.btnAddTextClick(Fields(), stopLine_);
  // The text names the step for the grid, which receives it along with the rows.
  Written(tr("テキスト行の挿入"));
}

void TTextEditPage::btnClrTextClick() {
  writers_.btnClrTextClick(Fields(), stopLine_);
  Written(tr("クリア行の挿入"));
}

void TTextEditPage::btnCloseChoicesClick() {
  // No fields are passed: closing a block depends on the stop line alone.
  writers_.btnCloseChoicesClick(stopLine_);
  Written(tr("選択肢ブロックを閉じる"));
}

void TTextEditPage::FollowTextMode(const QString& mode) {
  // The comparison is exact, so "normal" counts as a choice mode. As the box is editable this runs
  // while the user types, and the controls switch over as soon as the word is complete or broken.
  const bool normal = mode == QStringLiteral("Normal");
  ckbLineBreak->setEnabled(normal);
  ckbClickWait->setEnabled(normal);
  btnCloseChoices->setEnabled(!normal);
}
