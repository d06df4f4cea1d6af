/*
 * Keeps a table as a flat array of tagged 32-bit cells, with long texts and wide values held in
 * shared stores that the cells point into by number. Writes go through Set or SetText, which free
 * what the old cell owned, reuse freed numbers and mark the field's index stale if it covers that
 * row. Reads go through Cell, which gives views into those stores, or Value, which copies. Find
 * builds or extends a sorted index on demand, so row numbers in it must be discarded whenever rows
 * shift.
 */
#include "database/RowSet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// The tag bit leaves 31 bits for a signed value; anything outside this range would lose its top
// bit in InlineCell, so Set sends it to the pool.
constexpr int64_t kInlineMin = -(int64_t{1} << 30);
constexpr int64_t kInlineMax = (int64_t{1} << 30) - 1;

// Odd cells hold an integer shifted left by one; cells ending in binary 10 a pool slot, shifted
// by two; other non-zero cells a text number + 1, shifted by two.
bool IsInline(uint32_t cell) { return (cell & 1u) != 0; }
bool IsPooled(uint32_t cell) { return (cell & 3u) == 2u; }
bool IsText(uint32_t cell) { return cell != 0 && (cell & 3u) == 0; }
// The arithmetic shift restores the sign: -3 is stored as 0xFFFFFFFB, which is -5 as a signed
// number, and shifts back to -3.
int64_t InlineValue(uint32_t cell) { return static_cast<int32_t>(cell) >> 1; }
uint32_t InlineCell(int64_t v) { return (static_cast<uint32_t>(v) << 1) | 1u; }
uint32_t Slot(uint32_t cell) { return cell >> 2; }
uint32_t SlotCell(uint32_t slot) { return (slot << 2) | 2u; }
uint32_t TextNo(uint32_t cell) { return (cell >> 2) - 1; }
// The + 1 keeps text 0 apart from NULL: its cell is 4, not 0.
uint32_t TextCell(uint32_t text) { return (text + 1) << 2; }

std::string Lower(std::string s) {
  for (char& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A real that equals an integer within the 64-bit range: the value Locate compares.
bool IntegralReal(double d, int64_t& out) {
  // Written as a negated range test so that NaN fails too. The upper bound is exclusive because
  // 2^63 does not fit and the cast would be undefined. 3.0 gives 3; 2.5 is refused and leaves out
  // untouched.
  if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18) || std::trunc(d) != d)
    return false;
  out = static_cast<int64_t>(d);
  return true;
}
} // namespace

TRowSet::TRowSet(std::vector<std::string> columns) : columns_(std::move(columns)) {
  for (const auto& c : columns_)
    lowerColumns_.push_back(Lower(c));
  indexes_.resize(columns_.size());
}

void TRowSet::AppendRow(int64_t rowid) {
  rowids_.push_back(rowid);
  cells_.resize(cells_.size() + columns_.size(), 0u); // no index covers it yet
}

void TRowSet::PopRow() {
  const int last = Count() - 1;
  // The cells must be released before they are cut off, or their pool slots and text numbers would
  // never return to the free lists. The set must not be empty.
  for (int f = 0; f < Width(); ++f)
    Release(CellAt(last, f));
  cells_.resize(cells_.size() - columns_.size());
  rowids_.pop_back();
  // An index still covering the removed row could return its number, and would take the next
  // appended row as already covered.
  DropIndexes();
}

void TRowSet::InsertRow(int rec, int64_t rowid) {
  rowids_.insert(rowids_.begin() + rec, rowid);
  // The row offset is computed in ptrdiff_t so that rec * Width() cannot overflow an int in a
  // large table.
  cells_.insert(cells_.begin() + static_cast<ptrdiff_t>(rec) * Width(), columns_.size(), 0u);
  // Index keys hold row numbers, and every row from rec on has just moved by one.
  DropIndexes();
}

void TRowSet::RemoveRow(int rec) {
  for (int f = 0; f < Width(); ++f)
    Release(CellAt(rec, f));
  const auto first = cells_.begin() + static_cast<ptrdiff_t>(rec) * Width();
  cells_.erase(first, first + Width());
  rowids_.erase(rowids_.begin() + rec);
  DropIndexes();
}

TRowSet::TCell TRowSet::Cell(int rec, int field) const {
  const uint32_t cell = CellAt(rec, field);
  if (cell == 0)
    return {};
  if (IsInline(cell))
    return {TCell::Integer, InlineValue(cell), {}, nullptr};
  if (IsText(cell)) {
    const TextSpan span = texts_[TextNo(cell)];
    // The view points into arena_, so a later SetText, which may reallocate or compact it, can
    // leave it dangling.
    return {TCell::Text, 0, std::string_view(arena_).substr(span.offset, span.length), nullptr};
  }
  const TFieldValue& v = pool_[Slot(cell)];
  // A wide integer looks the same to callers as an inline one; only reals and blobs come back as
  // Other.
  if (const auto* n = std::get_if<int64_t>(&v))
    return {TCell::Integer, *n, {}, nullptr};
  return {TCell::Other, 0, {}, &v};
}

TFieldValue TRowSet::Value(int rec, int field) const {
  const TCell c = Cell(rec, field);
  switch (c.kind) {
  case TCell::Null:
    return std::monostate{};
  case TCell::Integer:
    return c.integer;
  case TCell::Text:
    return std::string(c.text);
  default:
    return *c.other;
  }
}

void TRowSet::SetText(int rec, int field, std::string_view text) {
  uint32_t& cell = CellAt(rec, field);
  Invalidate(rec, field);
  uint32_t number;
  // A cell that already holds a text keeps its number; only the span moves, and the old characters
  // count as garbage.
  if (IsText(cell)) {
    number = TextNo(cell);
    arenaGarbage_ += texts_[number].length;
  } else {
    Release(cell);
    if (!freeTexts_.empty()) {
      number = freeTexts_.back();
      freeTexts_.pop_back();
    } else {
      number = static_cast<uint32_t>(texts_.size());
      texts_.push_back({});
    }
  }
  // Offsets and text numbers are 32-bit cells: a table past them is refused, not wrapped.
  if (arena_.size() + text.size() > std::numeric_limits<uint32_t>::max() || number >= (1u << 29))
    throw std::length_error("the texts of the table pass 4 GiB");
  // The span is set before the append, while arena_.size() is still the offset where the new text
  // will start.
  texts_[number] = {static_cast<uint32_t>(arena_.size()), static_cast<uint32_t>(text.size())};
  arena_.append(text);
  cell = TextCell(number);
  // Both limits must be passed, so small tables are not rewritten for little gain: 2 MiB dead in a
  // 3 MiB arena compacts, 2 MiB dead in 5 MiB does not.
  if (arenaGarbage_ > (size_t{1} << 20) && arenaGarbage_ * 2 > arena_.size())
    CompactArena();
}

void TRowSet::Set(int rec, int field, TFieldValue value) {
  if (const auto* s = std::get_if<std::string>(&value))
    return SetText(rec, field, *s);
  uint32_t& cell = CellAt(rec, field);
  Invalidate(rec, field);
  const auto* n = std::get_if<int64_t>(&value);
  if (std::holds_alternative<std::monostate>(value) ||
      (n && *n >= kInlineMin && *n <= kInlineMax)) {
    Release(cell);
    cell = n ? InlineCell(*n) : 0u;
    return;
  }
  // A pooled cell takes the new value in its own slot, so the cell itself stays as it is.
  if (IsPooled(cell)) {
    pool_[Slot(cell)] = std::move(value);
    return;
  }
  Release(cell);
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    pool_[slot] = std::move(value);
  } else {
    slot = static_cast<uint32_t>(pool_.size());
    pool_.push_back(std::move(value));
  }
  cell = SlotCell(slot);
}

// Frees what the cell refers to but leaves the cell unchanged. The caller must overwrite or erase
// it, since releasing it twice would put the same number on a free list twice.
void TRowSet::Release(uint32_t cell) {
  if (IsPooled(cell)) {
    pool_[Slot(cell)] = std::monostate{};
    freeSlots_.push_back(Slot(cell));
  } else if (IsText(cell)) {
    arenaGarbage_ += texts_[TextNo(cell)].length;
    // An empty span makes CompactArena copy nothing for this number while it waits to be reused.
    texts_[TextNo(cell)] = {0, 0};
    freeTexts_.push_back(TextNo(cell));
  }
}

// Texts replaced by edits leave their old characters behind; once they are most of the arena it
// is written anew with only the texts in use.
void TRowSet::CompactArena() {
  std::string fresh;
  fresh.reserve(arena_.size() - arenaGarbage_);
  for (TextSpan& span : texts_) {
    const uint32_t offset = static_cast<uint32_t>(fresh.size());
    fresh.append(arena_, span.offset, span.length);
    // Only offsets change. Text numbers stay the same, so no cell needs rewriting.
    span.offset = offset;
  }
  arena_ = std::move(fresh);
  arenaGarbage_ = 0;
}

void TRowSet::DropIndexes() {
  for (Index& i : indexes_) {
    i.valid = false;
    // With no rows covered, Invalidate has nothing to do for later edits; Extend clears the old
    // keys before it refills them.
    i.rows = 0;
  }
}

// Adds the rows appended since the index was last used; a new index covers every row.
void TRowSet::Extend(Index& index, int field) {
  if (!index.valid) {
    index.keys.clear();
    index.rows = 0;
  }
  const auto old = static_cast<std::ptrdiff_t>(index.keys.size());
  for (int rec = index.rows; rec < Count(); ++rec) {
    const TCell c = Cell(rec, field);
    int64_t key = c.integer;
    // Whole reals are indexed by their integer value, so Find(5) also finds 5.0. NULLs, texts,
    // blobs and fractional reals get no key.
    if (c.kind == TCell::Integer ||
        (c.kind == TCell::Other && std::holds_alternative<double>(*c.other) &&
         IntegralReal(std::get<double>(*c.other), key)))
      index.keys.emplace_back(key, rec);
  }
  // Only the new tail is sorted, then merged with the part already in order: keys (1,0), (5,1) and
  // a new row 2 holding 3 give (1,0), (3,2), (5,1).
  std::sort(index.keys.begin() + old, index.keys.end());
  std::inplace_merge(index.keys.begin(), index.keys.begin() + old, index.keys.end());
  index.rows = Count();
  index.valid = true;
}

int TRowSet::Find(int field, int64_t value) {
  Index& index = indexes_[field];
  if (!index.valid || index.rows < Count())
    Extend(index, field);
  // Pairing the value with the smallest row number lands on the first key of that value, which is
  // its lowest row when several rows share it.
  const auto it = std::lower_bound(index.keys.begin(), index.keys.end(),
                                   std::pair{value, std::numeric_limits<int32_t>::min()});
  return it != index.keys.end() && it->first == value ? it->second : -1;
}

void TRowSet::Reserve(int rows) {
  // A negative row count is taken as 0 instead of turning into a huge size.
  rowids_.reserve(static_cast<size_t>(std::max(rows, 0)));
  cells_.reserve(static_cast<size_t>(std::max(rows, 0)) * columns_.size());
}

void TRowSet::Trim() {
  cells_.shrink_to_fit();
  arena_.shrink_to_fit();
  texts_.shrink_to_fit();
  rowids_.shrink_to_fit();
  pool_.shrink_to_fit();
}
