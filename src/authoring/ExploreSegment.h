#pragma once
// One stretch of a route that one worker played: from the start or a choice to the next choice
// or the route's end. Each worker writes its segment as a small text file; the explorer's report
// is assembled from them once every worker has ended.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

/// How a segment ends.
enum class TSegmentEnd {
  Choice,  // a choice point: the route goes on in its branches
  Ended,   // the script ended (its last row or the stop line)
  Stopped, // the run stopped without an error (a row stopped it)
  Error,   // a row showed an error message
  DeadEnd, // a wait that nothing releases
  Loop,    // it came back to a state it had been in, or ran on without a click wait
  Merged,  // it reached a scene another route had reached with the same flags
};

std::string EndName(TSegmentEnd end);
/// A clean end: the story ends, or goes on in branches or in another route.
bool CleanEnd(TSegmentEnd end);

struct TRowRef {
  std::string table;
  int32_t seq_no = 0;
  bool operator==(const TRowRef&) const = default;
  // Spelt out: libc++ 14's std::string has no operator<=> to default one from.
  bool operator<(const TRowRef& other) const {
    return std::tie(table, seq_no) < std::tie(other.table, other.seq_no);
  }
  /// "table:seq_no"
  std::string Text() const;
};

struct TSegmentChoice {
  std::string text;
  int32_t go_Label = 0;
  bool explored = true; // false: left out at the route limit or when no process could be made
};

struct TSegment {
  std::string path;                // the choices taken from the start, 1-based: "" or "2" or "2.1"
  int firstPage = 0;               // pages of the route before this segment
  int pages = 0;                   // click waits and choice points in this segment
  int64_t chars = 0;               // characters of text typed in this segment
  std::vector<TRowRef> rows;       // rows run, in the order first run
  std::vector<std::string> frames; // frame files of this segment's pages, in order
  std::vector<TRowRef> pageRows;   // the row each page waited at
  TSegmentEnd end = TSegmentEnd::Ended;
  TRowRef at;                    // the row it ended on
  std::string message;           // the error, or what the end means
  uint64_t state = 0;            // Merged: the state it joined
  std::vector<uint64_t> claimed; // states this segment reached first
  std::vector<TSegmentChoice> choices;
};

/// Writes the segment as text to `file`; false when it cannot be written.
bool WriteSegment(const TSegment& segment, const std::string& file);
/// Reads a segment file; throws std::runtime_error when it is not one.
TSegment ReadSegment(const std::string& file);

/// "r", "r2", "r2-1": a route's name for files and the report.
std::string RouteName(const std::string& path);
