#include "ui/workbench/ScriptTools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/MainForm.h"
#include "database/DataModule.h"
#include "text/AntiAlias.h"
#include "ui/GameScreen.h"
#include "ui/workbench/BasicEditPanel.h"
#include "ui/workbench/BottomPanel.h"
#include "ui/workbench/ConsolePage.h"
#include "ui/workbench/EditForm.h"
#include "ui/workbench/GridNavigator.h"
#include "ui/workbench/LeftPanel.h"
#include "ui/workbench/QtToolHost.h"
#include "ui/workbench/RightPanel.h"
#include "ui/workbench/RunGroup.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/TextCorrection.h"
#include "ui/workbench/TextEditPage.h"
#include "ui/workbench/Workbench.h"

namespace {
// Puts a tool into an area that so far held a notice that it was missing.
template <class T> T* Fill(QWidget* area, T* tool) {
  // Direct children only, so labels inside a tool put here earlier are left alone. This matters
  // for the "BasicEdit" page, which is filled twice.
  for (QLabel* notice : area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (notice->objectName().endsWith(QStringLiteral("Notice")))
      notice->hide();
  // A widget holds one layout, so a second call reuses the first and its tool lands below the
  // earlier one.
  if (!area->layout())
    new QVBoxLayout(area);
  area->layout()->setContentsMargins(0, 0, 0, 0);
  area->layout()->addWidget(tool);
  return tool;
}
} // namespace

TScriptTools::TScriptTools(TWorkbench& workbench, TMainForm& form)
    : form_(form), screen_(workbench.GameScreen()), editorBars_(workbench.EditorBars()) {
  TDataModule1& data = *form.DataModule1;
  TBottomPanel& bottom = *workbench.BottomPanel();
  TRunGroup& run = *workbench.LeftPanel()->RunGroup;
  TRightPanel& right = *workbench.RightPanel();

  host_ = std::make_unique<TQtToolHost>(form.Host, bottom.window());
  host_->reload = [&run](const std::string& name) {
    run.SetTableText(QString::fromStdString(name));
    run.btnReloadMainScript->click();
  };
  host_->stopRun = [&form] { form.SequenceStop(); };
  host_->showTab = [&bottom](bool sub) { bottom.BottomPage->setCurrentIndex(sub ? 1 : 0); };

  main_ = Fill(bottom.grdMAINArea,
               new TScriptGrid(data.adoMAIN, data, "grdMAIN",
                               QCoreApplication::translate("TScriptTools", "実行/コピー先")));
  sub_ = Fill(bottom.grdSUBArea,
              new TScriptGrid(data.adoSub, data, "grdSUB",
                              QCoreApplication::translate("TScriptTools", "サブ/コピー元")));
  // The run's row is marked while Exec or Continue holds the red caption, up to the next stop.
  main_->SetRunningCheck([&form] { return form.RunPanel.btnExecRed; });
  navigator_ = new TGridNavigator(*main_, "DBNavigator1", run.NavigatorArea());
  for (QLabel* notice : run.NavigatorArea()->findChildren<QLabel*>())
    notice->hide();
  navigator_->setGeometry(0, 0, run.NavigatorArea()->width(), run.NavigatorArea()->height());
  navigator_->show();

  basicEdit_ = Fill(right.Page(QStringLiteral("BasicEdit")),
                    new TBasicEditPanel(data, *host_, form.strExecPath, *main_, *sub_));
  correction_ = Fill(right.Page(QStringLiteral("BasicEdit")),
                     new TTextCorrection(data, *host_, *main_, form.strExecPath));
  console_ = Fill(right.Page(QStringLiteral("Command")), new TConsolePage(data, *host_, *sub_));
  textEdit_ = Fill(right.Page(QStringLiteral("TextEdit")),
                   new TTextEditPage(data, *host_, *main_, form.RunPanel.edtStopSeq));
  textEdit_->afterRow = [&run] { run.ShowRunPanel(); };
  textEdit_->onTextWin = [this] { btnTextWinClick(); };

  QObject::connect(&run, &TRunGroup::reloaded, main_, [this](const QString& table) {
    basicEdit_->SetDstScript(table);
    main_->Refresh();
  });
  // The destination stays empty until a reload names the run table: a name the writer did not
  // type would make 新規 try a table that is there already.
}

TScriptTools::~TScriptTools() {
  // The widgets live in the window's panels; they go with the data module they show.
  delete navigator_;
  // The pages hold references to the grids, so the grids go last. host_ is a member and outlives
  // them all, being released after this body.
  delete textEdit_;
  delete correction_;
  delete console_;
  delete basicEdit_;
  delete sub_;
  delete main_;
}

TEditForm* TScriptTools::OpenEditor(const TOpenedPicture& opened) {
  auto* editor = new TEditForm(screen_, editorBars_, *form_.DataModule1, *host_, *main_, opened);
  editor->edtFontSize = [this] { return textEdit_->edtFontSize->text().toStdString(); };
  editor->setFocus();
  return editor;
}

TEditForm* TScriptTools::EditFormOpen() {
  TOpenedPicture blank;
  blank.Caption = " ";
  TEditForm* editor = OpenEditor(blank);
  editor->MovePictureTo({0, 0});
  return editor;
}

// An empty first line falls back to the sample text, even when later lines of the memo hold
// something.
void TScriptTools::PreviewText(TEditForm& editor) const {
  QString line = textEdit_->Memo2->toPlainText().section(QLatin1Char('\n'), 0, 0);
  if (line.isEmpty())
    line = QCoreApplication::translate("TScriptTools", "あいうえお");
  QFont font(QStringLiteral("IPAMincho"));
  const int points = textEdit_->edtFontSize2->text().toInt();
  // Points become pixels at 96 dpi: 20 points give 26.67, rounded to 27. An empty or unreadable
  // box counts as 0 and is raised to 1 point, which gives 1 pixel, as a pixel size must be above
  // zero.
  font.setPixelSize(qRound(std::max(points, 1) * 96.0 / 72.0));
  const TColor c = FontColorToColor(textEdit_->cmbFontColor->currentIndex());
  // TColor keeps red in the lowest byte and blue in the third, so 0x0000FF becomes QColor(255, 0,
  // 0).
  editor.ShowTextFrame(line, font, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
}

TEditForm* TScriptTools::btnTextWinClick() {
  // The extent of "あ" in the text font at its size, an odd width made even, times the window's
  // characters per line and lines.
  bool ok = false;
  const int points = textEdit_->edtFontSize->text().toInt(&ok);
  const int line = textEdit_->edtTextLine->text().toInt(&ok) * ok;
  const int rows = textEdit_->edtTextRow->text().toInt(&ok) * ok;
  if (points <= 0 || line <= 0 || rows <= 0) {
    host_->Message(
        QCoreApplication::translate("TScriptTools", "'%1' から窓の大きさを決められません")
            .arg(textEdit_->edtFontSize->text())
            .toStdString());
    return nullptr;
  }
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  const QFontMetrics metrics(font);
  int w = metrics.horizontalAdvance(QStringLiteral("あ"));
  const int h = metrics.height();
  if (w % 2 != 0)
    ++w;
  if (line * w > kGameScreenWidth || rows * h > kGameScreenHeight) {
    // A smaller window than the boxes ask for would be written without a word.
    host_->Message(QCoreApplication::translate(
                       "TScriptTools", "%1 文字 × %2 行 (%3×%4) のテキスト枠は画面 (%5×%6) に収まり"
                                       "ません (この大きさの文字なら %7 文字 × %8 行まで)")
                       .arg(line)
                       .arg(rows)
                       .arg(line * w)
                       .arg(rows * h)
                       .arg(kGameScreenWidth)
                       .arg(kGameScreenHeight)
                       .arg(kGameScreenWidth / w)
                       .arg(kGameScreenHeight / h)
                       .toStdString());
    return nullptr;
  }
  TOpenedPicture frame;
  frame.Caption = "Text_Format";
  frame.window_mode = 0;
  frame.Picture.SetPixelFormat(TPixelFormat::pf32bit);
  frame.Picture.SetSize(line * w, rows * h);
  frame.Picture.Fill(KeyColor); // the game leaves the key colour out
  TEditForm* editor = OpenEditor(frame);
  editor->TextID = textEdit_->edtTextID->text().toInt();
  editor->edtImageNo->setText(textEdit_->edtImageID->text());
  PreviewText(*editor);
  // The preview follows the memo, the size and the colour while the editor is open.
  auto follow = [this, editor] { PreviewText(*editor); };
  QObject::connect(textEdit_->Memo2, &QPlainTextEdit::textChanged, editor, follow);
  QObject::connect(textEdit_->edtFontSize2, &QLineEdit::textChanged, editor, follow);
  QObject::connect(textEdit_->cmbFontColor, &QComboBox::currentIndexChanged, editor, follow);
  return editor;
}
