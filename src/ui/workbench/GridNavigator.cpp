#include "ui/workbench/GridNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "ui/workbench/ScriptGrid.h"

TGridNavigator::TGridNavigator(TScriptGrid& grid, const QString& name, QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  setAccessibleName(QStringLiteral("ナビゲータ"));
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
      {"nbFirst", "|◀", "先頭の行", &TScriptGrid::First},
      {"nbLast", "▶|", "最後の行", &TScriptGrid::Last},
      {"nbInsert", "+", "行の挿入", &TScriptGrid::InsertRow},
      {"nbDelete", "−", "行の削除", &TScriptGrid::DeleteRow},
      {"nbCancel", "✕", "編集の取消", &TScriptGrid::CancelEdit},
      {"nbRefresh", "↻", "再表示", &TScriptGrid::RefreshRows},
  };
  for (const Button& b : buttons) {
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setText(QString::fromUtf8(b.text));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setAccessibleName(QString::fromUtf8(b.tip));
    connect(button, &QToolButton::clicked, &grid, [&grid, run = b.run] { (grid.*run)(); });
    layout->addWidget(button);
  }
  layout->addStretch(1);
}
