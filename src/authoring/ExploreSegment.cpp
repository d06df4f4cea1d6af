/*
 * Turns a played segment into lines of text and back, and gives the names and words for how a
 * segment ends. WriteSegment puts a key at the head of each line and ReadSegment chooses the field
 * by that key, so the two must change together. Rows travel as the text of TRowRef::Text, which
 * ParseRow takes apart, and ends travel by the names in kEndNames. Bad rows and unknown ends
 * throw, while lines with an unknown key are passed over.
 */
#include "authoring/ExploreSegment.h"
#include "base/Saying.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
// A text field keeps to one line.
std::string OneLine(std::string text) {
  // ReadSegment works line by line, so a break left inside a message would cut it short and make
  // its tail look like a new keyed line.
  for (char& c : text)
    if (c == '\n' || c == '\r')
      c = ' ';
  return text;
}

// Indexed by the enum's value in both directions, so the order must stay that of TSegmentEnd.
// "dead end" holds a space, which is why the end's name stands last on its line and is read with
// Rest.
constexpr const char* kEndNames[] = {"choice",   "end",  "stop",  "error",
                                     "dead end", "loop", "merged"};

TSegmentEnd EndByName(const std::string& name) {
  for (size_t i = 0; i < std::size(kEndNames); ++i)
    if (name == kEndNames[i])
      return static_cast<TSegmentEnd>(i);
  throw std::runtime_error("unknown segment end: " + name);
}

// Splits at the last colon, so a table name may hold colons itself: "a:b:12" gives table "a:b" and
// row 12.
TRowRef ParseRow(const std::string& text) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos)
    throw std::runtime_error("not a row: " + text);
  return {text.substr(0, colon), std::stoi(text.substr(colon + 1))};
}

// Skips the blank after the previous word, then takes everything left, inner spaces included. With
// nothing left it returns an empty string, as for an empty message.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}
} // namespace

std::string EndName(TSegmentEnd end) { return kEndNames[static_cast<size_t>(end)]; }

std::string EndWord(TSegmentEnd end) {
  switch (end) {
  case TSegmentEnd::Choice:
    return Say("Quillet", "選択肢");
  case TSegmentEnd::Ended:
    return Say("Quillet", "終わり");
  case TSegmentEnd::Stopped:
    return Say("Quillet", "停止");
  case TSegmentEnd::Error:
    return Say("Quillet", "エラー");
  case TSegmentEnd::DeadEnd:
    return Say("Quillet", "行き止まり");
  case TSegmentEnd::Loop:
    return Say("Quillet", "ループ");
  case TSegmentEnd::Merged:
    break;
  }
  return Say("Quillet", "合流");
}

bool CleanEnd(TSegmentEnd end) {
  return end == TSegmentEnd::Choice || end == TSegmentEnd::Ended || end == TSegmentEnd::Merged;
}

std::string TRowRef::Text() const { return table + ":" + std::to_string(seq_no); }

std::string RouteName(const std::string& path) {
  std::string name = "r" + path;
  for (char& c : name)
    if (c == '.')
      c = '-';
  return name;
}

bool WriteSegment(const TSegment& s, const std::string& file) {
  std::ofstream out(file, std::ios::trunc);
  // The path of the first segment is empty. It is written as "-" so that the reader still finds a
  // word there, and turned back on reading.
  out << "path " << (s.path.empty() ? "-" : s.path) << "\n"
      << "pages " << s.firstPage << " " << s.pages << "\n"
      << "chars " << s.chars << "\n"
      << "end " << s.state << " " << s.at.Text() << " " << EndName(s.end) << "\n"
      << "message " << OneLine(s.message) << "\n";
  for (const TRowRef& r : s.rows)
    out << "row " << r.Text() << "\n";
  // frames and pageRows run in parallel: entry i of both belongs to the same page, so they must be
  // the same length.
  for (size_t i = 0; i < s.frames.size(); ++i)
    out << "frame " << s.pageRows[i].Text() << " " << s.frames[i] << "\n";
  for (uint64_t c : s.claimed)
    out << "claimed " << c << "\n";
  for (const TSegmentChoice& c : s.choices)
    out << "choice " << c.go_Label << " " << c.explored << " " << OneLine(c.text) << "\n";
  // Closing flushes the buffer, so a late write error shows in the stream's state before it is
  // returned.
  out.close();
  return bool(out);
}

TSegment ReadSegment(const std::string& file) {
  std::ifstream in(file);
  if (!in)
    throw std::runtime_error("cannot read " + file);
  TSegment s;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "path") {
      words >> s.path;
      if (s.path == "-")
        s.path.clear();
    } else if (key == "pages") {
      words >> s.firstPage >> s.pages;
    } else if (key == "chars") {
      words >> s.chars;
    } else if (key == "end") {
      std::string at, end;
      words >> s.state >> at;
      s.at = ParseRow(at);
      s.end = EndByName(Rest(words));
    } else if (key == "message") {
      s.message = Rest(words);
    } else if (key == "row") {
      std::string r;
      words >> r;
      s.rows.push_back(ParseRow(r));
    } else if (key == "frame") {
      std::string r;
      words >> r;
      s.pageRows.push_back(ParseRow(r));
      s.frames.push_back(Rest(words));
    } else if (key == "claimed") {
      s.claimed.emplace_back();
      words >> s.claimed.back();
    } else if (key == "choice") {
      TSegmentChoice c;
      words >> c.go_Label >> c.explored;
      c.text = Rest(words);
      s.choices.push_back(c);
    }
  }
  return s;
}
