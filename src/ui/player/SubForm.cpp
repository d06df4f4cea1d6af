#include "ui/player/SubForm.h"

#include <QMenuBar>
#include <QVBoxLayout>

TSubForm::TSubForm(QWidget* owner, const QRect& place)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setWindowTitle(owner->windowTitle());
  auto* bar = new QMenuBar(this);
  // A window of its own: on desktops with a global menu the bar must still show here.
  bar->setNativeMenuBar(false);

  MI_Game = bar->addMenu(QStringLiteral("実行(&E)"));
  MN_ReadSkip = MI_Game->addAction(QStringLiteral("既読部分は早送り"));
  MN_ReadSkip->setCheckable(true);
  MI_Game->addSeparator();
  mn_SkipToStart = MI_Game->addAction(QStringLiteral("お話の最初に戻る"));
  mn_NextSkip = MI_Game->addAction(QStringLiteral("次へスキップ(&N)"));
  mn_BeforeSkip = MI_Game->addAction(QStringLiteral("前へ戻る(&B)"));
  mn_ReturnOpening = MI_Game->addAction(QStringLiteral("メインメニューへ戻る"));

  MI_Screen = bar->addMenu(QStringLiteral("画面(&D)"));
  MN_FullWindow = MI_Screen->addAction(QStringLiteral("フルスクリーンモード"));
  MN_FullWindow->setCheckable(true);

  MI_GameSave = bar->addAction(QStringLiteral("セーブ(&S)"));
  MI_GameLoad = bar->addAction(QStringLiteral("ロード(&L)"));

  MI_OPtion = bar->addMenu(QStringLiteral("オプション(&O)"));
  MN_Graphic = MI_OPtion->addAction(QStringLiteral("グラフィック(&G)"));
  MI_OPtion->menuAction()->setVisible(false);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  setGeometry(place.x(), place.y(), place.width(), bar->sizeHint().height());
}
