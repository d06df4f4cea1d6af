#pragma once
// TGridNavigator: the navigator over a script grid (DBNavigator1 over the main table): first,
// last, insert, delete, cancel and refresh.

#include <QWidget>

class TScriptGrid;

class TGridNavigator : public QWidget {
  Q_OBJECT
public:
  TGridNavigator(TScriptGrid& grid, const QString& name, QWidget* parent = nullptr);
};
