/*
 * Keeps a statement's result for the model's whole life and answers a view's size questions from
 * it; the rows do not change afterwards, so no change signals are needed.
 */
#pragma once
// TConsoleResultModel: the rows a console statement returned, read only, for the sub grid.

#include <QAbstractTableModel>

#include "authoring/Console.h"

class TConsoleResultModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TConsoleResultModel(TConsoleResult result, QObject* parent = nullptr)
      : QAbstractTableModel(parent), result_(std::move(result)) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // Rows of a table have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(result_.rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(result_.columns.size());
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  TConsoleResult result_;
};
