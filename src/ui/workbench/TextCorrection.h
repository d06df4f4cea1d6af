#pragma once
// TTextCorrection: the lower group of the "BasicEdit" tab, "テキスト/ファイル名 修正欄" — the memo
// DBMemo1 over text_exec of the main query's current row, the picture and sound name pickers,
// "ｷｬﾝｾﾙ" and "確定".

#include <QGroupBox>

#include <string>

#include "authoring/RowWriters.h"

class QPlainTextEdit;
class QTimer;
class TScriptGrid;

class TTextCorrection : public QGroupBox {
  Q_OBJECT
public:
  TTextCorrection(TDataModule1& data, TToolHost& host, TScriptGrid& mainGrid,
                  std::string gameFolder, QWidget* parent = nullptr);

  QPlainTextEdit* DBMemo1;
  void btnTextPostClick();
  void btnCancelClick();
  void btnImageName_GetClick();
  void btnSoundName_GetClick();
  /// A picked file's name into the current row (the pickers' second half, for tests too).
  void PutFileName(const QString& path);

private:
  void ShowCurrentRow();
  void MemoEdited();

  TDataModule1& data_;
  TRowWriters writers_;
  TScriptGrid& main_;
  std::string gameFolder_;
  QTimer* follow_;
  bool showing_ = false;
  int64_t shownRowId_ = -1;
};
