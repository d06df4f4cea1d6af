#include "ui/workbench/RightPanel.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/workbench/LayerTrees.h"

QWidget* EmptyPage(const QString& objectName, const QString& what, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(objectName);
  auto* notice = new QLabel(QStringLiteral("（空のページ）\n%1はまだありません。").arg(what), page);
  notice->setObjectName(objectName + QStringLiteral("Notice"));
  notice->setAlignment(Qt::AlignCenter);
  notice->setEnabled(false);
  auto* column = new QVBoxLayout(page);
  column->addWidget(notice);
  return page;
}

TRightPanel::TRightPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RightPanel"));
  setAccessibleName(QStringLiteral("右パネル"));
  RightPage = new QTabWidget(this);
  RightPage->setObjectName(QStringLiteral("RightPage"));
  RightPage->setAccessibleName(QStringLiteral("右ページ"));
  RightPage->setUsesScrollButtons(false); // every page's tab in sight
  RightPage->addTab(EmptyPage(QStringLiteral("BasicEdit"),
                              QStringLiteral("テーブルの作成・コピーと本文の修正欄"), RightPage),
                    QStringLiteral("BasicEdit"));
  RightPage->addTab(
      EmptyPage(QStringLiteral("Command"), QStringLiteral("命令コンソール"), RightPage),
      QStringLiteral("Command"));
  RightPage->addTab(EmptyPage(QStringLiteral("TextEdit"),
                              QStringLiteral("テキストウィンドウとテキスト行の挿入ツール"),
                              RightPage),
                    QStringLiteral("TextEdit"));
  Trees = new TLayerTrees(RightPage);
  RightPage->addTab(Trees, QStringLiteral("イメージ オブジェクト"));
  RightPage->setCurrentWidget(Trees);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(RightPage);
}

QWidget* TRightPanel::Page(const QString& caption) const {
  for (int i = 0; i < RightPage->count(); ++i)
    if (RightPage->tabText(i) == caption)
      return RightPage->widget(i);
  return nullptr;
}
