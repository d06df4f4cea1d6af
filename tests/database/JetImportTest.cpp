/*
 * Imports the Northwind sample, and damaged copies of it, from Jet to SQLite and reads the result
 * back with plain SQL. The tests that write files each work in a scratch folder of their own,
 * which goes with its contents when the test ends. ImportJet writes the output and returns its row
 * counts, and TResult then opens that output separately, so what is checked is what reached the
 * disk. The last test calls the value converters directly and runs even where the sample is
 * absent.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "RunTool.h"
#include "SqlValue.h"
#include "base/LocaleText.h"
#include "database/JetImport.h"
#include "graphics/Jpeg.h"

namespace fs = std::filesystem;

namespace {
const fs::path kNwind = fs::path(QUILLET_TESTDATA_DIR) / "jet" / "nwind.mdb";

// mkdtemp fills in the X's of the template in place, so it needs a writable buffer, and each test
// gets a folder no other run shares.
struct TScratch {
  fs::path dir;
  TScratch() {
    std::string templ = (fs::temp_directory_path() / "quillet-jet-XXXXXX").string();
    dir = mkdtemp(templ.data());
  }
  ~TScratch() { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
};

// A read-only connection to an imported file with one-value queries.
struct TResult {
  sqlite3* db = nullptr;
  explicit TResult(const std::string& path) {
    // Without the create flag a missing output fails to open instead of appearing as a new, empty
    // database.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  }
  ~TResult() { sqlite3_close(db); }
  std::string Text(const std::string& sql) const { return FirstValue(db, sql); }
};

std::vector<uint8_t> Nwind() { return ReadFileBytes(kNwind); }

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// import opens it. Empty input still creates a file of no bytes.
void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and the test would run on.
#define SKIP_WITHOUT_NWIND()                                                                       \
  if (!fs::exists(kNwind))                                                                         \
  GTEST_SKIP() << kNwind << " is absent"
} // namespace

TEST(JetImport, NorthwindComesOverWholeWithItsRowCountsTypesNullsAndBlobs) {
  SKIP_WITHOUT_NWIND();
  TScratch s;
  const auto counts = ImportJet(kNwind.string(), s.Path("n.db"));
  std::map<std::string, int64_t> got;
  for (const auto& t : counts)
    got[t.name] = t.rows;
  const std::map<std::string, int64_t> want{
      {"Categories", 8}, {"Customers", 91}, {"Employees", 9}, {"Order Details", 2155},
      {"Orders", 830},   {"Products", 77},  {"Shippers", 3},  {"Suppliers", 29}};
  EXPECT_EQ(got, want);

  TResult r(s.Path("n.db"));
  // The counts ImportJet reported are checked again in the file, so a row that was counted but not
  // stored shows up.
  for (const auto& [table, rows] : want) // no system table, no table of the game's schema
    EXPECT_EQ(r.Text("SELECT count(*) FROM \"" + table + "\""), std::to_string(rows));
  EXPECT_EQ(r.Text("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "8");

  // Answers are compared as text. Joining typeof to a value checks both at once: "integer8" means
  // integer storage and a sum of 8, so true is stored as 1 and not as Jet's -1. The word TEXT in
  // "CURRENCY TEXT" gives the column text affinity, which keeps "9.8000" from turning into the
  // number 9.8.
  struct Case {
    const char* sql;
    const char* want;
  } cases[] = {
      // declared types and storage classes
      {"SELECT type FROM pragma_table_info('Order Details') WHERE name = 'UnitPrice'",
       "CURRENCY TEXT"},
      {"SELECT type FROM pragma_table_info('Customers') WHERE name = 'CompanyName'", "VARCHAR(40)"},
      {"SELECT typeof(Quantity) || typeof(Discount) FROM \"Order Details\" LIMIT 1", "integerreal"},
      {"SELECT typeof(Discontinued) || sum(Discontinued) FROM Products", "integer8"},
      // currency exact, dates ISO, NULLs kept apart from empty text
      {"SELECT UnitPrice FROM \"Order Details\" WHERE OrderID = 10248 AND ProductID = 42",
       "9.8000"},
      {"SELECT OrderDate FROM Orders WHERE OrderID = 10248", "1994-08-04 00:00:00"},
      {"SELECT BirthDate FROM Employees WHERE EmployeeID = 1", "1948-12-08 00:00:00"},
      {"SELECT count(*) FROM Orders WHERE ShippedDate IS NULL", "21"},
      {"SELECT sum(Region IS NULL) || '/' || sum(Region = '') FROM Customers", "60/0"},
      {"SELECT ReportsTo FROM Employees WHERE EmployeeID = 2", "<null>"},
      // names with spaces, text with line breaks, long memos whole
      {"SELECT instr(Address, char(13, 10)) > 0 FROM Employees WHERE EmployeeID = 1", "1"},
      {"SELECT length(Notes) FROM Employees WHERE EmployeeID = 2", "448"},
      {"SELECT substr(Notes, 1, 22) FROM Employees WHERE EmployeeID = 2", "Andrew received his BT"},
      {"SELECT typeof(Picture) || length(Picture) FROM Categories WHERE CategoryID = 1",
       "blob10151"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(r.Text(c.sql), c.want) << c.sql;

  // Blobs byte for byte: the photo is a whole JPEG that decodes.
  const std::string photo = r.Text("SELECT Photo FROM Employees WHERE EmployeeID = 1");
  const TWImage image = ReadJpeg(reinterpret_cast<const uint8_t*>(photo.data()), photo.size());
  EXPECT_GT(image.Width(), 0);
}

// Each case must fail with a message that fits its damage and leave the folder holding nothing but
// the input.
TEST(JetImport, BadInputIsRefusedAndLeavesNoFileBehind) {
  SKIP_WITHOUT_NWIND();
  TScratch s;
  const std::vector<uint8_t> nwind = Nwind();
  // Jet's short-string compression: "Davolio" is FF FE 'D' 'a' 'v' 'o' 'l' 'i' 'o'. A 00 after
  // 'D' switches to UTF-16 and leaves an odd run of five bytes.
  std::vector<uint8_t> badText = nwind;
  const std::vector<uint8_t> davolio{0xFF, 0xFE, 'D', 'a', 'v', 'o', 'l', 'i', 'o'};
  auto at = std::search(badText.begin(), badText.end(), davolio.begin(), davolio.end());
  ASSERT_NE(at, badText.end());
  // Index 3 is the 'a', after the two marker bytes and the 'D', so "volio" is the run of five.
  // Overwriting a byte instead of inserting one keeps every offset in the file valid.
  at[3] = 0;

  // A key in the header marks the pages as RC4-encoded; these are not, so they decode to noise.
  std::vector<uint8_t> encoded = nwind;
  // XOR with a nonzero value changes the byte whatever it held before.
  encoded[0x3E] ^= 0x5A;

  // The first three inputs are no Jet files at all; the others are Northwind with one kind of
  // damage each.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says; // part of the message
  } cases[] = {
      {"empty", {}, "not a Jet"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a Jet"},
      {"sqlite", ReadFileBytes(fs::path(QUILLET_BINARY_DIR) / "demo" / "quillet.dat"), "not a Jet"},
      {"truncated", std::vector<uint8_t>(nwind.begin(), nwind.begin() + nwind.size() / 2), "rows"},
      {"badtext", badText, "Employees: row 1: column LastName"},
      {"encoded", encoded, "encoded"},
  };
  for (const Case& c : cases) {
    const std::string in = s.Path(c.name), out = s.Path("out.db");
    Write(in, c.bytes);
    try {
      ImportJet(in, out);
      // A failure that does not end the test, so the folder is still checked and cleared for the
      // next case.
      ADD_FAILURE() << c.name << " was imported";
    } catch (const EJetImportError& e) {
      EXPECT_NE(InEnglish(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
    }
    // Counting entries also catches a journal or temporary file under another name, not just
    // out.db. The one entry expected is the input.
    EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 1)
        << c.name << " left something behind";
    // The next case counts the entries again and must start from an empty folder.
    fs::remove(in);
  }
}

// The input is good, so only the existing output can cause the refusal. The contents are compared
// too, since a file emptied before the exception would otherwise pass.
TEST(JetImport, NeverWritesOverAnExistingFile) {
  SKIP_WITHOUT_NWIND();
  TScratch s;
  Write(s.Path("out.db"), {'k', 'e', 'e', 'p'});
  EXPECT_THROW(ImportJet(kNwind.string(), s.Path("out.db")), EJetImportError);
  EXPECT_EQ(ReadFileBytes(s.Path("out.db")), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST(JetImportValues, TextDatesAndCurrencyConvertExactlyOrSayWhy) {
  struct Text {
    // Built with an explicit length because zero bytes are part of the data. Some literals are
    // split so that a hex escape does not swallow the letter after it.
    std::string raw;
    // True reads UTF-16LE with optional compressed runs, false reads Shift-JIS. In the second case
    // FF FE starts single bytes "ab", 00 switches to UTF-16 for 42 30, and another 00 switches
    // back for "c".
    bool jet4;
    const char* want; // nullptr: refused
  } texts[] = {
      {std::string("\x42\x30\x41\x00", 4), true,
       "\xE3\x81\x82"
       "A"}, // UTF-16LE あA
      {std::string("\xFF\xFE"
                   "ab\x00\x42\x30\x00"
                   "c",
                   9),
       true,
       "ab\xE3\x81\x82"
       "c"},
      {std::string("\x3D\xD8\x00\xDE", 4), true, "\xF0\x9F\x98\x80"}, // a surrogate pair
      {std::string("\x82\xA0", 2), false, "\xE3\x81\x82"},            // Shift-JIS あ
      {std::string("\x41\x00\x42", 3), true, nullptr},                // odd length
      {std::string("\x3D\xD8\x41\x00", 4), true, nullptr},            // lone surrogate
      {std::string("\xFF\xFE"
                   "a\x00\x42",
                   5),
       true, nullptr},                          // odd UTF-16 run
      {std::string("\x82", 1), false, nullptr}, // cut Shift-JIS
  };
  for (const Text& t : texts) {
    if (t.want)
      EXPECT_EQ(JetTextToUtf8(t.raw, t.jet4), t.want);
    else
      EXPECT_THROW(JetTextToUtf8(t.raw, t.jet4), EJetImportError);
  }

  // Day 0 is 30 December 1899; the whole part counts days and the fraction is the time of day.
  EXPECT_EQ(JetDateText(0), "1899-12-30 00:00:00");
  EXPECT_EQ(JetDateText(1.5), "1899-12-31 12:00:00");
  // The parts are taken separately: -1 goes back one day to the 29th, and .25 adds six hours to
  // it.
  EXPECT_EQ(JetDateText(-1.25), "1899-12-29 06:00:00"); // before 1899 the time still counts up
  // Milliseconds appear only when there are some, as the whole seconds above show.
  EXPECT_EQ(JetDateText(36526 + 1.5 / 86400), "2000-01-01 00:00:01.500");
  // The last millisecond of year 9999 must not round up into a year of five digits.
  EXPECT_EQ(JetDateText(2958465 + 86399999.0 / 86400000), "9999-12-31 23:59:59.999");
  // NaN compares false with every bound, so a range check has to be written to catch it.
  for (double bad : {1e12, -1e12, std::nan("")})
    EXPECT_THROW(JetDateText(bad), EJetImportError) << bad;

  // The integer counts ten-thousandths: 183456 is 18 and 3456 of them.
  EXPECT_EQ(JetCurrencyText(183456), "18.3456");
  // The whole part is 0 and cannot carry the sign, so the minus has to be written separately.
  EXPECT_EQ(JetCurrencyText(-5), "-0.0005");
  // This value has no positive counterpart in 64 bits, so simply negating it would overflow.
  EXPECT_EQ(JetCurrencyText(INT64_MIN), "-922337203685477.5808");
}
