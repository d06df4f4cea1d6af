#pragma once
// TScriptGridModel: a table model straight over a script recordset (grdMAIN over adoMAIN, grdSUB
// over adoSub), never a copy. Cells are read from the recordset's snapshot without moving its
// current row; an edit goes through Edit/Post (as an undoable step when an undo stack is set),
// so read marks, the label picker and the running loop see it. Command_Name and Effect_Name are
// lookups of the code columns; editing a name writes its code. The header says what each column
// means for the current row's command, and cells a row's command does not read are dimmed.

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "authoring/RowEdits.h"
#include "ui/workbench/ColumnHelpText.h"

class QUndoStack;
class TDataModule1;

class TScriptGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum class Kind { Stored, CommandName, EffectName };
  struct Column {
    const char* header;
    const char* field; // the stored column shown or looked up
    Kind kind;
  };
  /// The grids' columns, in their order.
  static const std::vector<Column>& Columns();

  TScriptGridModel(TQuery& query, TDataModule1& data, QObject* parent = nullptr);

  TQuery& Query() { return query_; }
  void SetUndoStack(QUndoStack* stack) { undo_ = stack; }
  /// Asked for the row under the running loop; it is highlighted while this says yes.
  void SetRunningCheck(std::function<bool()> running) { running_ = std::move(running); }
  /// Shows a refused edit (a code that is no integer, an unknown name).
  std::function<void(const QString&)> onError;

  /// Re-reads everything: after the recordset was reopened, grew or shrank.
  void Refresh();
  /// True when the recordset's rows no longer match what the view was told.
  bool Stale() const;
  /// Repaints the rows from the one the running loop left to the one it reached.
  void RunningRowMoved();
  int RunningRow() const;
  /// Retells the header when the recordset's current row now has another command.
  void CurrentRowMoved();
  /// Every caption a column's header can show, one for each command that reads it.
  QStringList Captions(int column) const;
  /// The command a row runs (an empty cell reads as 0); none for a cell that is no integer.
  std::optional<int32_t> CommandOf(int row) const;

  /// The command and effect names, for the name pickers.
  QStringList CommandNames() const;
  QStringList EffectNames() const;

  // The raw operations behind the undo steps; each keeps the view in step. A row written back
  // by an undo gets a new rowid; it stands in for the old one, so older steps still find it.
  bool WriteCellNow(int64_t rowid, int field, const TFieldValue& value);
  /// replaces: the rowid the row had before it was deleted (0: a new row).
  int64_t RestoreRowNow(const TRowImage& row, int recNo, int64_t replaces = 0);
  bool DeleteRowNow(int64_t rowid);
  /// The rowid a row has now, following the rows written back in its place.
  int64_t Resolve(int64_t rowid) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  /// Rows no route of the last story-map run reaches, by table, marked grey in the row header
  /// of the table `currentTable` names, until the next run replaces them.
  void SetUnreached(std::map<std::string, std::set<int64_t>> rows,
                    std::function<std::string()> currentTable);

  /// The stored field a view column edits (the code column for a lookup), or -1.
  int FieldOf(int column) const;

private:
  void ReadLookups();
  bool ParseCell(int column, const QVariant& value, TFieldValue& out) const;
  std::optional<int32_t> CurrentCommand() const;
  QVariant HelpData(int column, std::optional<int32_t> code, int role) const;

  TQuery& query_;
  TDataModule1& data_;
  QUndoStack* undo_ = nullptr;
  std::function<bool()> running_;
  std::vector<int> fields_; // recordset field of each column, -1 when missing
  int commandField_ = -1;
  TColumnHelpText help_;
  std::optional<int32_t> headerCommand_; // the command the header was last told of
  std::map<int64_t, QString> commandNames_, effectNames_;
  int rows_ = 0;
  bool active_ = false;
  int lastRunningRow_ = -1;
  std::map<int64_t, int64_t> replacedBy_;
  std::map<std::string, std::set<int64_t>> unreached_;
  std::function<std::string()> currentTable_;
  bool Unreached(int row) const;
};
