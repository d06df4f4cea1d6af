#pragma once
// How the values of an old Jet file become the values of the SQLite file: text to UTF-8, dates
// to ISO text, currency to exact decimal text. Each throws EJetImportError when the bytes do not
// convert; the caller adds the table and row.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Anything that stops an import: a file that is no Jet file, a damaged page, a text that does
/// not convert. The message names the table and row where there is one.
class EJetImportError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A value of one Jet column: NULL, integer, real, text (UTF-8) or bytes.
using TJetBlob = std::vector<uint8_t>;
using TJetValue = std::variant<std::monostate, int64_t, double, std::string, TJetBlob>;

/// Jet 4 stores Unicode (UTF-16LE, optionally in its compressed form, marked FF FE); Jet 3 stores
/// the bytes of the game's code page, Shift-JIS.
std::string JetTextToUtf8(std::string_view raw, bool jet4);
/// A Jet date (days since 1899-12-30, the fraction's magnitude the time of day) as
/// "YYYY-MM-DD HH:MM:SS", with ".mmm" when the milliseconds are not zero.
std::string JetDateText(double days);
/// A Jet currency (a 64-bit count of 1/10000) as exact decimal text with four places.
std::string JetCurrencyText(int64_t tenThousandths);
