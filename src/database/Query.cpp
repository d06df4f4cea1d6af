#include "database/Query.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Saying.h"
#include "database/Database.h"
#include "database/RowReader.h"
#include "database/RowSet.h"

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
  std::string table; // quoted, and qualified by its attached database when it has one
  std::string sql;
  bool wholeTable = false; // no condition: every row of the table
  std::string orderColumn; // lower case; empty when the statement names no order
};

// Reads the next word of a statement, after any white space.
std::string NextWord(const std::string& sql, size_t& pos) {
  // Returns an empty string at the end of the text. The position stops right after the word, so
  // what follows keeps its leading space and can be appended to new SQL as it stands.
  while (pos < sql.size() && std::isspace(static_cast<unsigned char>(sql[pos])))
    ++pos;
  const size_t start = pos;
  while (pos < sql.size() && !std::isspace(static_cast<unsigned char>(sql[pos])))
    ++pos;
  return sql.substr(start, pos - start);
}

// The column when the statement ends with "order by <column>", else empty.
std::string OrderColumn(const std::string& rest) {
  std::vector<std::string> words;
  size_t pos = 0;
  for (std::string w = NextWord(rest, pos); !w.empty(); w = NextWord(rest, pos))
    words.push_back(Lower(w));
  const size_t n = words.size();
  const bool ordered =
      n >= 3 && words[n - 3] == "order" && words[n - 2] == "by" && IsPlainIdentifier(words[n - 1]);
  return ordered ? words[n - 1] : std::string();
}

// The table word: a plain identifier, bare or in double quotes.
std::string TableWord(const std::string& word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
    return word.substr(1, word.size() - 2);
  return word;
}

Rewritten RewriteSelect(const std::string& sql, const std::string& schema) {
  size_t pos = 0;
  const bool selectAll = Lower(NextWord(sql, pos)) == "select" && NextWord(sql, pos) == "*" &&
                         Lower(NextWord(sql, pos)) == "from";
  Rewritten r{selectAll ? TableWord(NextWord(sql, pos)) : std::string(), "", false, ""};
  if (!selectAll || r.table.empty())
    throw EDatabaseError(Say("Quillet", "このクエリは扱えません: %1").arg(sql));
  CheckTableName(r.table);
  if (!schema.empty())
    CheckTableName(schema);
  r.table = (schema.empty() ? "" : QuoteIdentifier(schema) + ".") + QuoteIdentifier(r.table);
  std::string rest = sql.substr(pos);
  r.orderColumn = OrderColumn(rest);
  const bool ordered = !r.orderColumn.empty();
  size_t at = 0;
  const std::string first = Lower(NextWord(rest, at));
  r.wholeTable = first.empty() || (ordered && first == "order");
  rest += ordered ? ", rowid" : " order by rowid";
  r.sql = "select rowid, * from " + r.table + rest;
  return r;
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

std::string CountStatement(const Rewritten& r) {
  return r.wholeTable ? "select count(*) from " + r.table : "select count(*) from (" + r.sql + ")";
}

// The number of rows of a whole table, so that its rows can be held without regrowing; 0 for a
// statement with a condition, which would cost a second pass over the table to count.
int CountRows(TDatabase& db, const Rewritten& r) {
  if (!r.wholeTable)
    return 0;
  sqlite3_stmt* stmt = nullptr;
  int count = 0;
  if (sqlite3_prepare_v2(db.Handle(), CountStatement(r).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    count = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return count;
}

// Reads every row of a prepared statement whose first column is the rowid.
std::shared_ptr<TRowSet> ReadRows(sqlite3_stmt* stmt, int expected, int& rc) {
  auto rows = std::make_shared<TRowSet>(RowColumns(stmt));
  rows->Reserve(expected);
  rc = AppendRows(stmt, *rows, std::numeric_limits<int>::max());
  rows->Trim();
  return rows;
}
} // namespace

TQuery::TQuery(TDatabase& db, std::string name) : db_(db), name_(std::move(name)) {}

TQuery::~TQuery() = default;

std::string TQuery::Statement() const {
  std::string sql;
  for (const auto& line : SQL)
    sql += (sql.empty() ? "" : "\n") + line;
  return sql;
}

std::shared_ptr<TRowSet> TQuery::Read(const std::string& sql) const {
  const Rewritten r = RewriteSelect(sql, Schema);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_.Handle(), r.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    db_.Fail();
  }
  int rc = SQLITE_OK;
  std::shared_ptr<TRowSet> rows = ReadRows(stmt, CountRows(db_, r), rc);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE)
    db_.Fail();
  return rows;
}

void TQuery::Open() {
  const std::string sql = Statement();
  Rewritten r = RewriteSelect(sql, Schema);
  std::shared_ptr<TRowReader> reader;
  std::shared_ptr<TRowSet> rows;
  if (ReadAsReached && Schema.empty()) // an attached file is read whole, where it is attached
    reader = TRowReader::Start(db_, r.sql, CountStatement(r));
  if (reader) {
    try {
      rows = std::make_shared<TRowSet>(reader->Columns());
      reader->ReadPage(*rows); // the first rows the run needs; the rest as they are reached
    } catch (const EDatabaseError&) {
      reader.reset(); // read whole below, where a fault is the opening's, as it always was
    }
    if (reader && reader->Done())
      reader.reset();
  }
  if (!reader)
    rows = Read(sql);
  Begin(std::move(r.sql), std::move(r.table), std::move(rows), std::move(reader));
  orderColumn_ = std::move(r.orderColumn);
}

void TQuery::OpenDeferred() {
  const std::string sql = Statement();
  const Rewritten r = RewriteSelect(sql, Schema);
  // The statement is checked now, so a missing table is still an error of the opening.
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(db_.Handle(), r.sql.c_str(), -1, &stmt, nullptr);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK)
    db_.Fail();
  Begin(r.sql, r.table, nullptr);
  orderColumn_ = r.orderColumn;
  pending_ = true;
}

void TQuery::Begin(std::string statement, std::string table, std::shared_ptr<TRowSet> rows,
                   std::shared_ptr<TRowReader> reader) {
  Close();
  statement_ = std::move(statement);
  table_ = std::move(table);
  rows_ = std::move(rows);
  reader_ = std::move(reader);
  updateSql_.assign(rows_ ? rows_->Width() : 0, std::string());
  active_ = true;
  ++generation_;
  recNo_ = 0;
}

// Null for a closed query. A deferred one is read at the first call, from the SQL and Schema of
// that moment, so these must stay as they were at OpenDeferred. If the read throws, pending_ stays
// set and the next call tries again.
TRowSet* TQuery::Rows() const {
  if (pending_) {
    rows_ = Read(Statement());
    pending_ = false;
    updateSql_.assign(rows_->Width(), std::string());
  }
  return rows_.get();
}

bool TQuery::ShareRowsOf(const TQuery& other) {
  if (!other.active_)
    return false;
  const Rewritten r = RewriteSelect(Statement(), Schema);
  if (r.sql != other.statement_)
    return false;
  other.Rows();
  Begin(r.sql, r.table, other.rows_, other.reader_);
  orderColumn_ = r.orderColumn;
  return true;
}

bool TQuery::Reach(int recNo) const {
  TRowSet* rows = Rows();
  if (rows == nullptr || recNo < 0)
    return false;
  if (reader_ && recNo >= rows->Count()) {
    reader_->ReadTo(*rows, recNo);
    if (reader_->Done())
      reader_.reset();
  }
  return recNo < rows->Count();
}

void TQuery::ReadAll() const {
  if (Rows() && reader_) {
    reader_->ReadTo(*rows_, std::numeric_limits<int>::max());
    reader_.reset();
    rows_->Trim();
  }
}

void TQuery::ReadAhead() {
  if (!active_ || !reader_)
    return;
  try {
    reader_->ReadPage(*rows_);
  } catch (const EDatabaseError&) {
    return; // kept by the reader: it is the error of the row that cannot be read, when reached
  }
  if (reader_->Done())
    reader_.reset();
}

bool TQuery::PastInOrder(int field, int64_t value) const {
  const TRowSet* rows = Rows();
  if (rows->Count() == 0 || orderColumn_.empty() || rows->LowerColumns()[field] != orderColumn_)
    return false;
  // The engine orders NULL first, then numbers by value, then texts and blobs.
  const TRowSet::TCell last = rows->Cell(rows->Count() - 1, field);
  switch (last.kind) {
  case TRowSet::TCell::Null:
    return false;
  case TRowSet::TCell::Integer:
    return last.integer > value;
  case TRowSet::TCell::Text:
    return true;
  default:
    if (const auto* d = std::get_if<double>(last.other))
      return *d > static_cast<double>(value);
    return true;
  }
}

void TQuery::Close() {
  if (editing_)
    Cancel();
  active_ = false;
  pending_ = false;
  rows_.reset();
  reader_.reset();
  recNo_ = 0;
}

int TQuery::RecordCount() const {
  const TRowSet* rows = Rows();
  if (reader_ && reader_->Done())
    reader_.reset(); // another query sharing the rows read the last of them
  if (rows && reader_)
    return reader_->Total(); // counted in the snapshot, not read
  return rows ? rows->Count() : 0;
}

const std::vector<std::string>& TQuery::FieldNames() const {
  static const std::vector<std::string> kNone;
  const TRowSet* rows = Rows();
  return rows ? rows->Columns() : kNone;
}

void TQuery::First() { MoveTo(0); }
void TQuery::Last() { MoveTo(std::max(0, RecordCount() - 1)); }
void TQuery::Next() { MoveTo(recNo_ + 1); }
void TQuery::Prior() { MoveTo(std::max(recNo_ - 1, 0)); }

void TQuery::MoveTo(int recNo) {
  if (editing_)
    Post();
  // One past the last row at most; found by reading up to recNo rather than counting.
  if (recNo > 0)
    Reach(recNo - 1);
  const TRowSet* rows = Rows();
  recNo_ = std::clamp(recNo, 0, rows ? rows->Count() : 0);
}

bool TQuery::Locate(std::string_view field, int64_t value) {
  const int f = RequireField(field);
  if (editing_)
    Post();
  // Rows read come before rows to come, so a hit among them is the first; otherwise read on
  // until one is found, the order column has passed the value, or no row is left.
  int rec = Rows()->Find(f, value);
  while (rec < 0 && reader_ && !PastInOrder(f, value)) {
    reader_->ReadPage(*rows_);
    if (reader_->Done())
      reader_.reset();
    rec = Rows()->Find(f, value);
  }
  if (rec < 0)
    return false;
  recNo_ = rec;
  return true;
}

int TQuery::FieldIndex(std::string_view name) const {
  const TRowSet* rows = Rows();
  if (!rows)
    return -1;
  // The stored names are already lower case, so only the given name is folded, without a copy.
  // Checking the sizes first keeps std::equal inside lower[i].
  const std::vector<std::string>& lower = rows->LowerColumns();
  for (size_t i = 0; i < lower.size(); ++i)
    if (lower[i].size() == name.size() &&
        std::equal(name.begin(), name.end(), lower[i].begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        }))
      return static_cast<int>(i);
  return -1;
}

int TQuery::RequireField(std::string_view name) const {
  const int f = FieldIndex(name);
  if (f < 0)
    throw EDatabaseError(
        Say("Quillet", "%1: フィールド '%2' が見つかりません").arg(name_).arg(name));
  return f;
}

void TQuery::CheckCurrent() const {
  if (!active_)
    throw EDatabaseError(Say("Quillet", "%1: クエリが開かれていません").arg(name_));
  if (Eof())
    throw EDatabaseError(Say("Quillet", "%1: 現在のレコードがありません").arg(name_));
}

void TQuery::CheckField(int field) const {
  CheckCurrent();
  if (field < 0 || field >= Rows()->Width())
    throw EDatabaseError(Say("Quillet", "%1: フィールド番号が範囲外です").arg(name_));
}

// Always ends in an exception; AsInteger and TextAsInteger rely on that and go on without a check
// of their own. Only the first 40 bytes of a long text are quoted.
void TQuery::NotAnInteger(int field) const {
  std::string text = AsString(field);
  if (text.size() > 40)
    text = text.substr(0, 40) + "…";
  throw EDatabaseError(Say("Quillet", "%1: %2 の値 '%3' は整数として読めません")
                           .arg(name_)
                           .arg(Rows()->Columns()[field])
                           .arg(text));
}

int64_t TQuery::AsInteger(int field) const {
  CheckField(field);
  const TRowSet::TCell c = Rows()->Cell(recNo_, field);
  if (c.kind == TRowSet::TCell::Text)
    return TextAsInteger(field, c.text);
  if (c.kind != TRowSet::TCell::Other)
    return c.integer;
  if (const auto* d = std::get_if<double>(c.other)) {
    // Beyond the 64-bit range (or NaN) the conversion would be undefined.
    if (!(*d > -9.2233720368547758e18 && *d < 9.2233720368547758e18))
      NotAnInteger(field);
    // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2. A NaN fails both
    // comparisons above and so never gets here.
    return static_cast<int64_t>(*d);
  }
  return 0;
}

int64_t TQuery::TextAsInteger(int field, std::string_view text) const {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return 0; // an empty text reads as 0, as NULL does
  const size_t last = text.find_last_not_of(" \t");
  // from_chars does not accept a plus sign, so it is skipped. ' +12 ' reads as 12; '12a' stops
  // before the end and, like a number beyond 64 bits, is refused.
  const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
  const char* end = text.data() + last + 1;
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end)
    NotAnInteger(field);
  return v;
}

std::string TQuery::AsString(int field) const {
  CheckField(field);
  const TRowSet::TCell c = Rows()->Cell(recNo_, field);
  if (c.kind == TRowSet::TCell::Null)
    return "";
  if (c.kind == TRowSet::TCell::Integer)
    return std::to_string(c.integer);
  if (c.kind == TRowSet::TCell::Text)
    return std::string(c.text);
  // std::to_string writes six decimals, so 1.5 becomes 1.500000.
  if (const auto* d = std::get_if<double>(c.other))
    return std::to_string(*d);
  if (const auto* b = std::get_if<TBlob>(c.other))
    return b->bytes;
  return "";
}

bool TQuery::IsNull(std::string_view name) const {
  const int f = RequireField(name);
  CheckField(f);
  return Rows()->Cell(recNo_, f).kind == TRowSet::TCell::Null;
}

TFieldValue TQuery::AsValue(int field) const {
  CheckField(field);
  return Rows()->Value(recNo_, field);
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
    throw EDatabaseError(Say("Quillet", "%1: 編集状態ではありません").arg(name_));
  CheckField(field);
  // originals_ runs parallel to dirty_ and keeps only the value before the first change. After 1
  // is set to 5 and then 7, Cancel brings back 1, while Post writes the column once, with 7.
  if (std::find(dirty_.begin(), dirty_.end(), field) == dirty_.end()) {
    dirty_.push_back(field);
    originals_.push_back(Rows()->Value(recNo_, field));
  }
  Rows()->Set(recNo_, field, std::move(value));
}

void TQuery::Append() {
  if (!active_)
    throw EDatabaseError(Say("Quillet", "%1: クエリが開かれていません").arg(name_));
  if (editing_)
    Post();
  recNo_ = RecordCount();
  Insert();
}

void TQuery::OwnRows() {
  ReadAll();
  if (Rows() && rows_.use_count() > 1)
    rows_ = std::make_shared<TRowSet>(*rows_); // a new row is this query's alone
}

void TQuery::Insert() {
  if (!active_)
    throw EDatabaseError(Say("Quillet", "%1: クエリが開かれていません").arg(name_));
  if (editing_)
    Post();
  OwnRows();
  // Restore removes the row at insertedAt_. The rowid 0 is a placeholder until Post; the database
  // knows nothing of the row before that.
  insertedAt_ = std::clamp(recNo_, 0, RecordCount());
  Rows()->InsertRow(insertedAt_, 0);
  recNo_ = insertedAt_;
  editing_ = true;
  appending_ = true;
}

void TQuery::Delete() {
  if (editing_)
    Cancel();
  CheckCurrent();
  ReadAll(); // the rows change in number
  const std::string sql = "delete from " + table_ + " where rowid = ?";
  db_.BeforeWrite();
  sqlite3_stmt* stmt = db_.Prepare(sql);
  sqlite3_bind_int64(stmt, 1, Rows()->RowId(recNo_));
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE)
    db_.Fail();
  OwnRows();
  Rows()->RemoveRow(recNo_);
}

TFieldValue TQuery::ValueAt(int recNo, int field) const {
  const TRowSet* rows = active_ && Reach(recNo) ? Rows() : nullptr;
  if (!rows || recNo < 0 || recNo >= rows->Count() || field < 0 || field >= rows->Width())
    throw EDatabaseError(Say("Quillet", "%1: レコードまたはフィールドが範囲外です").arg(name_));
  return rows->Value(recNo, field);
}

int64_t TQuery::RowIdAt(int recNo) const {
  const TRowSet* rows = active_ && Reach(recNo) ? Rows() : nullptr;
  if (!rows || recNo < 0 || recNo >= rows->Count())
    throw EDatabaseError(Say("Quillet", "%1: レコードが範囲外です").arg(name_));
  return rows->RowId(recNo);
}

int TQuery::RecNoOfRowId(int64_t rowid) const {
  if (active_)
    ReadAll();
  const TRowSet* rows = active_ ? Rows() : nullptr;
  for (int i = 0; rows && i < rows->Count(); ++i)
    if (rows->RowId(i) == rowid)
      return i;
  return -1;
}

void TQuery::Post() {
  if (!editing_)
    return;
  const std::vector<std::string>& columns = Rows()->Columns();
  std::string sql;
  if (appending_) {
    std::string names, marks;
    for (int f : dirty_) {
      names += (names.empty() ? "" : ", ") + QuoteIdentifier(columns[f]);
      marks += marks.empty() ? "?" : ", ?";
    }
    sql = dirty_.empty() ? "insert into " + table_ + " default values"
                         : "insert into " + table_ + " (" + names + ") values (" + marks + ")";
  } else if (dirty_.size() == 1) {
    // The sequencer's read mark: one field per row, so its statement text is kept.
    std::string& cached = updateSql_[dirty_[0]];
    if (cached.empty())
      cached = "update " + table_ + " set " + QuoteIdentifier(columns[dirty_[0]]) +
               " = ? where rowid = ?";
    sql = cached;
  } else if (dirty_.empty()) {
    editing_ = false;
    return;
  } else {
    std::string sets;
    for (int f : dirty_)
      sets += (sets.empty() ? "" : ", ") + QuoteIdentifier(columns[f]) + " = ?";
    sql = "update " + table_ + " set " + sets + " where rowid = ?";
  }
  try {
    db_.BeforeWrite();
    sqlite3_stmt* stmt = db_.Prepare(sql);
    int i = 1;
    for (int f : dirty_)
      Bind(stmt, i++, Rows()->Value(recNo_, f));
    if (!appending_)
      sqlite3_bind_int64(stmt, i, Rows()->RowId(recNo_));
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
      db_.Fail();
  } catch (const EDatabaseError&) {
    Restore(); // what was not written is not kept
    throw;
  }
  if (appending_)
    Rows()->SetRowId(recNo_, sqlite3_last_insert_rowid(db_.Handle()));
  editing_ = false;
  appending_ = false;
  lastPosted_ = std::move(dirty_);
  dirty_.clear();
  originals_.clear();
  if (AfterPost)
    AfterPost();
}

void TQuery::Cancel() { Restore(); }

void TQuery::Restore() {
  editing_ = false;
  if (appending_) {
    appending_ = false;
    Rows()->RemoveRow(insertedAt_);
    recNo_ = std::min(insertedAt_, RecordCount());
  } else {
    // MoveTo and Locate post before they move the cursor, so recNo_ is still the edited row. Each
    // field occurs once in dirty_, so the order of restoring does not matter.
    for (size_t i = 0; i < dirty_.size(); ++i)
      Rows()->Set(recNo_, dirty_[i], std::move(originals_[i]));
  }
  dirty_.clear();
  originals_.clear();
}
