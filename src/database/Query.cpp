#include "database/Query.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "database/Database.h"

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Our statements all read one table: "select * from T [where …] [order by …]". Reading the
// rowid alongside lets edits go back to the row they came from; ordering by rowid after the
// given order keeps rows with equal keys in a stable order.
struct Rewritten {
  std::string table;
  std::string sql;
};

// Reads the next word of a statement, after any white space.
std::string NextWord(const std::string& sql, size_t& pos) {
  while (pos < sql.size() && std::isspace(static_cast<unsigned char>(sql[pos])))
    ++pos;
  const size_t start = pos;
  while (pos < sql.size() && !std::isspace(static_cast<unsigned char>(sql[pos])))
    ++pos;
  return sql.substr(start, pos - start);
}

// True when the statement ends with "order by <column>".
bool EndsWithOrderBy(const std::string& rest) {
  std::vector<std::string> words;
  size_t pos = 0;
  for (std::string w = NextWord(rest, pos); !w.empty(); w = NextWord(rest, pos))
    words.push_back(Lower(w));
  const size_t n = words.size();
  return n >= 3 && words[n - 3] == "order" && words[n - 2] == "by" &&
         IsPlainIdentifier(words[n - 1]);
}

Rewritten RewriteSelect(const std::string& sql, const std::string& schema) {
  size_t pos = 0;
  const bool selectAll = Lower(NextWord(sql, pos)) == "select" && NextWord(sql, pos) == "*" &&
                         Lower(NextWord(sql, pos)) == "from";
  Rewritten r{selectAll ? NextWord(sql, pos) : std::string(), ""};
  if (!selectAll || r.table.empty())
    throw EDatabaseError("このクエリは扱えません: " + sql);
  CheckTableName(r.table);
  if (!schema.empty()) {
    CheckTableName(schema);
    r.table = schema + "." + r.table;
  }
  std::string rest = sql.substr(pos);
  rest += EndsWithOrderBy(rest) ? ", rowid" : " order by rowid";
  r.sql = "select rowid, * from " + r.table + rest;
  return r;
}

TFieldValue ColumnValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
  case SQLITE_INTEGER:
    return static_cast<int64_t>(sqlite3_column_int64(stmt, i));
  case SQLITE_FLOAT:
    return sqlite3_column_double(stmt, i);
  case SQLITE_NULL:
    return std::monostate{};
  case SQLITE_BLOB: {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
    return TBlob{std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)))};
  }
  default: {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
  }
  }
}

void Bind(sqlite3_stmt* stmt, int i, const TFieldValue& v) {
  if (const auto* n = std::get_if<int64_t>(&v))
    sqlite3_bind_int64(stmt, i, *n);
  else if (const auto* d = std::get_if<double>(&v))
    sqlite3_bind_double(stmt, i, *d);
  else if (const auto* s = std::get_if<std::string>(&v))
    sqlite3_bind_text(stmt, i, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  else if (const auto* b = std::get_if<TBlob>(&v))
    sqlite3_bind_blob(stmt, i, b->bytes.data(), static_cast<int>(b->bytes.size()),
                      SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(stmt, i);
}
} // namespace

TQuery::TQuery(TDatabase& db, std::string name) : db_(db), name_(std::move(name)) {}

void TQuery::Open() {
  Close();
  std::string sql;
  for (const auto& line : SQL)
    sql += (sql.empty() ? "" : "\n") + line;
  const Rewritten r = RewriteSelect(sql, Schema);
  table_ = r.table;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_.Handle(), r.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    db_.Fail(sql);
  const int n = sqlite3_column_count(stmt);
  for (int i = 1; i < n; ++i) {
    columns_.emplace_back(sqlite3_column_name(stmt, i));
    lowerColumns_.push_back(Lower(columns_.back()));
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    rowids_.push_back(sqlite3_column_int64(stmt, 0));
    std::vector<TFieldValue>& row = rows_.emplace_back();
    row.reserve(n - 1);
    for (int i = 1; i < n; ++i)
      row.push_back(ColumnValue(stmt, i));
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    Close();
    db_.Fail(sql);
  }
  updateSql_.assign(columns_.size(), std::string());
  active_ = true;
  recNo_ = 0;
}

void TQuery::Close() {
  if (editing_)
    Cancel();
  active_ = false;
  columns_.clear();
  lowerColumns_.clear();
  rowids_.clear();
  rows_.clear();
  recNo_ = 0;
}

void TQuery::First() { MoveTo(0); }
void TQuery::Last() { MoveTo(std::max(0, RecordCount() - 1)); }
void TQuery::Next() { MoveTo(std::min(recNo_ + 1, RecordCount())); }
void TQuery::Prior() { MoveTo(std::max(recNo_ - 1, 0)); }

void TQuery::MoveTo(int recNo) {
  if (editing_)
    Post();
  recNo_ = std::clamp(recNo, 0, RecordCount());
}

bool TQuery::Locate(std::string_view field, int64_t value) {
  const int f = RequireField(field);
  if (editing_)
    Post();
  for (int i = 0; i < RecordCount(); ++i) {
    const TFieldValue& v = rows_[i][f];
    const int64_t* n = std::get_if<int64_t>(&v);
    const bool equal =
        n ? *n == value : (std::holds_alternative<double>(v) && std::get<double>(v) == value);
    if (equal) {
      recNo_ = i;
      return true;
    }
  }
  return false;
}

int TQuery::FieldIndex(std::string_view name) const {
  const std::string lower = Lower(name);
  for (size_t i = 0; i < lowerColumns_.size(); ++i)
    if (lowerColumns_[i] == lower)
      return static_cast<int>(i);
  return -1;
}

int TQuery::RequireField(std::string_view name) const {
  const int f = FieldIndex(name);
  if (f < 0)
    throw EDatabaseError(name_ + ": フィールド '" + std::string(name) + "' が見つかりません");
  return f;
}

void TQuery::CheckCurrent() const {
  if (!active_)
    throw EDatabaseError(name_ + ": クエリが開かれていません");
  if (Eof())
    throw EDatabaseError(name_ + ": 現在のレコードがありません");
}

const TFieldValue& TQuery::Value(int field) const {
  CheckCurrent();
  if (field < 0 || field >= static_cast<int>(columns_.size()))
    throw EDatabaseError(name_ + ": フィールド番号が範囲外です");
  return rows_[recNo_][field];
}

int64_t TQuery::AsInteger(int field) const {
  const TFieldValue& v = Value(field);
  if (const auto* n = std::get_if<int64_t>(&v))
    return *n;
  if (const auto* d = std::get_if<double>(&v))
    return static_cast<int64_t>(*d);
  if (const auto* s = std::get_if<std::string>(&v)) {
    try {
      return s->empty() ? 0 : std::stoll(*s);
    } catch (const std::exception&) {
      throw EDatabaseError(name_ + ": '" + *s + "' は整数ではありません");
    }
  }
  return 0;
}

std::string TQuery::AsString(int field) const {
  const TFieldValue& v = Value(field);
  if (const auto* s = std::get_if<std::string>(&v))
    return *s;
  if (const auto* n = std::get_if<int64_t>(&v))
    return std::to_string(*n);
  if (const auto* d = std::get_if<double>(&v))
    return std::to_string(*d);
  if (const auto* b = std::get_if<TBlob>(&v))
    return b->bytes;
  return "";
}

bool TQuery::IsNull(std::string_view name) const {
  return std::holds_alternative<std::monostate>(Value(RequireField(name)));
}

void TQuery::Edit() {
  CheckCurrent();
  editing_ = true;
}

void TQuery::SetField(std::string_view name, TFieldValue value) {
  SetField(RequireField(name), std::move(value));
}

void TQuery::SetField(int field, TFieldValue value) {
  if (!editing_)
    throw EDatabaseError(name_ + ": 編集状態ではありません");
  Value(field); // checks the row and the field
  if (std::find(dirty_.begin(), dirty_.end(), field) == dirty_.end()) {
    dirty_.push_back(field);
    originals_.push_back(rows_[recNo_][field]);
  }
  rows_[recNo_][field] = std::move(value);
}

void TQuery::Append() {
  if (!active_)
    throw EDatabaseError(name_ + ": クエリが開かれていません");
  if (editing_)
    Post();
  recNo_ = RecordCount();
  Insert();
}

void TQuery::Insert() {
  if (!active_)
    throw EDatabaseError(name_ + ": クエリが開かれていません");
  if (editing_)
    Post();
  insertedAt_ = std::clamp(recNo_, 0, RecordCount());
  rows_.emplace(rows_.begin() + insertedAt_, columns_.size());
  rowids_.emplace(rowids_.begin() + insertedAt_, 0);
  recNo_ = insertedAt_;
  editing_ = true;
  appending_ = true;
}

void TQuery::Delete() {
  if (editing_)
    Cancel();
  CheckCurrent();
  const std::string sql = "delete from " + table_ + " where rowid = ?";
  db_.BeforeWrite();
  sqlite3_stmt* stmt = db_.Prepare(sql);
  sqlite3_bind_int64(stmt, 1, rowids_[recNo_]);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE)
    db_.Fail(sql);
  rows_.erase(rows_.begin() + recNo_);
  rowids_.erase(rowids_.begin() + recNo_);
}

const TFieldValue& TQuery::ValueAt(int recNo, int field) const {
  if (!active_ || recNo < 0 || recNo >= RecordCount() || field < 0 ||
      field >= static_cast<int>(columns_.size()))
    throw EDatabaseError(name_ + ": レコードまたはフィールドが範囲外です");
  return rows_[recNo][field];
}

int TQuery::RecNoOfRowId(int64_t rowid) const {
  for (int i = 0; i < RecordCount(); ++i)
    if (rowids_[i] == rowid)
      return i;
  return -1;
}

void TQuery::Post() {
  if (!editing_)
    return;
  editing_ = false;
  const bool appending = appending_;
  appending_ = false;
  std::vector<int> dirty;
  dirty.swap(dirty_);
  originals_.clear();
  std::string sql;
  if (appending) {
    std::string names, marks;
    for (int f : dirty) {
      names += (names.empty() ? "" : ", ") + columns_[f];
      marks += marks.empty() ? "?" : ", ?";
    }
    sql = dirty.empty() ? "insert into " + table_ + " default values"
                        : "insert into " + table_ + " (" + names + ") values (" + marks + ")";
  } else if (dirty.size() == 1) {
    // The sequencer's read mark: one field per row, so its statement text is kept.
    std::string& cached = updateSql_[dirty[0]];
    if (cached.empty())
      cached = "update " + table_ + " set " + columns_[dirty[0]] + " = ? where rowid = ?";
    sql = cached;
  } else {
    if (dirty.empty())
      return;
    std::string sets;
    for (int f : dirty)
      sets += (sets.empty() ? "" : ", ") + columns_[f] + " = ?";
    sql = "update " + table_ + " set " + sets + " where rowid = ?";
  }
  db_.BeforeWrite();
  sqlite3_stmt* stmt = db_.Prepare(sql);
  int i = 1;
  for (int f : dirty)
    Bind(stmt, i++, rows_[recNo_][f]);
  if (!appending)
    sqlite3_bind_int64(stmt, i, rowids_[recNo_]);
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE)
    db_.Fail(sql);
  if (appending)
    rowids_[recNo_] = sqlite3_last_insert_rowid(db_.Handle());
  lastPosted_ = std::move(dirty);
  if (AfterPost)
    AfterPost();
}

void TQuery::Cancel() {
  editing_ = false;
  if (!appending_)
    for (size_t i = 0; i < dirty_.size(); ++i)
      rows_[recNo_][dirty_[i]] = originals_[i];
  dirty_.clear();
  originals_.clear();
  if (appending_) {
    appending_ = false;
    rows_.erase(rows_.begin() + insertedAt_);
    rowids_.erase(rowids_.begin() + insertedAt_);
    recNo_ = std::min(insertedAt_, RecordCount());
  }
}
