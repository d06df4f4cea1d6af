#pragma once
// TConsolePage: the "Command" tab — the memo CMDMemo and "実 行" (run a statement, "Success!")
// and "表 示" (show the rows a statement returns in the sub grid).

#include <QWidget>

#include "authoring/Console.h"

class QPlainTextEdit;
class TDataModule1;
class TScriptGrid;
class TToolHost;

class TConsolePage : public QWidget {
  Q_OBJECT
public:
  TConsolePage(TDataModule1& data, TToolHost& host, TScriptGrid& subGrid,
               QWidget* parent = nullptr);

  QPlainTextEdit& Memo() { return *memo_; }
  void btnScriptEditClick();
  void btnShowClick();

private:
  bool RunMemo();

  TDataModule1& data_;
  TToolHost& host_;
  TScriptGrid& sub_;
  TConsole console_;
  QPlainTextEdit* memo_;
};
