/*
 * Builds the right panel's tabs: three placeholder pages inside scroll areas, then the layer trees
 * added directly, which are also the tab shown first. Page looks a page up by object name and sees
 * through the scroll wrapper, so callers get the page itself.
 */
#include "ui/workbench/RightPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/workbench/LayerTrees.h"

QWidget* EmptyPage(const QString& objectName, const QString& what, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(objectName);
  auto* notice = new QLabel(
      QCoreApplication::translate("TRightPanel", "（空のページ）\n%1はまだありません。").arg(what),
      page);
  // The notice is named after its page, as in BasicEditNotice, so it can be found again from the
  // page's name.
  notice->setObjectName(objectName + QStringLiteral("Notice"));
  notice->setAlignment(Qt::AlignCenter);
  notice->setEnabled(false);
  auto* column = new QVBoxLayout(page);
  column->addWidget(notice);
  return page;
}

namespace {
// A tool page scrolls when the open grid leaves the panel less room than its tools need.
QWidget* Scrolled(QWidget* page) {
  // The area has no parent yet; addTab takes it over, and setWidget makes the area own the page.
  // The page must already have its name, because the area's name is derived from it.
  auto* scroll = new QScrollArea;
  scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  // The page grows with the area, and scroll bars appear once the area is smaller than the page's
  // minimum size.
  scroll->setWidgetResizable(true);
  scroll->setWidget(page);
  return scroll;
}
} // namespace

TRightPanel::TRightPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RightPanel"));
  setAccessibleName(tr("右パネル"));
  RightPage = new QTabWidget(this);
  RightPage->setObjectName(QStringLiteral("RightPage"));
  RightPage->setAccessibleName(tr("右ページ"));
  RightPage->setUsesScrollButtons(false); // every page's tab in sight
  RightPage->addTab(Scrolled(EmptyPage(QStringLiteral("BasicEdit"),
                                       tr("テーブルの作成・コピーと本文の修正欄"), nullptr)),
                    tr("BasicEdit"));
  RightPage->addTab(Scrolled(EmptyPage(QStringLiteral("Command"), tr("命令コンソール"), nullptr)),
                    tr("Command"));
  RightPage->addTab(Scrolled(EmptyPage(QStringLiteral("TextEdit"),
                                       tr("テキストウィンドウとテキスト行の挿入ツール"), nullptr)),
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
  for (int i = 0; i < RightPage->count(); ++i) {
    QWidget* page = RightPage->widget(i);
    // The tab widget holds the scroll area, whose name ends in Scroll; the name to compare is on
    // the page inside.
    if (auto* scroll = qobject_cast<QScrollArea*>(page))
      page = scroll->widget();
    if (page->objectName() == name)
      return page;
  }
  // An unknown name gives null, so callers have to check.
  return nullptr;
}
