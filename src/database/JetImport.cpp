#include "database/JetImport.h"
#include "base/DurableFiles.h"
#include "database/Database.h"
#include "database/JetImportIsolated.h"

// mdbtools.h includes glib inside extern "C"; glib's C++ parts must come in first.
#include <glib.h>
#include <mdbtools.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <random>
#include <unistd.h>
#include <unordered_set>

namespace {
constexpr int kOffsetMask = 0x1FFF; // row offsets carry deleted/lookup flags above these bits

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 78 56 34 12
// gives 0x12345678. The casts come before the shifts because a top byte of 0x80 or more would not
// fit a signed int.
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Le64(const uint8_t* p) { return Le32(p) | uint64_t(Le32(p + 4)) << 32; }

struct TMdbClose {
  void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct TTableFree {
  void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using TMdb = std::unique_ptr<MdbHandle, TMdbClose>;
using TTable = std::unique_ptr<MdbTableDef, TTableFree>;

// Run calls this for each column before BeginTable, so an unreadable type stops the import before
// the table is begun. A type accepted here also needs a case in Value, or its first non-null field
// throws there.
TJetType TypeOf(const MdbColumn& col) {
  switch (col.col_type) {
  case MDB_BOOL:
    return TJetType::Boolean;
  case MDB_BYTE:
  case MDB_INT:
  case MDB_LONGINT:
    return TJetType::Integer;
  case MDB_MONEY:
    return TJetType::Currency;
  case MDB_FLOAT:
  case MDB_DOUBLE:
    return TJetType::Real;
  case MDB_DATETIME:
    return TJetType::Date;
  case MDB_BINARY:
  case MDB_OLE:
    return TJetType::Blob;
  case MDB_TEXT:
    return TJetType::Text;
  case MDB_MEMO:
    return TJetType::Memo;
  case MDB_REPID:
    return TJetType::Guid;
  case MDB_NUMERIC:
    return TJetType::Decimal;
  default:
    throw EJetImportError(std::string("column ") + col.name + " has a type (" +
                          std::to_string(col.col_type) + ") this import does not read");
  }
}

// Reads one table of the open file row by row into the writer.
class TTableReader {
public:
  TTableReader(MdbHandle* mdb, MdbTableDef* table, TImportWriter& writer,
               const TJetProgress& progress)
      : mdb_(mdb), table_(table), writer_(writer), progress_(progress),
        jet4_(mdb->f->jet_version != MDB_VER_JET3),
        pgSize_(static_cast<size_t>(mdb->fmt->pg_size)) {}

  void Run() {
    TJetTableDef def{table_->name, {}};
    for (unsigned i = 0; i < table_->num_cols; ++i) {
      auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
      const TJetType type = TypeOf(*col);
      // Jet 4 text takes two bytes a character, so its size is halved: 100 becomes 50. Jet 3 sizes
      // pass unchanged.
      def.columns.push_back({col->name, type, jet4_ ? col->col_size / 2 : col->col_size});
    }
    writer_.BeginTable(def);
    mdb_rewind_table(table_);
    std::vector<MdbField> fields(table_->num_cols);
    std::vector<TJetValue> values(table_->num_cols);
    int64_t rowNo = 0;
    while (mdb_fetch_row(table_)) {
      ++rowNo;
      // Only splitting and converting the row get the "table: row n" prefix; an error from AddRow
      // leaves without it, and ImportFrom then adds the table name.
      try {
        Crack(fields);
        for (unsigned i = 0; i < table_->num_cols; ++i)
          values[i] =
              Value(*static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i)), fields[i]);
      } catch (const EJetImportError& e) {
        throw EJetImportError(std::string(table_->name) + ": row " + std::to_string(rowNo) + ": " +
                              e.what());
      }
      writer_.AddRow(values, rowNo);
      // RunIsolated kills a child that is silent for too long, so a big table has to report while
      // it is read.
      if (rowNo % 256 == 0)
        progress_();
    }
    // The fetch returns false at the end of the table and also when it cannot go on, so the count
    // in the table definition decides whether the rows are complete.
    if (rowNo != static_cast<int64_t>(table_->num_rows))
      throw EJetImportError(std::string(table_->name) + ": read " + std::to_string(rowNo) +
                            " of the " + std::to_string(table_->num_rows) +
                            " rows the table holds (the file is damaged or truncated)");
    writer_.EndTable();
  }

private:
  MdbHandle* mdb_;
  MdbTableDef* table_;
  TImportWriter& writer_;
  const TJetProgress& progress_;
  bool jet4_;
  size_t pgSize_;

  // The fetch has just read row cur_row - 1 of the page in pg_buf; split it again to see which
  // columns are NULL, which the bound values of libmdb do not tell apart from empty text.
  void Crack(std::vector<MdbField>& fields) {
    int start = -1;
    size_t len = 0;
    // The fetch leaves cur_row one past the row it read; at 0 the index below would be -1.
    if (table_->cur_row == 0 ||
        mdb_find_row(mdb_, static_cast<int>(table_->cur_row) - 1, &start, &len) != 0)
      throw EJetImportError("the row cannot be found on its page");
    start &= kOffsetMask;
    // The mask lets offsets up to 8191 through, so the page bounds still need a test. Checking len
    // alone first keeps the sum from wrapping.
    if (start < 0 || len > pgSize_ || static_cast<size_t>(start) + len > pgSize_)
      throw EJetImportError("the row lies outside its page");
    if (mdb_crack_row(table_, start, len, fields.data()) < 0)
      throw EJetImportError("the row is damaged");
  }

  // Returns the field's bytes once they are known to lie within the page and to number at least
  // need. Value calls it with 0 for the general bounds, then again with the fixed width of a type
  // before reading that many bytes through p.
  const uint8_t* Bytes(const MdbField& f, size_t need) const {
    if (f.start < 0 || f.siz < 0 || static_cast<size_t>(f.siz) < need ||
        static_cast<size_t>(f.start) + static_cast<size_t>(f.siz) > pgSize_ || !f.value)
      throw EJetImportError("a value lies outside its page");
    return static_cast<const uint8_t*>(f.value);
  }

  TJetValue Value(const MdbColumn& col, const MdbField& f) {
    // This must come before the NULL test: for a boolean the null bit is the value itself, so
    // is_null means false and the column never yields NULL.
    if (col.col_type == MDB_BOOL) // Jet keeps booleans in the row's null mask
      return int64_t{f.is_null ? 0 : 1};
    if (f.is_null)
      return std::monostate{};
    const uint8_t* p = Bytes(f, 0);
    const size_t n = static_cast<size_t>(f.siz);
    try {
      switch (col.col_type) {
      case MDB_BYTE:
        return int64_t{Bytes(f, 1)[0]};
      case MDB_INT:
        Bytes(f, 2);
        // The narrowing cast restores the sign: FF FF gives 65535, then -1.
        return int64_t{static_cast<int16_t>(p[0] | p[1] << 8)};
      case MDB_LONGINT:
        Bytes(f, 4);
        return int64_t{static_cast<int32_t>(Le32(p))};
      case MDB_MONEY:
        Bytes(f, 8);
        return JetCurrencyText(static_cast<int64_t>(Le64(p)));
      case MDB_FLOAT: {
        Bytes(f, 4);
        float v;
        const uint32_t bits = Le32(p);
        // The bits are copied rather than read through a float pointer, which alignment and
        // aliasing rules forbid.
        std::memcpy(&v, &bits, 4);
        return double{v};
      }
      case MDB_DOUBLE:
      case MDB_DATETIME: {
        Bytes(f, 8);
        double v;
        const uint64_t bits = Le64(p);
        std::memcpy(&v, &bits, 8);
        if (col.col_type == MDB_DATETIME)
          return JetDateText(v);
        return v;
      }
      case MDB_BINARY:
        return TJetBlob(p, p + n);
      case MDB_TEXT:
        return JetTextToUtf8({reinterpret_cast<const char*>(p), n}, jet4_);
      case MDB_OLE:
        return LongValue(p, n);
      case MDB_MEMO: {
        // The pieces are joined before decoding because a two-byte character may be split between
        // two page rows.
        const TJetBlob raw = LongValue(p, n);
        return JetTextToUtf8({reinterpret_cast<const char*>(raw.data()), raw.size()}, jet4_);
      }
      case MDB_REPID:
        return Guid(Bytes(f, 16));
      case MDB_NUMERIC: {
        // The library call gets only an offset and no length, so the 17 bytes are checked
        // beforehand.
        Bytes(f, 17);
        char* text = mdb_numeric_to_string(mdb_, f.start, col.col_scale, col.col_prec);
        std::string out = text ? text : "";
        g_free(text);
        return out;
      }
      }
    } catch (const EJetImportError& e) {
      throw EJetImportError(std::string("column ") + col.name + ": " + e.what());
    }
    throw EJetImportError(std::string("column ") + col.name + ": unknown type");
  }

  // The first three groups are stored little-endian, the last eight bytes in reading order: bytes
  // 00 to 0F give {03020100-0504-0706-0809-0A0B0C0D0E0F}. The text is 38 characters long and fits
  // buf with its terminator.
  static std::string Guid(const uint8_t* p) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", Le32(p),
                  p[4] | p[5] << 8, p[6] | p[7] << 8, p[8], p[9], p[10], p[11], p[12], p[13], p[14],
                  p[15]);
    return buf;
  }

  // One row of another page (a long-value page), copied out before the next page is read.
  std::string_view PageRow(uint32_t pgRow) {
    void* buf = nullptr;
    int off = -1;
    size_t len = 0;
    if (pgRow == 0 || mdb_find_pg_row(mdb_, static_cast<int>(pgRow), &buf, &off, &len) != 0 || !buf)
      throw EJetImportError("a long value points to a page that cannot be read");
    off &= kOffsetMask;
    if (off < 0 || len > pgSize_ || static_cast<size_t>(off) + len > pgSize_)
      throw EJetImportError("a long value lies outside its page");
    return {static_cast<const char*>(buf) + off, len};
  }

  // A memo or OLE value: a 12-byte header (length and flags, then where the data is) followed
  // by the data itself, or a row of a long-value page, or a chain of such rows.
  TJetBlob LongValue(const uint8_t* p, size_t n) {
    if (n < 12)
      throw EJetImportError("a long value's header is cut short");
    const uint32_t head = Le32(p);
    // The low 30 bits are the length and the top two bits choose where the data is; with neither
    // set it is a chain.
    const size_t length = head & 0x3FFFFFFF;
    TJetBlob out;
    if (head & 0x80000000) {
      // n is at least 12 here, so the subtraction cannot wrap. A head of 0x80000005 needs n of 17
      // or more and takes p[12] to p[16].
      if (length > n - 12)
        throw EJetImportError("a long value is longer than its row");
      return TJetBlob(p + 12, p + 12 + length);
    }
    if (head & 0x40000000) {
      // A single row is all data, without the 4-byte link that starts each row of a chain.
      const std::string_view row = PageRow(Le32(p + 4));
      if (length > row.size())
        throw EJetImportError("a long value is longer than its page row");
      return TJetBlob(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(length));
    }
    std::unordered_set<uint32_t> seen;
    // A length of 0 skips the loop and gives an empty blob. For 5000 bytes in rows that carry 4000
    // each, the first turn takes 4000 and the second 1000, whatever follows in that row.
    for (uint32_t next = Le32(p + 4); out.size() < length;) {
      if (seen.size() % 64 == 63)
        progress_();
      // A row holding only its link adds no data, so the length alone would not end a circular
      // chain; a repeated pointer does.
      if (!seen.insert(next).second)
        throw EJetImportError("a long value's chain of pages loops");
      const std::string_view row = PageRow(next);
      if (row.size() < 4)
        throw EJetImportError("a long value's page row is cut short");
      next = Le32(reinterpret_cast<const uint8_t*>(row.data()));
      const size_t take = std::min(row.size() - 4, length - out.size());
      out.insert(out.end(), row.begin() + 4, row.begin() + 4 + static_cast<std::ptrdiff_t>(take));
      // A zero link is an error only while bytes are missing; once the length is reached, the link
      // is not followed.
      if (next == 0 && out.size() < length)
        throw EJetImportError("a long value's chain of pages ends early");
    }
    return out;
  }
};

// Reads every ordinary table of the opened file into the new, empty SQLite file at temp.
std::vector<TJetTableCount> ImportFrom(MdbHandle* opened, const std::string& temp,
                                       const TJetProgress& progress) {
  // Takes ownership at once, so the handle is closed on each throw below; a failed open arrives as
  // null and is caught by the next test.
  TMdb mdb(opened);
  if (!mdb || mdb->f->jet_version > MDB_VER_JET4)
    throw EJetImportError("not a Jet 3 or Jet 4 database");
  if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
    throw EJetImportError(mdb->f->db_key != 0
                              ? "the file is encoded and its pages do not decode with its key"
                              : "the table catalogue cannot be read");
  // The tables are collected before any is read because the writer must be told at construction
  // whether a Script table, in any letter case, is among them.
  std::vector<MdbCatalogEntry*> tables;
  bool game = false;
  for (unsigned i = 0; i < mdb->num_catalog; ++i) {
    auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (e->object_type != MDB_TABLE || mdb_is_system_table(e))
      continue;
    tables.push_back(e);
    game = game || strcasecmp(e->object_name, "Script") == 0;
  }
  TImportWriter writer(temp, game);
  for (MdbCatalogEntry* e : tables) {
    progress();
    TTable table(mdb_read_table(e));
    if (!table || !mdb_read_columns(table.get()))
      throw EJetImportError(std::string(e->object_name) + ": the table cannot be read");
    try {
      TTableReader(mdb.get(), table.get(), writer, progress).Run();
    } catch (const EJetImportError& err) {
      // Errors from Run's row loop already start with the table name and pass unchanged; others,
      // such as an unsupported column type, get it here.
      const std::string what = err.what();
      if (what.rfind(e->object_name, 0) == 0)
        throw;
      throw EJetImportError(std::string(e->object_name) + ": " + what);
    }
  }
  return writer.Finish();
}

// The new name reaches the disk too; the file is in place whatever that flush says.
void FlushFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  try {
    FlushToDisk(folder.empty() ? std::filesystem::path(".") : folder);
  } catch (const std::filesystem::filesystem_error&) {
    // The import stands; the disk keeps the name at its next flush.
  }
}

// Writes under a name of its own, checks the result and only then gives it its name, so that a
// failure leaves nothing at sqlitePath.
std::vector<TJetTableCount>
Publish(const std::string& sqlitePath,
        const std::function<std::vector<TJetTableCount>(const std::string&)>& write) {
  // Created as any new file is (mode 0666 less the umask), which mkstemp's 0600 is not.
  std::string temp;
  int fd = -1;
  std::random_device random;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = sqlitePath + ".importing-" + std::to_string(random() % 1000000000u);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
      break;
  }
  if (fd < 0)
    throw EJetImportError(sqlitePath + ": " + std::strerror(errno));
  close(fd);
  auto cleanUp = [&] {
    std::remove(temp.c_str());
    std::remove((temp + "-journal").c_str());
  };
  try {
    const std::vector<TJetTableCount> counts = write(temp);
    VerifyImport(temp, counts);
    // Its bytes reach the disk before it takes the name: a power loss leaves no empty file
    // under the new name.
    try {
      FlushToDisk(temp);
    } catch (const std::filesystem::filesystem_error& e) {
      throw EJetImportError(sqlitePath + ": " + e.code().message());
    }
    if (link(temp.c_str(), sqlitePath.c_str()) != 0)
      throw EJetImportError(sqlitePath + ": " + std::strerror(errno));
    cleanUp();
    FlushFolderOf(sqlitePath);
    return counts;
  } catch (...) {
    cleanUp();
    throw;
  }
}

// An early refusal that spares a long import; the link in Publish has the final word.
void CheckTarget(const std::string& sqlitePath) {
  if (access(sqlitePath.c_str(), F_OK) == 0)
    throw EJetImportError(sqlitePath + ": the file exists already");
}

// Jet 3 text (table and column names included) is Shift-JIS in the games this program plays;
// libmdb reads the code page from the environment. A value the user set is left alone.
void UseShiftJisForJet3() { setenv("MDB_JET3_CHARSET", "CP932", 0); }
} // namespace

std::vector<TJetTableCount> ImportJet(const std::string& jetPath, const std::string& sqlitePath) {
  CheckTarget(sqlitePath);
  if (access(jetPath.c_str(), R_OK) != 0)
    throw EJetImportError(jetPath + ": " + std::strerror(errno));
  if (!IsJetFile(jetPath))
    throw EJetImportError(jetPath + ": not a Jet 3 or Jet 4 database");
  // What goes wrong while reading names the old file; an output that cannot be made names only
  // itself.
  return Publish(sqlitePath, [&](const std::string& temp) {
    try {
      // libmdb can crash or loop on a damaged file; it reads in a process of its own.
      return RunIsolated([&](const TJetProgress& progress) {
        UseShiftJisForJet3(); // in the child, whose environment is its own
        return ImportFrom(mdb_open(jetPath.c_str(), MDB_NOFLAGS), temp, progress);
      });
    } catch (const EJetImportError& e) {
      throw EJetImportError(jetPath + ": " + e.what());
    }
  });
}

std::vector<TJetTableCount> ImportJetBytes(const void* data, size_t size,
                                           const std::string& sqlitePath) {
  CheckTarget(sqlitePath);
  if (!IsJetHeader(static_cast<const uint8_t*>(data), size))
    throw EJetImportError("not a Jet 3 or Jet 4 database");
  // This changes the environment of the calling process and outlasts the call.
  UseShiftJisForJet3();
  // libmdb reads from the buffer and never writes to it when opened without MDB_WRITABLE.
  return Publish(sqlitePath, [&](const std::string& temp) {
    return ImportFrom(mdb_open_buffer(const_cast<void*>(data), size, MDB_NOFLAGS), temp, [] {});
  });
}
