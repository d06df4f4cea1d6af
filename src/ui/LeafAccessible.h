#pragma once
// TLeafAccessible: what a leaf of a widget's accessible tree answers like any other leaf (no
// children, its name, the widget as parent and window), so that a leaf says only what it is.

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

template <class TOwner> class TLeafAccessible : public QAccessibleInterface {
public:
  TLeafAccessible(TOwner* owner, QString text) : owner_(owner), text_(std::move(text)) {}

  bool isValid() const override { return owner_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

protected:
  QPointer<TOwner> owner_;
  QString text_;
};
