#include "ui/player/BacklogAccessible.h"

#include <QPointer>
#include <QWindow>

#include "ui/player/BacklogView.h"

namespace {
class TBacklogLineAccessible : public QAccessibleInterface {
public:
  TBacklogLineAccessible(TBacklogView* view, int index, QString text)
      : view_(view), index_(index), text_(std::move(text)) {}
  bool isValid() const override { return view_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!view_ || size_t(index_) >= view_->Items().size())
      return {};
    const QRect shown = view_->Shown(view_->Items()[size_t(index_)].rect);
    return QRect(view_->mapToGlobal(shown.topLeft()), shown.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    const QRect shown = rect();
    s.offscreen = !view_ || !QRect(view_->mapToGlobal(QPoint()), view_->size()).intersects(shown);
    return s;
  }

private:
  QPointer<TBacklogView> view_;
  int index_;
  QString text_;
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
