#pragma once
// What the story explorer found, route by route: each route's choices, end, length and reading
// time, the rows, labels and choice targets no route reaches, and the check's findings on the
// rows each route runs. Made from the explorer's segments; printed as text.

#include <iosfwd>
#include <string>
#include <vector>

#include "authoring/StoryExplorer.h"

struct TRoute {
  std::string path;
  std::vector<std::string> choices;   // the texts of the choices taken
  std::vector<const TSegment*> chain; // from the start to its last segment
  TSegmentEnd end = TSegmentEnd::Ended;
  bool explored = true; // false: a branch left out at the route limit
  std::string message;  // the error or what the end means
  TRowRef at;
  std::string joins; // Merged: the route that reached the state first
  int pages = 0;
  int64_t chars = 0;
  std::vector<std::string> frames;
  std::vector<std::string> findings; // the check's findings on the rows it runs
};

struct TExploreReport {
  std::vector<TRoute> routes;
  std::vector<TRowRef> unreachedRows;
  std::vector<TStoryLabel> unreachedLabels;
  std::vector<std::string> strayChoices; // choices whose jump lands on no row
  std::vector<std::string> tablesNeverRun;
  std::vector<std::string> notes;
  int states = 0;
  size_t rowsCovered = 0, rows = 0;
  /// Every route ends cleanly, all were played, and nothing is unreachable.
  bool Clean() const;
};

/// Reading speed for the estimate, characters a minute.
inline constexpr int kCharsPerMinute = 500;

TExploreReport BuildReport(const TExploreRun& run, int maxRoutes);
/// The text report, in the locale's language.
void PrintReport(const TExploreReport& report, std::ostream& out);
/// "約 3 分", "1 分未満" (about 3 min, under a minute).
std::string ReadingTime(int64_t chars);
/// "1 ページ", "25 ページ" (1 page, 25 pages).
std::string Pages(int64_t pages);
/// "25 ページ、1200 文字、約 2 分": a route's pages, characters and reading time.
std::string RouteLength(const TRoute& r);
/// How a route ends, with where (`at`, may be empty), the route it joins and its message.
std::string RouteEnd(const TRoute& r, const std::string& at, const std::string& joins);
/// "ルート 4 本、状態 12 個、243 行のうち 230 行を通りました".
std::string Summary(const TExploreReport& report);
