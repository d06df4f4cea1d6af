#include "ui/workbench/RightPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/workbench/LayerTrees.h"

QWidget* EmptyPage(const QString& objectName, const QString& what, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(objectName);
  auto* notice = new QLabel(
      QCoreApplication::translate("TRightPanel", "（空のページ）\n%1はまだありません。").arg(what),
      page);
  notice->setObjectName(objectName + QStringLiteral("Notice"));
  notice->setAlignment(Qt::AlignCenter);
  notice->setEnabled(false);
  auto* column = new QVBoxLayout(page);
  column->addWidget(notice);
  return page;
}

TRightPanel::TRightPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RightPanel"));
  setAccessibleName(tr("右パネル"));
  RightPage = new QTabWidget(this);
  RightPage->setObjectName(QStringLiteral("RightPage"));
  RightPage->setAccessibleName(tr("右ページ"));
  RightPage->setUsesScrollButtons(false); // every page's tab in sight
  RightPage->addTab(
      EmptyPage(QStringLiteral("BasicEdit"), tr("テーブルの作成・コピーと本文の修正欄"), RightPage),
      tr("BasicEdit"));
  RightPage->addTab(EmptyPage(QStringLiteral("Command"), tr("命令コンソール"), RightPage),
                    tr("Command"));
  RightPage->addTab(EmptyPage(QStringLiteral("TextEdit"),
                              tr("テキストウィンドウとテキスト行の挿入ツール"), RightPage),
                    tr("TextEdit"));
  Trees = new TLayerTrees(RightPage);
  RightPage->addTab(Trees, tr("イメージ オブジェクト"));
  RightPage->setCurrentWidget(Trees);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(RightPage);
}

QWidget* TRightPanel::Page(const QString& name) const {
  // By the page's name: its caption is in the interface's language.
  for (int i = 0; i < RightPage->count(); ++i)
    if (RightPage->widget(i)->objectName() == name)
      return RightPage->widget(i);
  return nullptr;
}
