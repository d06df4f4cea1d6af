/*
 * Turns the cells of the stored result into display text and supplies the headers from its column
 * names.
 */
#include "ui/workbench/ConsoleResultModel.h"

QVariant TConsoleResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  const auto& row = result_.rows[static_cast<size_t>(index.row())];
  return QString::fromStdString(row[static_cast<size_t>(index.column())]);
}

QVariant TConsoleResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  // Row headers count from 1, so stored row 0 is labelled 1.
  if (orientation == Qt::Vertical)
    return section + 1;
  return QString::fromStdString(result_.columns[static_cast<size_t>(section)]);
}
