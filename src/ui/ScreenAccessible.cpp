/*
 * Presents what the game screen shows to assistive technology as child objects that have no
 * widgets of their own. A Qt accessibility factory builds the screen's interface, which registers
 * one item for the page and one for each choice and keeps their ids in items_, page first. Show
 * turns screen events into a full rebuild, an append or a move of the focus, and sends the
 * matching accessibility events. Item positions matter throughout: the highlighted choice,
 * focusItem_ and the child indexes are all worked out from the order of items_.
 */
#include "ui/ScreenAccessible.h"

#include <algorithm>

#include <QWindow>

#include "ui/GameScreen.h"
#include "ui/LeafAccessible.h"
#include "ui/player/BacklogAccessible.h"
#include "ui/player/BacklogView.h"

namespace {

// One thing the screen shows: the page, or a choice that can be taken.
class TScreenItem : public TLeafAccessible<TGameScreen>, public QAccessibleActionInterface {
public:
  // A choice of -1 makes the item the page; 0 and up is the index that choiceActivated sends back
  // to the screen.
  TScreenItem(TGameScreen* screen, int choice, QString text, QRect gameRect)
      : TLeafAccessible(screen, std::move(text)), choice_(choice), gameRect_(gameRect) {}

  // Scales game coordinates to the frame as it is drawn now, then moves them to desktop
  // coordinates. With a frame twice the game's width, a choice at x = 100 begins 200 pixels right
  // of the frame's corner. An empty gameRect_ stands for the whole picture.
  QRect rect() const override {
    if (!owner_)
      return {};
    const QRect frame = owner_->FrameRect();
    const QRect game =
        gameRect_.isEmpty() ? QRect(0, 0, TGameScreen::kWidth, TGameScreen::kHeight) : gameRect_;
    const double sx = double(frame.width()) / TGameScreen::kWidth;
    const double sy = double(frame.height()) / TGameScreen::kHeight;
    const QPoint corner = owner_->mapToGlobal(frame.topLeft());
    return QRect(corner.x() + int(game.x() * sx), corner.y() + int(game.y() * sy),
                 int(game.width() * sx), int(game.height() * sy));
  }
  QAccessible::Role role() const override {
    return choice_ < 0 ? QAccessible::StaticText : QAccessible::Button;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    // The flag alone is not enough: it stays set while another view has the keys, so the state
    // asks HasKeys each time.
    s.focused = focused_ && owner_ && TGameScreenAccessible::HasKeys(owner_);
    return s;
  }
  // A choice's press takes it; the page's goes on, as a click does.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !owner_)
      return;
    if (choice_ >= 0)
      emit owner_->choiceActivated(choice_);
    else
      emit owner_->pageActivated();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  void SetFocused(bool on) { focused_ = on; }

private:
  int choice_; // -1: the page
  QRect gameRect_;
  bool focused_ = false;
};

// The class name has to match before the cast, since the factory gets a plain QObject. Null tells
// Qt that this factory does not serve the class.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TGameScreen"))
    return new TGameScreenAccessible(static_cast<TGameScreen*>(object));
  if (className == QLatin1String("TBacklogView"))
    return new TBacklogAccessible(static_cast<TBacklogView*>(object));
  return nullptr;
}

} // namespace

void InstallScreenAccessibility() {
  // The initializer of a static local runs once, so further calls do not install the factory
  // again.
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
}

// The bus may first ask long after the screen began to show things: what it shows now is there
// from the start.
TGameScreenAccessible::TGameScreenAccessible(TGameScreen* screen)
    : QAccessibleWidget(screen, QAccessible::Client) {
  const TScreenText& now = screen->Reading();
  Rebuild(now, screen->ChoiceRects());
}

TGameScreenAccessible::~TGameScreenAccessible() { Drop(); }

// Each item is announced as destroyed while its interface still exists, because the event needs
// it; only then is the id deleted. Afterwards items_ is empty and focusItem_ is -1.
void TGameScreenAccessible::Drop() {
  for (QAccessible::Id id : items_) {
    if (QAccessibleInterface* item = QAccessible::accessibleInterface(id)) {
      QAccessibleEvent gone(item, QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&gone);
    }
    QAccessible::deleteAccessibleInterface(id);
  }
  items_.clear();
  focusItem_ = -1;
}

// Gives null for an index out of range, so a focusItem_ of -1 can be passed in unchecked.
QAccessibleInterface* TGameScreenAccessible::Item(int index) const {
  return index >= 0 && index < int(items_.size())
             ? QAccessible::accessibleInterface(items_[size_t(index)])
             : nullptr;
}

// Replaces the whole set without announcing the new items; Show does that, while the constructor
// needs no announcement.
void TGameScreenAccessible::Rebuild(const TScreenText& now, const std::vector<QRect>& choiceRects) {
  Drop();
  auto* screen = static_cast<TGameScreen*>(widget());
  // A page with text becomes an item only while the screen waits or offers choices. Without either
  // the set can end up empty.
  if (!now.page.empty() && (now.waiting || !now.choices.empty()))
    items_.push_back(QAccessible::registerAccessibleInterface(
        new TScreenItem(screen, -1, QString::fromStdString(now.page), {})));
  // A choice with no rectangle gets an empty one, which its item reports as the whole picture.
  for (size_t i = 0; i < now.choices.size(); ++i)
    items_.push_back(QAccessible::registerAccessibleInterface(
        new TScreenItem(screen, int(i), QString::fromStdString(now.choices[i]),
                        i < choiceRects.size() ? choiceRects[i] : QRect())));
  // The page, or the highlighted choice, is what a reader reads first.
  const int first = std::max(0, int(items_.size()) - int(now.choices.size()));
  // With a page and two choices, items_ holds 3 and first is 1, so highlighted 1 gives item 2.
  // Without a page first is 0. With nothing highlighted the first item takes the focus.
  focusItem_ = items_.empty() ? -1 : now.highlighted >= 0 ? first + now.highlighted : 0;
  for (size_t i = 0; i < items_.size(); ++i)
    static_cast<TScreenItem*>(Item(int(i)))->SetFocused(int(i) == focusItem_);
}

// The choices typed after the first join the set; the reader stays where it was.
void TGameScreenAccessible::Append(const TScreenText& now, const std::vector<QRect>& choiceRects) {
  auto* screen = static_cast<TGameScreen*>(widget());
  // Starts after the choices already registered: with one present and three in `now`, only indexes
  // 1 and 2 are added. The older items keep their ids.
  for (size_t i = Choices(); i < now.choices.size(); ++i) {
    items_.push_back(QAccessible::registerAccessibleInterface(
        new TScreenItem(screen, int(i), QString::fromStdString(now.choices[i]),
                        i < choiceRects.size() ? choiceRects[i] : QRect())));
    QAccessibleEvent added(QAccessible::accessibleInterface(items_.back()),
                           QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&added);
  }
}

// Counts by role because the page may be absent. items_.size() less this count is therefore the
// index of the first choice.
size_t TGameScreenAccessible::Choices() const {
  size_t n = 0;
  for (size_t i = 0; i < items_.size(); ++i)
    n += Item(int(i))->role() == QAccessible::Button ? 1 : 0;
  return n;
}

void TGameScreenAccessible::Show(const TScreenText& now, const std::vector<QRect>& choiceRects,
                                 const std::vector<TScreenEvent>& events) {
  bool anew = false, highlight = false, added = false;
  for (TScreenEvent e : events) {
    anew = anew || e == TScreenEvent::PageShown || e == TScreenEvent::ChoicesShown ||
           e == TScreenEvent::WentOn;
    highlight = highlight || e == TScreenEvent::Highlighted;
    added = added || e == TScreenEvent::ChoiceAdded;
  }
  // Runs before the highlight is handled, so that a choice added and highlighted in the same batch
  // already has its item. A rebuild takes in every choice anyway and makes this needless.
  if (added && !anew)
    Append(now, choiceRects);
  if (anew) {
    Rebuild(now, choiceRects);
    // The new objects are announced before one of them takes the focus, so a reader knows the
    // object that the focus event names.
    for (QAccessible::Id id : items_) {
      QAccessibleEvent added(QAccessible::accessibleInterface(id), QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&added);
    }
    Focus(Item(focusItem_));
  } else if (highlight && now.highlighted >= 0) {
    Focus(Item(int(items_.size() - Choices()) + now.highlighted));
  }
}

// Without a window manager the window may never be told it is active; what counts is that the
// screen, not a view over it, is where its window sends the keys.
bool TGameScreenAccessible::HasKeys(const QWidget* screen) {
  const QWidget* focus = screen->window()->focusWidget();
  return focus == screen || (!focus && screen->window()->focusProxy() == screen);
}

// The flags and focusItem_ move even when the screen lacks the keys, so that focusChild gives the
// right item once they return; only the event is held back.
void TGameScreenAccessible::Focus(QAccessibleInterface* item) {
  if (!item)
    return;
  for (size_t i = 0; i < items_.size(); ++i) {
    auto* it = static_cast<TScreenItem*>(Item(int(i)));
    it->SetFocused(it == item);
    if (it == item)
      focusItem_ = int(i);
  }
  if (!TGameScreenAccessible::HasKeys(widget()))
    return; // the backlog or the end has the keys: the reader keeps reading that
  QAccessibleEvent focus(item, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

int TGameScreenAccessible::childCount() const {
  return int(items_.size()) + QAccessibleWidget::childCount();
}

// Items come first and real child widgets follow: with 3 items, index 3 is the base class's child
// 0. childCount and indexOfChild must keep the same shift.
QAccessibleInterface* TGameScreenAccessible::child(int index) const {
  if (index < int(items_.size()))
    return Item(index);
  return QAccessibleWidget::child(index - int(items_.size()));
}

int TGameScreenAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (Item(int(i)) == child)
      return int(i);
  const int widgetIndex = QAccessibleWidget::indexOfChild(child);
  return widgetIndex < 0 ? -1 : widgetIndex + int(items_.size());
}

// A real child widget that has the focus goes before the items.
QAccessibleInterface* TGameScreenAccessible::focusChild() const {
  if (QAccessibleInterface* w = QAccessibleWidget::focusChild())
    return w;
  return HasKeys(widget()) ? Item(focusItem_) : nullptr;
}
