/*
 * Makes a row of tool buttons that drive one script grid. Each button comes from a table entry
 * that pairs its name, sign and tip with a grid method, so a new button needs only a new entry.
 */
#include "ui/workbench/GridNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "ui/workbench/ScriptGrid.h"

TGridNavigator::TGridNavigator(TScriptGrid& grid, const QString& name, QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  setAccessibleName(tr("ナビゲータ"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  struct Button {
    const char* name;
    const char* text;
    const char* tip;
    void (TScriptGrid::*run)();
  };
  const Button buttons[] = {
      {"nbFirst", "|◀", QT_TRANSLATE_NOOP("TGridNavigator", "先頭の行"), &TScriptGrid::First},
      {"nbLast", "▶|", QT_TRANSLATE_NOOP("TGridNavigator", "最後の行"), &TScriptGrid::Last},
      {"nbInsert", "+", QT_TRANSLATE_NOOP("TGridNavigator", "行の挿入"), &TScriptGrid::InsertRow},
      {"nbDelete", "−", QT_TRANSLATE_NOOP("TGridNavigator", "行の削除"), &TScriptGrid::DeleteRow},
      {"nbCancel", "✕", QT_TRANSLATE_NOOP("TGridNavigator", "編集の取消"),
       &TScriptGrid::CancelEdit},
      {"nbRefresh", "↻", QT_TRANSLATE_NOOP("TGridNavigator", "再表示"), &TScriptGrid::RefreshRows},
  };
  for (const Button& b : buttons) {
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setText(QString::fromUtf8(b.text));
    // The table only marks the tips for translation; the lookup happens here, and the context
    // named there must match this class.
    button->setToolTip(tr(b.tip));
    button->setAccessibleName(button->toolTip());
    // The method pointer is copied because the table is gone when a click comes. With the grid as
    // context, the connection ends when the grid is destroyed.
    connect(button, &QToolButton::clicked, &grid, [&grid, run = b.run] { (grid.*run)(); });
    layout->addWidget(button);
  }
  layout->addStretch(1);
}
