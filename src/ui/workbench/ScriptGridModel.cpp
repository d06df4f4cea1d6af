/*
 * Answers a Qt table view's questions from an open recordset and turns typed text back into field
 * writes. Refresh caches the row count, the field positions and two code-to-name tables; later
 * reads use these and fetch cell values from the recordset on demand. An edit goes from setData
 * through ParseCell to an undo step, or straight to WriteCellNow when no undo stack is set.
 * Because rowCount answers from the cached rows_, whatever changes the number of rows must go
 * through RestoreRowNow or DeleteRowNow, or be followed by Refresh. Rows are addressed by rowid
 * when written, by position when painted.
 */
#include "ui/workbench/ScriptGridModel.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QUndoStack>

#include <charconv>

#include "authoring/CommandHelp.h"
#include "database/DataModule.h"
#include "ui/Translation.h"
#include "ui/workbench/GridUndo.h"

namespace {
// A null field gives a null QString, which shows as an empty cell. Doubles get Qt's default six
// significant digits, so 1234567.0 shows as 1.23457e+06.
QString Text(const TFieldValue& v) {
  if (const auto* s = std::get_if<std::string>(&v))
    return QString::fromStdString(*s);
  if (const auto* n = std::get_if<int64_t>(&v))
    return QString::number(*n);
  if (const auto* d = std::get_if<double>(&v))
    return QString::number(*d);
  return {};
}

bool SameValue(const TFieldValue& a, const TFieldValue& b) {
  // Values of different types count as different, so null and 0 are a real change, and so are the
  // text "5" and the integer 5. Past this check std::get cannot throw.
  if (a.index() != b.index())
    return false;
  if (const auto* s = std::get_if<std::string>(&a))
    return *s == std::get<std::string>(b);
  if (const auto* n = std::get_if<int64_t>(&a))
    return *n == std::get<int64_t>(b);
  return std::holds_alternative<std::monostate>(a);
}

QBrush Dimmed() { return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text); }

// An inactive recordset or a missing column gives an empty map, so the name columns show blanks.
// Rows whose key is not an integer are skipped, and for a repeated key the last row wins.
std::map<int64_t, QString> Lookup(TQuery& q, const char* key, const char* name) {
  std::map<int64_t, QString> out;
  if (!q.Active() || q.FieldIndex(key) < 0 || q.FieldIndex(name) < 0)
    return out;
  const int k = q.FieldIndex(key), n = q.FieldIndex(name);
  for (int i = 0; i < q.RecordCount(); ++i) {
    const TFieldValue key = q.ValueAt(i, k);
    if (const auto* code = std::get_if<int64_t>(&key))
      out[*code] = Text(q.ValueAt(i, n));
  }
  return out;
}
} // namespace

// The order here is the order on screen, and fields_ is filled in the same order, so one column
// number indexes both. Several columns may share a field: Command_Name, command and cmd all edit
// "command".
const std::vector<TScriptGridModel::Column>& TScriptGridModel::Columns() {
  using K = Kind;
  static const std::vector<Column> columns = {
      {"seq_no", "seq_no", K::Stored},
      {"TickCount", "TickCount", K::Stored},
      {"ExecTime", "ExecTime", K::Stored},
      {"label", "label", K::Stored},
      {"Image_ID", "Image_ID", K::Stored},
      {"command", "command", K::Stored},
      {"Command_Name", "command", K::CommandName},
      {"cmd", "command", K::Stored},
      {"command_mode", "command_mode", K::Stored},
      {"ID1", "ID1", K::Stored},
      {"text_view", "text_view", K::Stored},
      {"c1", "c1", K::Stored},
      {"c2", "c2", K::Stored},
      {"c3", "c3", K::Stored},
      {"c4", "c4", K::Stored},
      {"c5", "c5", K::Stored},
      {"c6", "c6", K::Stored},
      {"c7", "c7", K::Stored},
      {"Effect_Name", "Effect", K::EffectName},
      {"Effect", "Effect", K::Stored},
      {"e_time", "e_time", K::Stored},
      {"e_mode", "e_mode", K::Stored},
      {"e_start", "e_start", K::Stored},
      {"e_end", "e_end", K::Stored},
      {"e_FileID", "e_FileID", K::Stored},
  };
  return columns;
}

TScriptGridModel::TScriptGridModel(TQuery& query, TDataModule1& data, QObject* parent)
    : QAbstractTableModel(parent), query_(query), data_(data), help_(EnglishShown()) {
  Refresh();
}

void TScriptGridModel::ReadLookups() {
  commandNames_ = Lookup(data_.adoCOMMAND, "Command_No", "Command_Name");
  effectNames_ = Lookup(data_.adoEFX, "Effect", "Effect_Name");
}

// Everything is recomputed inside the model reset, so the view drops its old indexes before it
// asks again. replacedBy_ is left alone: undo steps made before the refresh still need it to find
// their rows.
void TScriptGridModel::Refresh() {
  beginResetModel();
  active_ = query_.Active();
  rows_ = active_ ? query_.RecordCount() : 0;
  fields_.clear();
  // A column the recordset lacks keeps its place with -1, which makes it blank and read only
  // instead of shifting the ones after it.
  for (const Column& c : Columns())
    fields_.push_back(active_ ? query_.FieldIndex(c.field) : -1);
  commandField_ = active_ ? query_.FieldIndex("command") : -1;
  ReadLookups();
  lastRunningRow_ = -1;
  headerCommand_ = CurrentCommand();
  endResetModel();
}

// Works on any row without moving the current one. Null reads as 0, while a row out of range or a
// value of another type gives none.
std::optional<int32_t> TScriptGridModel::CommandOf(int row) const {
  if (commandField_ < 0 || !query_.Active() || row < 0 || row >= query_.RecordCount())
    return std::nullopt;
  const TFieldValue v = query_.ValueAt(row, commandField_);
  if (std::holds_alternative<std::monostate>(v))
    return 0;
  if (const auto* n = std::get_if<int64_t>(&v))
    return static_cast<int32_t>(*n); // the interpreter's 32 bits
  int32_t code = 0;
  // Text counts only when the whole of it is a number: "12" gives 12, but "12a", " 12" and an
  // empty string give none.
  if (const auto* s = std::get_if<std::string>(&v))
    if (auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), code);
        ec == std::errc() && end == s->data() + s->size())
      return code;
  return std::nullopt;
}

QStringList TScriptGridModel::Captions(int column) const {
  const Column& c = Columns()[static_cast<size_t>(column)];
  QStringList out{QString::fromLatin1(c.header)};
  for (const TCommandHelp& command : CommandHelpTable())
    out << help_.Caption(c.header, c.field, command.code);
  // Many commands may share a caption, so each is kept once; the plain header comes first and
  // stands for a row without a command.
  out.removeDuplicates();
  return out;
}

std::optional<int32_t> TScriptGridModel::CurrentCommand() const {
  if (!query_.Active() || query_.Eof())
    return std::nullopt;
  return CommandOf(query_.RecNo());
}

void TScriptGridModel::CurrentRowMoved() {
  const std::optional<int32_t> code = CurrentCommand();
  // Moving between rows with the same command leaves the header as it is, so the signal is sent
  // only when a caption, tooltip or dimming can differ.
  if (code == headerCommand_)
    return;
  headerCommand_ = code;
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// What a column says of a command: dimmed when the command does not read it, else a tooltip.
QVariant TScriptGridModel::HelpData(int column, std::optional<int32_t> code, int role) const {
  if (!code || column < 0 || column >= columnCount())
    return {};
  const Column& c = Columns()[static_cast<size_t>(column)];
  const bool read = TColumnHelpText::Help(*code, c.field) != nullptr;
  if (role == Qt::ForegroundRole)
    return read ? QVariant() : QVariant(Dimmed());
  return read ? QVariant(help_.Tip(c.header, c.field, *code)) : QVariant();
}

// Only the open state and the row count are compared. A reopen that returns the same number of
// rows is not noticed here and needs a Refresh of its own.
bool TScriptGridModel::Stale() const {
  return active_ != query_.Active() || rows_ != (query_.Active() ? query_.RecordCount() : 0);
}

int TScriptGridModel::RunningRow() const {
  if (!running_ || !running_() || !active_ || query_.Eof())
    return -1;
  return query_.RecNo();
}

void TScriptGridModel::RunningRowMoved() {
  const int now = RunningRow();
  if (now == lastRunningRow_)
    return;
  // The rows in between have run too, and carry new read marks.
  const int first = std::max(0, std::min(lastRunningRow_ < 0 ? now : lastRunningRow_, now));
  const int last = std::min(rows_ - 1, std::max(lastRunningRow_, now));
  if (first <= last)
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
  lastRunningRow_ = now;
}

int TScriptGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TScriptGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

// An invalid index has column -1 and so gets -1 here, which lets callers test the field alone.
int TScriptGridModel::FieldOf(int column) const {
  return column >= 0 && column < static_cast<int>(fields_.size()) ? fields_[column] : -1;
}

QVariant TScriptGridModel::data(const QModelIndex& index, int role) const {
  const int field = FieldOf(index.column());
  // The recordset may have changed under the view since it was last told; never read past it.
  if (!index.isValid() || field < 0 || !query_.Active() || index.row() >= query_.RecordCount())
    return {};
  if (role == Qt::BackgroundRole)
    return index.row() == RunningRow() ? QVariant(QBrush(QColor(255, 236, 150))) : QVariant();
  if (role == Qt::ForegroundRole || role == Qt::ToolTipRole)
    return HelpData(index.column(), CommandOf(index.row()), role);
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  const TFieldValue& v = query_.ValueAt(index.row(), field);
  const Kind kind = Columns()[index.column()].kind;
  if (kind == Kind::Stored)
    return Text(v);
  // A code without a name, or a value that is not an integer, shows as an empty name; the code
  // itself stays visible in the stored column.
  const auto& names = kind == Kind::CommandName ? commandNames_ : effectNames_;
  const auto* code = std::get_if<int64_t>(&v);
  const auto it = code ? names.find(*code) : names.end();
  return it == names.end() ? QString() : it->second;
}

void TScriptGridModel::SetUnreached(std::map<std::string, std::set<int64_t>> rows,
                                    std::function<std::string()> currentTable) {
  unreached_ = std::move(rows);
  currentTable_ = std::move(currentTable);
  // With no rows the range would end at -1, which is not a valid section, so nothing is sent.
  if (rowCount() > 0)
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

bool TScriptGridModel::Unreached(int row) const {
  if (unreached_.empty() || !currentTable_ || !query_.Active() || row >= query_.RecordCount())
    return false;
  // The table name is asked for at each call, so the marks follow a switch of tables without being
  // set again. Rows are matched by seq_no, not position, so rows sharing a number are marked
  // together.
  const auto table = unreached_.find(currentTable_());
  const int field = query_.FieldIndex("seq_no");
  if (table == unreached_.end() || field < 0)
    return false;
  const TFieldValue value = query_.ValueAt(row, field);
  const auto* seq = std::get_if<int64_t>(&value);
  return seq && table->second.count(*seq);
}

QVariant TScriptGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole)
      return section + 1;
    if ((role == Qt::BackgroundRole || role == Qt::ToolTipRole) && Unreached(section))
      return role == Qt::BackgroundRole ? QVariant(QBrush(QColor(160, 160, 160)))
                                        : QVariant(tr("どのルートもこの行に届きません"));
    return {};
  }
  if (section < 0 || section >= columnCount())
    return {};
  const Column& c = Columns()[static_cast<size_t>(section)];
  const std::optional<int32_t> code = CurrentCommand();
  if (role == Qt::DisplayRole)
    return code ? help_.Caption(c.header, c.field, *code) : QString::fromLatin1(c.header);
  if (role == Qt::ToolTipRole && code)
    return help_.Tip(c.header, c.field, *code);
  if (role == Qt::ForegroundRole)
    return HelpData(section, code, role);
  return {};
}

Qt::ItemFlags TScriptGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (FieldOf(index.column()) >= 0)
    f |= Qt::ItemIsEditable;
  return f;
}

// Turns typed text into the value to store. On false, out is untouched and the reason has gone to
// onError, if one is set.
bool TScriptGridModel::ParseCell(int column, const QVariant& value, TFieldValue& out) const {
  const Column& c = Columns()[column];
  const QString text = value.toString();
  auto refuse = [this](const QString& why) {
    if (onError)
      onError(why);
    return false;
  };
  if (c.kind != Kind::Stored) {
    const auto& names = c.kind == Kind::CommandName ? commandNames_ : effectNames_;
    if (text.isEmpty()) {
      out = std::monostate{};
      return true;
    }
    // The match is exact, including case and spaces. If two codes share a name, the lower one is
    // taken, since the map is ordered by code.
    for (const auto& [code, name] : names)
      if (name == text) {
        out = code;
        return true;
      }
    return refuse(tr("'%1' はありません").arg(text));
  }
  const std::string field = c.field;
  // These two columns hold free text, so spaces are kept and an emptied cell becomes an empty
  // string, not null as in the number columns.
  if (field == "label" || field == "text_view") {
    out = text.toStdString();
    return true;
  }
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    out = std::monostate{};
    return true;
  }
  bool ok = false;
  // Surrounding spaces are allowed, so " 12 " stores 12. The range is that of a 32-bit int:
  // 3000000000 is refused although the field type could hold it.
  const int v = trimmed.toInt(&ok);
  if (!ok)
    return refuse(tr("'%1' は有効な整数ではありません").arg(text));
  out = int64_t{v};
  return true;
}

bool TScriptGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const int field = FieldOf(index.column());
  if (role != Qt::EditRole || field < 0 || index.row() >= query_.RecordCount())
    return false;
  TFieldValue next;
  if (!ParseCell(index.column(), value, next))
    return false;
  const TFieldValue before = query_.ValueAt(index.row(), field);
  // Leaving an editor without a change must not add an undo step or write to the database; true
  // tells the view the edit was accepted.
  if (SameValue(before, next))
    return true;
  const int64_t rowid = query_.RowIdAt(index.row());
  if (undo_) {
    // QUndoStack::push runs the command's redo at once, so the write happens here. The step holds
    // the rowid because row positions shift with inserts and deletes.
    undo_->push(new TEditCellCommand(*this, rowid, field, before, next));
    return true;
  }
  return WriteCellNow(rowid, field, next);
}

int64_t TScriptGridModel::Resolve(int64_t rowid) const {
  // Follows the whole chain: a row restored twice may lead from 5 to 9 to 14. An entry pointing to
  // itself would loop forever, which is why RestoreRowNow records only differing rowids.
  for (auto it = replacedBy_.find(rowid); it != replacedBy_.end(); it = replacedBy_.find(rowid))
    rowid = it->second;
  return rowid;
}

bool TScriptGridModel::WriteCellNow(int64_t rowid, int field, const TFieldValue& value) {
  rowid = Resolve(rowid);
  try {
    if (!WriteCell(query_, rowid, field, value))
      return false;
  } catch (const std::exception& e) {
    if (onError)
      onError(TrCore(e.what()));
    return false;
  }
  // The row to repaint is taken from the current row, so this relies on WriteCell leaving the
  // recordset on the row it wrote. The whole row is repainted because columns share fields and
  // dimming depends on the command.
  const int row = query_.RecNo();
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  CurrentRowMoved(); // the current row's command may be the cell just written
  return true;
}

int64_t TScriptGridModel::RestoreRowNow(const TRowImage& row, int recNo, int64_t replaces) {
  // The wanted position may lie past the end by now: 12 in a grid of 10 rows becomes 10, which
  // appends. The result is the new rowid, or 0 on failure.
  recNo = std::clamp(recNo, 0, rows_);
  int64_t rowid = 0;
  try {
    rowid = RestoreRow(query_, row, recNo);
  } catch (const std::exception& e) {
    if (onError)
      onError(TrCore(e.what()));
    return 0;
  }
  if (replaces != 0 && replaces != rowid)
    replacedBy_[replaces] = rowid;
  // The view reads the recordset only after it has been told, so telling it now is in time.
  beginInsertRows({}, recNo, recNo);
  rows_ = query_.RecordCount();
  endInsertRows();
  return rowid;
}

bool TScriptGridModel::DeleteRowNow(int64_t rowid) {
  rowid = Resolve(rowid);
  // The position has to be looked up before the delete, as the rowid cannot be found afterwards.
  // The view is told only once the delete has succeeded, so a failure leaves both sides unchanged.
  const int recNo = query_.RecNoOfRowId(rowid);
  if (recNo < 0)
    return false;
  try {
    DeleteRowId(query_, rowid);
  } catch (const std::exception& e) {
    if (onError)
      onError(TrCore(e.what()));
    return false;
  }
  beginRemoveRows({}, recNo, recNo);
  rows_ = query_.RecordCount();
  endRemoveRows();
  return true;
}

// Names come in the order of their codes, not alphabetically, and ParseCell accepts each of them
// as typed.
QStringList TScriptGridModel::CommandNames() const {
  QStringList out;
  for (const auto& [code, name] : commandNames_)
    out << name;
  return out;
}

QStringList TScriptGridModel::EffectNames() const {
  QStringList out;
  for (const auto& [code, name] : effectNames_)
    out << name;
  return out;
}
