/*
 * Turns Jet text, dates and currency amounts into the strings that are stored in SQLite. Jet 3
 * text goes straight through the CP932 decoder, while Jet 4 text first becomes UTF-16 code units,
 * is checked for unpaired surrogates and then becomes UTF-8. A date is split into a day number and
 * milliseconds, so the calendar arithmetic runs on integers. The functions share no state, and
 * text or dates that do not convert throw EJetImportError.
 */
#include "database/JetImportValues.h"

#include <cmath>
#include <cstdio>

#include "base/Encoding.h"
#include "base/Saying.h"

namespace {
// Jet 4's compressed text: FF FE, then runs of one-byte (Latin-1) characters and runs of
// UTF-16LE characters, each 00 byte switching between the two, starting one-byte.
std::u16string DecompressJet4(std::string_view raw) {
  std::u16string out;
  bool oneByte = true;
  size_t start = 2;
  auto flush = [&](size_t end) {
    const std::string_view run = raw.substr(start, end - start);
    if (oneByte) {
      for (char c : run)
        out.push_back(static_cast<unsigned char>(c));
      return;
    }
    if (run.size() % 2 != 0)
      throw EJetImportError(
          Say("Quillet", "圧縮されたテキストに奇数個の UTF-16 のバイト列があります"));
    for (size_t i = 0; i < run.size(); i += 2)
      out.push_back(static_cast<char16_t>(static_cast<unsigned char>(run[i]) |
                                          static_cast<unsigned char>(run[i + 1]) << 8));
  };
  // FF FE 41 00 42 30 00 43 gives A, then U+3042, then C. The switching byte belongs to neither
  // run, so the next one starts after it.
  for (size_t i = 2; i < raw.size(); ++i) {
    if (raw[i] != '\0')
      continue;
    flush(i);
    oneByte = !oneByte;
    start = i + 1;
  }
  flush(raw.size());
  return out;
}

std::u16string Utf16Le(std::string_view raw) {
  if (raw.size() % 2 != 0)
    throw EJetImportError(Say("Quillet", "テキストの UTF-16 のバイト数が奇数です"));
  std::u16string out(raw.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                   static_cast<unsigned char>(raw[2 * i + 1]) << 8);
  return out;
}

void CheckSurrogates(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Steps over the low half, which would otherwise be taken for an unpaired one in the next
      // round.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      throw EJetImportError(
          Say("Quillet", "テキストに対になっていない UTF-16 のサロゲートがあります"));
    }
  }
}

// Days since 1970-01-01 to the civil date (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  // Counts from 0000-03-01, so that the leap day falls at the end of a year: day 0 becomes 719468,
  // which lies in era 4 and comes out as 1970-01-01.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the year that began in March, so they belong to the next civil
  // year.
  y += m <= 2;
}
} // namespace

std::string JetTextToUtf8(std::string_view raw, bool jet4) {
  if (!jet4) {
    std::string text = Cp932ToUtf8(raw);
    // CP932 has no U+FFFD, so one in the result marks bytes that are not Shift-JIS.
    if (text.find("\xEF\xBF\xBD") != std::string::npos)
      throw EJetImportError(Say("Quillet", "テキストが正しい Shift-JIS ではありません"));
    return text;
  }
  const bool compressed = raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF &&
                          static_cast<unsigned char>(raw[1]) == 0xFE;
  const std::u16string text = compressed ? DecompressJet4(raw) : Utf16Le(raw);
  CheckSurrogates(text);
  return Utf16ToUtf8(text);
}

std::string JetDateText(double days) {
  // Jet accepts the years 100 to 9999: about -657434 to 2958465 days.
  if (!std::isfinite(days) || days < -657435.0 || days > 2958466.0)
    throw EJetImportError(Say("Quillet", "日付が範囲外です"));
  // The fraction counts forward even before the epoch: -1.25 is day -1 at 06:00, that is
  // 1899-12-29 06:00:00.
  double whole = std::trunc(days);
  int64_t ms = std::llround(std::fabs(days - whole) * 86400000.0);
  // Rounding can reach a full 24 hours, which becomes midnight of the following day instead of
  // 24:00:00.
  if (ms >= 86400000) {
    ms -= 86400000;
    whole += 1;
  }
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(static_cast<int64_t>(whole) - 25569, y, m, d); // 1899-12-30 is day -25569
  // The first check leaves a day of slack at both ends; this one is exact, also after the carry.
  if (y < 100 || y > 9999)
    throw EJetImportError(Say("Quillet", "日付が範囲外です"));
  char buf[40];
  const int hh = static_cast<int>(ms / 3600000), mi = static_cast<int>(ms / 60000 % 60),
            ss = static_cast<int>(ms / 1000 % 60), mmm = static_cast<int>(ms % 1000);
  int n = std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(y), m, d,
                        hh, mi, ss);
  if (mmm != 0)
    std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%03d", mmm);
  return buf;
}

std::string JetCurrencyText(int64_t tenThousandths) {
  const bool negative = tenThousandths < 0;
  // Through unsigned, so that the most negative value has a magnitude too.
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(tenThousandths) : static_cast<uint64_t>(tenThousandths);
  char buf[32];
  // The sign is printed apart, because the quotient loses it below one unit: -5000 gives -0.5000.
  std::snprintf(buf, sizeof buf, "%s%llu.%04llu", negative ? "-" : "",
                static_cast<unsigned long long>(magnitude / 10000),
                static_cast<unsigned long long>(magnitude % 10000));
  return buf;
}
