#include "ui/player/SubForm.h"

#include <QMenuBar>
#include <QVBoxLayout>

TSubForm::TSubForm(QWidget* owner, const QRect& place)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setWindowTitle(owner->windowTitle());
  auto* bar = new QMenuBar(this);
  // A window of its own: on desktops with a global menu the bar must still show here.
  bar->setNativeMenuBar(false);

  MI_Game = bar->addMenu(tr("実行(&E)"));
  MN_ReadSkip = MI_Game->addAction(tr("既読部分は早送り"));
  MN_ReadSkip->setCheckable(true);
  MI_Game->addSeparator();
  mn_SkipToStart = MI_Game->addAction(tr("お話の最初に戻る"));
  mn_NextSkip = MI_Game->addAction(tr("次へスキップ(&N)"));
  mn_BeforeSkip = MI_Game->addAction(tr("前へ戻る(&B)"));
  mn_ReturnOpening = MI_Game->addAction(tr("メインメニューへ戻る"));

  MI_Screen = bar->addMenu(tr("画面(&D)"));
  MN_FullWindow = MI_Screen->addAction(tr("フルスクリーンモード"));
  MN_FullWindow->setCheckable(true);

  MI_GameSave = bar->addAction(tr("セーブ(&S)"));
  MI_GameLoad = bar->addAction(tr("ロード(&L)"));

  // Full screen has no other way out with the mouse.
  Exit1 = bar->addAction(tr("終了(&X)"));

  MI_OPtion = bar->addMenu(tr("オプション(&O)"));
  MN_Graphic = MI_OPtion->addAction(tr("グラフィック(&G)"));

  // Each entry carries its control name, so tests and accessibility tools can find it.
  MI_Game->setObjectName(QStringLiteral("MI_Game"));
  MN_ReadSkip->setObjectName(QStringLiteral("MN_ReadSkip"));
  mn_SkipToStart->setObjectName(QStringLiteral("mn_SkipToStart"));
  mn_NextSkip->setObjectName(QStringLiteral("mn_NextSkip"));
  mn_BeforeSkip->setObjectName(QStringLiteral("mn_BeforeSkip"));
  mn_ReturnOpening->setObjectName(QStringLiteral("mn_ReturnOpening"));
  MI_Screen->setObjectName(QStringLiteral("MI_Screen"));
  MN_FullWindow->setObjectName(QStringLiteral("MN_FullWindow"));
  MI_GameSave->setObjectName(QStringLiteral("MI_GameSave"));
  MI_GameLoad->setObjectName(QStringLiteral("MI_GameLoad"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
  MI_OPtion->setObjectName(QStringLiteral("MI_OPtion"));
  MN_Graphic->setObjectName(QStringLiteral("MN_Graphic"));
  setObjectName(QStringLiteral("SubForm"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  setGeometry(place.x(), place.y(), place.width(), bar->sizeHint().height());
}
