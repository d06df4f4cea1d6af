#include "ui/workbench/TextEditPage.h"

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
QLineEdit* Box(const char* name, const char* text, QWidget* parent) {
  auto* box = new QLineEdit(QString::fromUtf8(text), parent);
  box->setObjectName(name);
  return box;
}

void Row(QFormLayout* form, const QString& caption, QWidget* field, const QString& tip) {
  field->setAccessibleName(caption);
  field->setToolTip(tip);
  form->addRow(caption, field);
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
  auto* create = new QGroupBox(QStringLiteral("Text Window Create"), this);
  create->setObjectName("grbTextWindowCreate");
  auto* createForm = new QFormLayout(create);
  edtTextID = Box("edtTextID", "18", create);
  edtImageID = Box("edtImageID", "18", create);
  edtTextLine = Box("edtTextLine", "25", create);
  edtTextRow = Box("edtTextRow", "8", create);
  edtFontSize = Box("edtFontSize", "20", create);
  Row(createForm, QStringLiteral("text_id"), edtTextID,
      QStringLiteral("作るテキストウィンドウの番号（Image ID も同じになる）"));
  Row(createForm, QStringLiteral("Image ID"), edtImageID,
      QStringLiteral("テキストウィンドウのレイヤー番号"));
  Row(createForm, QStringLiteral("Line"), edtTextLine, QStringLiteral("1 行の文字数"));
  Row(createForm, QStringLiteral("Raw"), edtTextRow, QStringLiteral("行数"));
  Row(createForm, QStringLiteral("FontSize"), edtFontSize,
      QStringLiteral("文字の大きさ（ポイント）"));
  auto* textWin =
      Button("btnTextWin", QStringLiteral("textWin"),
             QStringLiteral("この大きさのテキストウィンドウを配置エディタで開く"), create);
  createForm->addRow(textWin);
  // edtTextIDChange: the window's layer follows its ID.
  connect(edtTextID, &QLineEdit::textChanged, edtImageID, &QLineEdit::setText);
  connect(textWin, &QPushButton::clicked, this, [this] {
    if (onTextWin)
      onTextWin();
  });

  auto* editor = new QGroupBox(QStringLiteral("Text Editor"), this);
  editor->setObjectName("grbTextEditor");
  auto* editorForm = new QFormLayout(editor);
  edtTextID2 = Box("edtTextID2", "18", editor);
  edtFontSize2 = Box("edtFontSize2", "20", editor);
  cmbFontColor = new QComboBox(editor);
  cmbFontColor->setObjectName("cmbFontColor");
  cmbFontColor->addItems({"White", "Black", "Red", "Blue", "Yellow", "Green"});
  cmbTextMode = new QComboBox(editor);
  cmbTextMode->setObjectName("cmbTextMode");
  cmbTextMode->setEditable(true);
  cmbTextMode->addItems({"Normal", "Select"});
  edtJump = new QSpinBox(editor);
  edtJump->setObjectName("edtJump");
  edtJump->setRange(0, INT_MAX);
  edtJump->setSingleStep(10);
  edtFlag = Box("edtFlag", "0", editor);
  Row(editorForm, QStringLiteral("text_id"), edtTextID2,
      QStringLiteral("文章を出すテキストウィンドウの番号"));
  Row(editorForm, QStringLiteral("FontSize"), edtFontSize2,
      QStringLiteral("文字の大きさ（ポイント）"));
  Row(editorForm, QStringLiteral("Font Color"), cmbFontColor, QStringLiteral("文字の色"));
  Row(editorForm, QStringLiteral("Text Mode"), cmbTextMode,
      QStringLiteral("Normal: 文章の行、それ以外: 選択肢の行"));
  Row(editorForm, QStringLiteral("Jump"), edtJump,
      QStringLiteral("選択肢を選んだとき続ける行の seq_no（0: 飛ばない）"));
  Row(editorForm, QStringLiteral("Flag"), edtFlag,
      QStringLiteral("選択肢を選んだとき 1 にするフラグの番号"));
  auto* add =
      Button("btnAddText", QStringLiteral("Text"),
             QStringLiteral("メモの文章を停止行に文章（選択肢）の行として挿入する"), editor);
  auto* clear = Button("btnClrText", QStringLiteral("Clear"),
                       QStringLiteral("停止行にテキストウィンドウを消す行を挿入する"), editor);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(clear);
  editorForm->addRow(buttons);
  connect(add, &QPushButton::clicked, this, &TTextEditPage::btnAddTextClick);
  connect(clear, &QPushButton::clicked, this, &TTextEditPage::btnClrTextClick);

  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName("Memo2");
  Memo2->setAccessibleName(QStringLiteral("文章"));
  Memo2->setToolTip(QStringLiteral("挿入する文章（選択肢は 1 行に 1 つ）"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  column->addWidget(create);
  column->addWidget(editor);
  column->addWidget(Memo2, 1);
}

TTextEditFields TTextEditPage::Fields() const {
  TTextEditFields f;
  f.edtTextID = edtTextID->text().toStdString();
  f.edtTextID2 = edtTextID2->text().toStdString();
  f.edtFontSize2 = edtFontSize2->text().toStdString();
  f.cmbFontColor = cmbFontColor->currentIndex();
  f.cmbTextMode = cmbTextMode->currentText().toStdString();
  f.edtJump = std::to_string(edtJump->value());
  f.edtFlag = edtFlag->text().toStdString();
  // The memo's lines end in LF here; the choice row writes them with CR LF.
  f.Memo2 = Memo2->toPlainText().toStdString();
  return f;
}

void TTextEditPage::Written(bool ok, const QString& what) {
  if (ok) {
    TQuery& q = main_.Query();
    main_.RowsWritten({q.RowIdAt(q.RecNo())}, what);
  }
  if (afterRow)
    afterRow();
}

void TTextEditPage::btnAddTextClick() {
  Written(writers_.btnAddTextClick(Fields(), stopLine_), QStringLiteral("テキスト行の挿入"));
}

void TTextEditPage::btnClrTextClick() {
  Written(writers_.btnClrTextClick(Fields(), stopLine_), QStringLiteral("クリア行の挿入"));
}
