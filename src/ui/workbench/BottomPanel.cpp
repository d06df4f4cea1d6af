/*
 * Builds the widget column under the game screen and keeps two displays in it current: the label
 * for the run's row and the list of loaded pictures. Both updates first compare the new state with
 * what is already shown and leave the widgets alone when it is the same, so frequent calls cost no
 * redraw. The label is compared by its text, the list by the rows kept in shownImages_.
 */
#include "ui/workbench/BottomPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/workbench/RightPanel.h"

TBottomPanel::TBottomPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BottomPanel"));
  setAccessibleName(tr("下パネル"));
  btnGridOpen = new QPushButton(tr("グリッドを開く"), this);
  btnGridOpen->setObjectName(QStringLiteral("btnGridOpen"));
  btnGridOpen->setAccessibleName(btnGridOpen->text());
  btnGridOpen->setToolTip(tr("グリッドをウィンドウいっぱいに広げる／元に戻す"));
  lblRunRow = new QLabel(this);
  lblRunRow->setObjectName(QStringLiteral("lblRunRow"));
  lblRunRow->setAccessibleName(tr("実行中の行"));
  lblRunRow->setToolTip(tr("実行スクリプトの現在の行"));

  BottomPage = new QTabWidget(this);
  BottomPage->setObjectName(QStringLiteral("BottomPage"));
  BottomPage->setAccessibleName(tr("下ページ"));
  grdMAINArea =
      EmptyPage(QStringLiteral("grdMAINArea"), tr("実行/コピー先のグリッド (grdMAIN)"), BottomPage);
  grdSUBArea =
      EmptyPage(QStringLiteral("grdSUBArea"), tr("サブ/コピー元のグリッド (grdSUB)"), BottomPage);
  lvwImageFile = new QListWidget(BottomPage);
  lvwImageFile->setObjectName(QStringLiteral("lvwImageFile"));
  lvwImageFile->setAccessibleName(tr("読込済画像ファイル"));
  lvwImageFile->setToolTip(tr("読み込まれている画像（画像番号: ファイル名）"));
  // List style: short items in columns, top to bottom, then on to the right.
  lvwImageFile->setViewMode(QListView::ListMode);
  lvwImageFile->setFlow(QListView::TopToBottom);
  lvwImageFile->setWrapping(true);
  // Adjust lays the columns out again when the panel is resized; the default would keep the
  // wrapping of the first layout.
  lvwImageFile->setResizeMode(QListView::Adjust);
  BottomPage->addTab(grdMAINArea, tr("実行/コピー先"));
  BottomPage->addTab(grdSUBArea, tr("サブ/コピー元"));
  BottomPage->addTab(lvwImageFile, tr("読込済画像ファイル"));

  auto* bar = new QHBoxLayout;
  bar->addWidget(btnGridOpen);
  bar->addWidget(lblRunRow, 1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 2, 0, 0);
  column->setSpacing(2);
  column->addLayout(bar);
  column->addWidget(BottomPage, 1);
  MarkRunRow(std::nullopt, false);
}

// An empty seq_no wins over running, so (nullopt, true) still gives the "なし" text.
void TBottomPanel::MarkRunRow(std::optional<qint64> seq_no, bool running) {
  const QString text = !seq_no   ? tr("現在の行: なし")
                       : running ? tr("▶ 実行中の行: seq_no %1").arg(*seq_no)
                                 : tr("現在の行: seq_no %1").arg(*seq_no);
  if (lblRunRow->text() != text)
    lblRunRow->setText(text);
}

void TBottomPanel::FollowImages(const TScene& scene) {
  std::vector<TImageFileRow> rows = ImageFileRows(scene);
  if (rows == shownImages_)
    return;
  // rows is moved from here, so the loop below reads the member. The list starts empty, as
  // shownImages_ does, so a first call with no pictures rightly returns above.
  shownImages_ = std::move(rows);
  lvwImageFile->clear();
  for (const TImageFileRow& row : shownImages_)
    lvwImageFile->addItem(QString::fromStdString(ImageFileCaption(row)));
}

// Index 0 is the main grid because the constructor adds that tab first; a new tab order must
// change this too.
void TBottomPanel::ShowMainGrid() { BottomPage->setCurrentIndex(0); }
