/*
 * Offers the backlog view to assistive technology as a list whose children are its laid-out lines.
 * The children are made together by the first query that needs them, held by registered id and
 * deleted with the list. Each child keeps an index and its text and asks the view for its place
 * whenever queried, so scrolling needs no update here.
 */
#include "ui/player/BacklogAccessible.h"

#include <QPointer>
#include <QWindow>

#include "ui/LeafAccessible.h"
#include "ui/player/BacklogView.h"

namespace {
class TBacklogLineAccessible : public TLeafAccessible<TBacklogView> {
public:
  TBacklogLineAccessible(TBacklogView* view, int index, QString text)
      : TLeafAccessible(view, std::move(text)), index_(index) {}
  QRect rect() const override {
    // Without a view, or with an index past its lines, the place is an empty rectangle.
    if (!owner_ || size_t(index_) >= owner_->Items().size())
      return {};
    const QRect shown = owner_->Shown(owner_->Items()[size_t(index_)].rect);
    return QRect(owner_->mapToGlobal(shown.topLeft()), shown.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    const QRect shown = rect();
    // Both rectangles are in global coordinates. An empty one intersects nothing, so a line
    // without a place counts as offscreen.
    s.offscreen =
        !owner_ || !QRect(owner_->mapToGlobal(QPoint()), owner_->size()).intersects(shown);
    return s;
  }

private:
  int index_;
};
} // namespace

TBacklogAccessible::TBacklogAccessible(TBacklogView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

TBacklogAccessible::~TBacklogAccessible() {
  for (QAccessible::Id id : items_)
    QAccessible::deleteAccessibleInterface(id);
}

void TBacklogAccessible::Make() const {
  if (!items_.empty())
    return;
  auto* view = static_cast<TBacklogView*>(widget());
  const auto& items = view->Items();
  for (size_t i = 0; i < items.size(); ++i) {
    QString text = items[i].text;
    if (items[i].choice)
      text =
          (items[i].taken ? TBacklogView::tr("選んだ選択肢：%1") : TBacklogView::tr("選択肢：%1"))
              .arg(text);
    // Children are pushed in the order of Items(), so a child's position here equals its index_.
    items_.push_back(
        QAccessible::registerAccessibleInterface(new TBacklogLineAccessible(view, int(i), text)));
  }
}

int TBacklogAccessible::childCount() const {
  Make();
  return int(items_.size());
}

QAccessibleInterface* TBacklogAccessible::child(int index) const {
  Make();
  return index >= 0 && index < int(items_.size())
             ? QAccessible::accessibleInterface(items_[size_t(index)])
             : nullptr;
}

int TBacklogAccessible::indexOfChild(const QAccessibleInterface* child) const {
  Make();
  for (size_t i = 0; i < items_.size(); ++i)
    if (QAccessible::accessibleInterface(items_[i]) == child)
      return int(i);
  return -1;
}
