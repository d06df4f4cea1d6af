#pragma once
// TRowSet: the rows of an open query, held compactly. Each field is one 32-bit cell: NULL, an
// integer of up to 31 bits inline, the number of a text kept in one shared character arena, or
// the number of a pooled value (a wider integer, a real, a blob). A script of 100,000 rows thus
// takes a few megabytes. An index per field, built when the field is first located and dropped when
// it changes, finds rows in O(log n); rows appended later join it at the next search.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/Query.h"

class TRowSet {
public:
  explicit TRowSet(std::vector<std::string> columns);

  const std::vector<std::string>& Columns() const { return columns_; }
  const std::vector<std::string>& LowerColumns() const { return lowerColumns_; }
  int Width() const { return static_cast<int>(columns_.size()); }
  int Count() const { return static_cast<int>(rowids_.size()); }
  int64_t RowId(int rec) const { return rowids_[rec]; }
  void SetRowId(int rec, int64_t rowid) { rowids_[rec] = rowid; }

  /// Adds a row of NULLs at the end.
  void AppendRow(int64_t rowid);
  /// Removes the last row.
  void PopRow();
  /// Adds a row of NULLs before row rec (at the end when rec is Count()).
  void InsertRow(int rec, int64_t rowid);
  /// Removes row rec.
  void RemoveRow(int rec);

  /// A field without copying: NULL, an integer (wide ones too), or another pooled value.
  struct TCell {
    enum Kind { Null, Integer, Text, Other } kind = Null;
    int64_t integer = 0;
    std::string_view text;
    const TFieldValue* other = nullptr; // a real or a blob
  };
  TCell Cell(int rec, int field) const;
  TFieldValue Value(int rec, int field) const;
  void Set(int rec, int field, TFieldValue value);
  void SetText(int rec, int field, std::string_view text);

  /// The first row (in query order) whose field holds value as an integer, or -1.
  int Find(int field, int64_t value);
  /// Makes room for rows that are about to be read.
  void Reserve(int rows);
  /// Gives back spare capacity after the rows have been read.
  void Trim();

private:
  uint32_t& CellAt(int rec, int field) {
    return cells_[static_cast<size_t>(rec) * Width() + field];
  }
  uint32_t CellAt(int rec, int field) const {
    return cells_[static_cast<size_t>(rec) * Width() + field];
  }
  void Release(uint32_t cell);
  void DropIndexes();

  std::vector<std::string> columns_, lowerColumns_;
  std::vector<uint32_t> cells_; // row by row
  std::vector<int64_t> rowids_;
  std::vector<TFieldValue> pool_;
  std::vector<uint32_t> freeSlots_;
  struct TextSpan {
    uint32_t offset, length;
  };
  std::string arena_;
  std::vector<TextSpan> texts_;
  std::vector<uint32_t> freeTexts_;
  size_t arenaGarbage_ = 0;
  void CompactArena();
  struct Index {
    bool valid = false;
    int rows = 0;                                  // the rows it covers, from the first
    std::vector<std::pair<int64_t, int32_t>> keys; // (value, row), sorted
  };
  void Extend(Index& index, int field);
  void Invalidate(int rec, int field) {
    if (rec < indexes_[field].rows)
      indexes_[field].valid = false;
  }
  std::vector<Index> indexes_;
};
