#pragma once
// TBasicEditPanel: the upper panel of the "BasicEdit" tab — the source and destination tables,
// the range boxes, and new, drop, copy all and copy range. A range copy is one undoable step in
// the main grid.

#include <QWidget>

#include "authoring/TableTools.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class TScriptGrid;
class TToolHost;

class TBasicEditPanel : public QWidget {
  Q_OBJECT
public:
  TBasicEditPanel(TDataModule1& data, TToolHost& host, const std::string& gameFolder,
                  TScriptGrid& mainGrid, TScriptGrid& subGrid, QWidget* parent = nullptr);

  TTableTools& Tools() { return tools_; }
  /// Reload puts the run table here.
  void SetDstScript(const QString& name);

  void cmbSrcScriptChange();
  void btmNewTableClick();
  void btnDestroyTableClick();
  void btnCopyAllScriptClick();
  void btnCopyScriptClick();

private:
  /// The drop-down's list, made as it opens.
  void FillSourceList();
  void ReadFields();
  void ShowFields();
  void AfterTool();

  TDataModule1& data_;
  TTableTools tools_;
  TScriptGrid& main_;
  TScriptGrid& sub_;
  QComboBox* cmbSrcScript_;
  QLineEdit* edtDstScript_;
  QSpinBox *edtSrcScriptStart_, *edtSrcScriptEnd_, *edtDstScriptNo_;
};
