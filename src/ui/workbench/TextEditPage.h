#pragma once
// TTextEditPage: the "TextEdit" tab — the text-window size boxes ("Text Window Create"), the text
// and choice rows ("Text Editor") with the memo Memo2, and the clear-window row. Rows go to the
// main query at the stop line, each one undoable step in the main grid.

#include <QWidget>

#include <functional>
#include <string>

#include "authoring/RowWriters.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TScriptGrid;
class TToolHost;

class TTextEditPage : public QWidget {
  Q_OBJECT
public:
  /// stopLine: the run group's stop line (the insertion line), read and moved on.
  TTextEditPage(TDataModule1& data, TToolHost& host, TScriptGrid& mainGrid, std::string& stopLine,
                QWidget* parent = nullptr);

  /// The boxes as the writer filled them.
  TTextEditFields Fields() const;
  /// The "Text Window Create" boxes: text-window ID, layer ID, line length, lines, font size.
  QLineEdit *edtTextID, *edtImageID, *edtTextLine, *edtTextRow, *edtFontSize;
  QLineEdit *edtTextID2, *edtFontSize2, *edtFlag;
  QSpinBox* edtJump;
  QComboBox *cmbFontColor, *cmbTextMode;
  QPlainTextEdit* Memo2;
  QCheckBox *ckbLineBreak, *ckbClickWait;
  QPushButton* btnCloseChoices;
  /// btnTextWin: opens a text-window editor (set by whoever provides the editor).
  std::function<void()> onTextWin;
  /// Called after a row was written (the run group shows the moved stop line).
  std::function<void()> afterRow;

  void btnAddTextClick();
  void btnClrTextClick();
  void btnCloseChoicesClick();

private:
  void FollowTextMode(const QString& mode);
  void Written(const QString& what);

  TRowWriters writers_;
  TScriptGrid& main_;
  std::string& stopLine_;
};
