#pragma once
// TLabelPicker: the start line's label picker cmbStartSeq — a narrow drop-down button whose list
// shows the label rows as two columns, Seq_No and Label. It reports opening and closing, so the
// run group can widen it over the start line and shrink it back.

#include <QComboBox>

class QStandardItemModel;

class TLabelPicker : public QComboBox {
  Q_OBJECT
public:
  explicit TLabelPicker(QWidget* parent = nullptr);
  /// Replaces the list: one row per label, keyed by its seq_no.
  void SetItems(const std::vector<std::pair<qint64, QString>>& items);
  /// The seq_no of a row of the list.
  qint64 KeyAt(int row) const;
  void showPopup() override;
  void hidePopup() override;

signals:
  void dropDown();
  /// The list closed; emitted after the pick (if any) has been reported.
  void closeUp();
  void picked(qint64 seq_no);

private:
  QStandardItemModel* model_;
  bool open_ = false;
};
