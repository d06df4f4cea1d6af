#pragma once
// TQuery: a query component over SQLite — an ordered snapshot of a statement's rows with a current
// row, field access by name (NULL reads as 0 or ""), and Edit/Post/Cancel/Append that write back
// by rowid. Moving to another row posts a pending edit. The rows are held compactly (a 32-bit
// cell per field) with an index per located field, so a jump costs O(log n). A long table's rows
// are read from the snapshot a page at a time as they are reached (TRowReader).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TDatabase;
class TRowReader;
class TRowSet;

/// A large byte field (a stored picture), kept apart from text so it goes back as a blob.
struct TBlob {
  std::string bytes;
};
using TFieldValue = std::variant<std::monostate, int64_t, double, std::string, TBlob>;

class TQuery {
public:
  TQuery(TDatabase& db, std::string name);
  ~TQuery();

  const std::string& Name() const { return name_; }
  /// The statement's lines, joined with a line break when opened.
  std::vector<std::string> SQL;
  /// Open reads a long table's rows a page at a time as they are reached (TRowReader) instead of
  /// all at once. For the player's running script: a row that cannot be read then fails where
  /// it is reached, in the run, which reports it; views that must show every row read them all.
  bool ReadAsReached = false;
  /// The attached database the statement reads ("" = the connection's own file): a query moved
  /// to another file keeps its statement and reads the same table names there.
  std::string Schema;
  /// Reads the statement's rows. On failure the query is left as it was and the error thrown.
  void Open();
  /// Like Open, but the rows are read when first looked at: a query that may never be used
  /// costs nothing at start-up. The statement is still checked now.
  void OpenDeferred();
  void Close();
  bool Active() const { return active_; }
  /// Takes the rows of another open query on the same statement instead of reading them again;
  /// both then see each other's edits, as the file does. False when the statements differ.
  bool ShareRowsOf(const TQuery& other);
  /// Changes at every Open, so callers that keep field indices know when to look them up again.
  uint64_t Generation() const { return generation_; }
  /// Reads one more page of rows not yet read, if any: called between loop passes, so the
  /// snapshot is let go soon after the run starts. A row that cannot be read is reported when
  /// it is reached, not here.
  void ReadAhead();

  bool Eof() const { return !active_ || !Reach(recNo_); }
  bool Bof() const { return !active_ || recNo_ <= 0; }
  void First();
  void Last();
  void Next();
  void Prior();
  int RecordCount() const;
  int RecNo() const { return recNo_; }
  /// Moves to a row by position (posts a pending edit first).
  void MoveTo(int recNo);
  /// Moves to the first row whose field equals value; false (and no move) when none does.
  /// Posts a pending edit first.
  bool Locate(std::string_view field, int64_t value);

  /// Index of a column, without regard to case; -1 when the query has none of that name.
  int FieldIndex(std::string_view name) const;
  /// Like FieldIndex, but a missing column is an error.
  int RequireField(std::string_view name) const;
  /// A text that is no integer, or a real beyond the 64-bit range, is an error.
  int64_t AsInteger(int field) const;
  int64_t AsInteger(std::string_view name) const { return AsInteger(RequireField(name)); }
  std::string AsString(int field) const;
  std::string AsString(std::string_view name) const { return AsString(RequireField(name)); }
  bool IsNull(std::string_view name) const;
  TFieldValue AsValue(int field) const;
  const std::vector<std::string>& FieldNames() const;

  void Edit();
  void SetField(std::string_view name, TFieldValue value);
  void SetField(int field, TFieldValue value);
  /// Writes the edited fields. When the write fails the row keeps the values it had before the
  /// edit, the edit ends, and the error is thrown.
  void Post();
  void Cancel();
  bool Editing() const { return editing_; }
  /// Appends a row (its fields NULL) and makes it current, in edit state.
  void Append();
  /// Like Append, but the new row stands before the current one in the snapshot.
  void Insert();
  /// Deletes the current row from the table; the next row becomes current.
  void Delete();

  /// A cell of any row, read without moving the current row (for views over the snapshot).
  TFieldValue ValueAt(int recNo, int field) const;
  /// The table row behind a snapshot row, and the way back (-1 when no row has it).
  int64_t RowIdAt(int recNo) const;
  int RecNoOfRowId(int64_t rowid) const;

  std::function<void()> AfterPost;
  /// The fields the last Post wrote (for AfterPost handlers).
  const std::vector<int>& LastPostedFields() const { return lastPosted_; }

private:
  std::string Statement() const;
  std::shared_ptr<TRowSet> Read(const std::string& sql) const;
  void Begin(std::string statement, std::string table, std::shared_ptr<TRowSet> rows,
             std::shared_ptr<TRowReader> reader = nullptr);
  /// Rows that other queries share are copied before this one changes their number.
  void OwnRows();
  /// The rows, read first when the opening was deferred; null while closed. Rows past the
  /// reader's page may not be read yet: Reach and ReadAll read them.
  TRowSet* Rows() const;
  /// Whether row recNo exists, read first if it has not been.
  bool Reach(int recNo) const;
  /// Reads every row still to come, so the rows can change in number or be searched whole.
  void ReadAll() const;
  /// Whether no row after the last one read can hold `value` in the order column.
  bool PastInOrder(int field, int64_t value) const;
  void CheckCurrent() const;
  void CheckField(int field) const;
  void Restore();
  [[noreturn]] void NotAnInteger(int field) const;
  int64_t TextAsInteger(int field, std::string_view text) const;

  TDatabase& db_;
  std::string name_;
  std::string statement_; // the statement the rows were read with
  std::string table_;     // the table the statement reads, quoted, for writing back
  bool active_ = false;
  uint64_t generation_ = 0;
  mutable std::shared_ptr<TRowSet> rows_;
  mutable std::shared_ptr<TRowReader> reader_; // while rows remain to read; shared with rows_
  std::string orderColumn_;                    // the column the statement orders by, lower case
  mutable bool pending_ = false;               // opened deferred, rows not read yet
  int recNo_ = 0;
  bool editing_ = false;
  bool appending_ = false;
  int insertedAt_ = 0; // snapshot position of the row being appended or inserted
  std::vector<int> dirty_;
  std::vector<TFieldValue> originals_; // values of dirty_ before the edit, for Cancel
  std::vector<int> lastPosted_;
  mutable std::vector<std::string> updateSql_; // one-field update statements, by column
};
