#pragma once
// TQuery: a query component over SQLite — an ordered snapshot of a statement's rows with a current
// row, field access by name (NULL reads as 0 or ""), and Edit/Post/Cancel/Insert that write back
// by rowid. Moving to another row posts a pending edit.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TDatabase;

/// A large byte field (a stored picture), kept apart from text so it goes back as a blob.
struct TBlob {
  std::string bytes;
};
using TFieldValue = std::variant<std::monostate, int64_t, double, std::string, TBlob>;

class TQuery {
public:
  TQuery(TDatabase& db, std::string name);

  const std::string& Name() const { return name_; }
  /// The statement's lines, joined with a line break when opened.
  std::vector<std::string> SQL;
  /// The attached database the statement reads ("" = the connection's own file): a query moved
  /// to another file keeps its statement and reads the same table names there.
  std::string Schema;
  void Open();
  void Close();
  bool Active() const { return active_; }

  bool Eof() const { return !active_ || recNo_ >= static_cast<int>(rows_.size()); }
  bool Bof() const { return !active_ || recNo_ <= 0; }
  void First();
  void Last();
  void Next();
  void Prior();
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  int RecNo() const { return recNo_; }
  /// Moves to a row by position (posts a pending edit first).
  void MoveTo(int recNo);
  /// Moves to the first row whose field equals value; false (and no move) when none does.
  bool Locate(std::string_view field, int64_t value);

  /// Index of a column, without regard to case; -1 when the query has none of that name.
  int FieldIndex(std::string_view name) const;
  /// Like FieldIndex, but a missing column is an error.
  int RequireField(std::string_view name) const;
  int64_t AsInteger(int field) const;
  int64_t AsInteger(std::string_view name) const { return AsInteger(RequireField(name)); }
  std::string AsString(int field) const;
  std::string AsString(std::string_view name) const { return AsString(RequireField(name)); }
  bool IsNull(std::string_view name) const;
  const std::vector<std::string>& FieldNames() const { return columns_; }

  void Edit();
  void SetField(std::string_view name, TFieldValue value);
  void SetField(int field, TFieldValue value);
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
  const TFieldValue& ValueAt(int recNo, int field) const;
  /// The table row behind a snapshot row, and the way back (-1 when no row has it).
  int64_t RowIdAt(int recNo) const { return rowids_.at(static_cast<size_t>(recNo)); }
  int RecNoOfRowId(int64_t rowid) const;
  /// The table the statement reads.
  const std::string& TableName() const { return table_; }

  std::function<void()> AfterPost;
  /// The fields the last Post wrote (for AfterPost handlers).
  const std::vector<int>& LastPostedFields() const { return lastPosted_; }

private:
  void Fetch();
  void CheckCurrent() const;
  const TFieldValue& Value(int field) const;

  TDatabase& db_;
  std::string name_;
  std::string table_; // the table the statement reads, for writing back
  bool active_ = false;
  std::vector<std::string> columns_; // without the rowid column
  std::vector<std::string> lowerColumns_;
  std::vector<int64_t> rowids_;
  std::vector<std::vector<TFieldValue>> rows_;
  int recNo_ = 0;
  bool editing_ = false;
  bool appending_ = false;
  int insertedAt_ = 0; // snapshot position of the row being appended or inserted
  std::vector<int> dirty_;
  std::vector<int> lastPosted_;
  std::vector<TFieldValue> originals_; // values of dirty_ before the edit, for Cancel
  std::vector<std::string> updateSql_; // one-field update statements, by column
};
