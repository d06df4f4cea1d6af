#pragma once
// The backlog on the accessibility bus: a list named "履歴" whose entries are its lines, oldest
// first, each named by its text (a choice taken says so), so a screen reader can read back what
// was said.

#include <vector>

#include <QAccessibleWidget>

class TBacklogView;

class TBacklogAccessible : public QAccessibleWidget {
public:
  explicit TBacklogAccessible(TBacklogView* view);
  ~TBacklogAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

private:
  void Make() const;
  mutable std::vector<QAccessible::Id> items_; // made when the bus first asks
};
