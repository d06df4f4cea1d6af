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

void Row(QFormLayout* form, const QString& caption, QWidget* field) {
  field->setAccessibleName(caption);
  form->addRow(caption, field);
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
  Row(createForm, QStringLiteral("text_id"), edtTextID);
  Row(createForm, QStringLiteral("Image ID"), edtImageID);
  Row(createForm, QStringLiteral("Line"), edtTextLine);
  Row(createForm, QStringLiteral("Raw"), edtTextRow);
  Row(createForm, QStringLiteral("FontSize"), edtFontSize);
  auto* textWin = new QPushButton(QStringLiteral("textWin"), create);
  textWin->setObjectName("btnTextWin");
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
  Row(editorForm, QStringLiteral("text_id"), edtTextID2);
  Row(editorForm, QStringLiteral("FontSize"), edtFontSize2);
  Row(editorForm, QStringLiteral("Font Color"), cmbFontColor);
  Row(editorForm, QStringLiteral("Text Mode"), cmbTextMode);
  Row(editorForm, QStringLiteral("Jump"), edtJump);
  Row(editorForm, QStringLiteral("Flag"), edtFlag);
  auto* add = new QPushButton(QStringLiteral("Text"), editor);
  add->setObjectName("btnAddText");
  auto* clear = new QPushButton(QStringLiteral("Clear"), editor);
  clear->setObjectName("btnClrText");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(clear);
  editorForm->addRow(buttons);
  connect(add, &QPushButton::clicked, this, &TTextEditPage::btnAddTextClick);
  connect(clear, &QPushButton::clicked, this, &TTextEditPage::btnClrTextClick);

  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName("Memo2");
  Memo2->setAccessibleName(QStringLiteral("文章"));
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
