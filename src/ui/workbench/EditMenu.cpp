#include "ui/workbench/EditMenu.h"

#include <QAction>
#include <QMenu>

#include "ui/Menus.h"
#include "ui/workbench/ScriptGrid.h"

namespace {
// The grid's actions of the entries, in the order undo, redo, find, find next.
constexpr const char* kGridActions[] = {"actUndo", "actRedo", "actFind", "actFindNext"};
} // namespace

TEditMenu::TEditMenu(const TMainMenu1& m, QObject* parent)
    : QObject(parent), menu_(m.MI_Edit), undo_(m.mnUndo), redo_(m.mnRedo), find_(m.mnFind),
      findNext_(m.mnFindNext) {
  const QAction* entries[] = {undo_, redo_, find_, findNext_};
  for (int i = 0; i < 4; ++i)
    connect(entries[i], &QAction::triggered, this, [this, i] { Trigger(kGridActions[i]); });
  connect(menu_, &QMenu::aboutToShow, this, &TEditMenu::ShowState);
  // Shown greyed while the menu is open; the keys stay live whatever the grid can do now.
  connect(menu_, &QMenu::aboutToHide, this, &TEditMenu::EnableKeys);
}

void TEditMenu::EnableKeys() {
  for (QAction* entry : {undo_, redo_, find_, findNext_})
    entry->setEnabled(bool(current_));
}

void TEditMenu::Attach(std::function<TScriptGrid*()> current, TScriptGrid& main, TScriptGrid& sub) {
  current_ = std::move(current);
  for (TScriptGrid* grid : {&main, &sub})
    for (const char* name : kGridActions)
      if (auto* a = grid->findChild<QAction*>(QString::fromLatin1(name)))
        a->setShortcuts({});
  EnableKeys();
}

void TEditMenu::Detach() {
  current_ = nullptr;
  EnableKeys();
}

void TEditMenu::ShowState() {
  TScriptGrid* grid = current_ ? current_() : nullptr;
  auto own = [grid](const char* name) {
    return grid ? grid->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
  };
  QAction* entries[] = {undo_, redo_, find_, findNext_};
  for (int i = 0; i < 4; ++i) {
    const QAction* a = own(kGridActions[i]);
    entries[i]->setEnabled(a && a->isEnabled());
  }
  // The undo stack names the step ("元に戻す 行の挿入"); the entry says the same.
  for (auto [entry, name] : {std::pair{undo_, "actUndo"}, std::pair{redo_, "actRedo"}})
    if (const QAction* a = own(name))
      entry->setText(a->text());
}

void TEditMenu::Trigger(const char* gridAction) {
  if (TScriptGrid* grid = current_ ? current_() : nullptr)
    if (auto* a = grid->findChild<QAction*>(QString::fromLatin1(gridAction)); a && a->isEnabled())
      a->trigger();
}
