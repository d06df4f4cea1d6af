/*
 * Turns the segments of a story exploration into routes, with their lengths, endings and the rows
 * no route ran, and prints the result. Segments are linked only by their dotted paths: "1.3" is
 * the third choice taken at the end of segment "1", and the empty path is the start. BuildReport
 * walks the segments once to learn who claimed which state and again to make the routes, then
 * compares the rows run with the tables. Routes keep pointers to the run's segments, so the run
 * has to outlive any use of their chains.
 */
#include "authoring/ExploreReport.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "base/LocaleText.h"
#include "base/Saying.h"

namespace {
// "1.2.3" gives "1.2" and "2" gives the empty path of the start. The empty path gives itself, so a
// loop going upwards must test for it.
std::string ParentPath(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(0, dot);
}

// Paths count choices from 1, the vectors from 0: "1.12" gives 11. The path must not be empty, as
// std::stoul throws when it finds no number.
size_t LastChoice(const std::string& path) {
  const size_t dot = path.rfind('.');
  return std::stoul(dot == std::string::npos ? path : path.substr(dot + 1)) - 1;
}

// The route that ends in `leaf`, with everything its earlier segments did.
TRoute RouteTo(const TExploreRun& run, const TSegment& leaf) {
  TRoute route;
  route.path = leaf.path;
  for (std::string p = leaf.path;; p = ParentPath(p)) {
    if (const TSegment* s = run.Find(p))
      route.chain.insert(route.chain.begin(), s);
    if (p.empty())
      break;
  }
  // Starts at 1 because the first segment was not reached by a choice. The text of each choice is
  // stored with the segment that offered it, one place earlier in the chain.
  for (size_t i = 1; i < route.chain.size(); ++i) {
    const TSegment& parent = *route.chain[i - 1];
    const size_t choice = LastChoice(route.chain[i]->path);
    route.choices.push_back(choice < parent.choices.size() ? parent.choices[choice].text : "?");
  }
  // Shared beginnings count in full for every route: a start of 3 pages and a branch of 4 make a
  // route of 7, so the lengths of several routes must not be added up.
  for (const TSegment* s : route.chain) {
    route.pages += s->pages;
    route.chars += s->chars;
    route.frames.insert(route.frames.end(), s->frames.begin(), s->frames.end());
  }
  route.end = leaf.end;
  route.message = leaf.message;
  route.at = leaf.at;
  return route;
}

// A choice's text without the blanks (ASCII or ideographic) that pad it in its window.
std::string Trimmed(std::string text) {
  const std::string wide = "\u3000";
  // Each pass takes at most one blank from either end, and the loop runs until a pass takes none,
  // so mixed ASCII and wide blanks go in any order. The wide one is several bytes long and has to
  // be cut whole.
  for (bool cut = true; cut;) {
    cut = false;
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
      text.erase(0, 1), cut = true;
    else if (text.rfind(wide, 0) == 0)
      text.erase(0, wide.size()), cut = true;
    if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
      text.pop_back(), cut = true;
    else if (text.size() >= wide.size() && text.ends_with(wide))
      text.resize(text.size() - wide.size()), cut = true;
  }
  return text;
}

// Matches on table and row number together, since tables can share row numbers. A finding without
// a row number goes to no route, and one on a shared row goes to each route that ran it.
void AddFindings(TRoute& route, const std::vector<TGameFinding>& findings) {
  std::set<TRowRef> rows;
  for (const TSegment* s : route.chain)
    rows.insert(s->rows.begin(), s->rows.end());
  for (const TGameFinding& f : findings)
    if (f.seq_no && rows.count({f.table, static_cast<int32_t>(*f.seq_no)}))
      route.findings.push_back(FormatFinding(f));
}

void AddUnreached(TExploreReport& report, const TExploreRun& run) {
  std::set<TRowRef> covered;
  std::set<std::string> entered;
  for (const TSegment& s : run.segments)
    for (const TRowRef& r : s.rows) {
      covered.insert(r);
      entered.insert(r.table);
    }
  report.rowsCovered = covered.size();
  report.rows = run.tables.total;
  for (const TTableRows& t : run.tables.rows) {
    // A table that was never entered is named once instead of row by row, so the unreached rows
    // and the covered ones need not add up to the total. Labels follow the same rule below.
    if (!entered.count(t.table)) {
      report.tablesNeverRun.push_back(t.table);
      continue;
    }
    for (int32_t seq : t.seqs)
      if (!covered.count({t.table, seq}))
        report.unreachedRows.push_back({t.table, seq});
  }
  for (const TStoryLabel& l : run.tables.labels)
    if (entered.count(l.table) && !covered.count({l.table, l.seq_no}))
      report.unreachedLabels.push_back(l);
}
} // namespace

// Findings, notes, unreached labels and tables never run are printed but do not count here.
bool TExploreReport::Clean() const {
  return std::all_of(routes.begin(), routes.end(),
                     [](const TRoute& r) { return r.explored && CleanEnd(r.end); }) &&
         unreachedRows.empty() && strayChoices.empty();
}

std::string Pages(int64_t pages) {
  return pages == 1 ? Say("Quillet", "1 ページ") : Say("Quillet", "%1 ページ").arg(pages);
}

// Adding half the rate rounds to the nearest minute. If the rate were 500, 749 characters would
// give 1 and 750 would give 2, while 249 would fall under one minute.
std::string ReadingTime(int64_t chars) {
  const int64_t minutes = (chars + kCharsPerMinute / 2) / kCharsPerMinute;
  return minutes < 1 ? Say("Quillet", "1 分未満") : Say("Quillet", "約 %1 分").arg(minutes);
}

std::string RouteLength(const TRoute& r) {
  return Say("Quillet", "%1、%2 文字、%3")
      .arg(Pages(r.pages))
      .arg(r.chars)
      .arg(ReadingTime(r.chars));
}

// Each step wraps the sentence so far, so the order is fixed: ending, place, route joined,
// message. An empty argument leaves its part out.
std::string RouteEnd(const TRoute& r, const std::string& at, const std::string& joins) {
  std::string end = r.explored ? EndWord(r.end) : Say("Quillet", "未探索");
  if (!at.empty())
    end = Say("Quillet", "%1 (%2 で)").arg(end).arg(at);
  if (!joins.empty())
    end = Say("Quillet", "%1 (%2 に合流)").arg(end).arg(joins);
  if (!r.message.empty())
    end = Say("Quillet", "%1: %2").arg(end).arg(r.message);
  return end;
}

// The placeholders are numbered because the Japanese names the total first: %3 is still the
// covered rows and %4 all rows.
std::string Summary(const TExploreReport& report) {
  return Say("Quillet", "ルート %1 本、状態 %2 個、%4 行のうち %3 行を通りました")
      .arg(report.routes.size())
      .arg(report.states)
      .arg(report.rowsCovered)
      .arg(report.rows);
}

TExploreReport BuildReport(const TExploreRun& run, int maxRoutes) {
  TExploreReport report;
  // Filled before any route is made, since a merged segment may come before the owner in the list.
  // emplace keeps the first segment that claimed a state.
  std::map<uint64_t, std::string> owners;
  for (const TSegment& s : run.segments)
    for (uint64_t c : s.claimed)
      owners.emplace(c, s.path);
  for (const TSegment& s : run.segments) {
    report.states += static_cast<int>(s.claimed.size());
    if (s.end != TSegmentEnd::Choice) {
      TRoute route = RouteTo(run, s);
      if (s.end == TSegmentEnd::Merged && owners.count(s.state))
        route.joins = RouteName(owners[s.state]);
      AddFindings(route, run.findings);
      report.routes.push_back(std::move(route));
      continue;
    }
    // A segment ending in a choice is no route itself. Its played branches appear as segments of
    // their own, so only the unplayed or unreported ones get a route here.
    for (size_t i = 0; i < s.choices.size(); ++i) {
      const TSegmentChoice& c = s.choices[i];
      if (c.go_Label > 0 && !run.tables.HasRow(s.at.table, c.go_Label))
        report.strayChoices.push_back(
            Say("Quillet", "%1: %3 の「%2」は行 %4 へ跳びますが、%5 にその行はありません")
                .arg(RouteName(s.path))
                .arg(Trimmed(c.text))
                .arg(s.at.Text())
                .arg(c.go_Label)
                .arg(s.at.table));
      const std::string branch = s.path + (s.path.empty() ? "" : ".") + std::to_string(i + 1);
      if (!c.explored || !run.Find(branch)) {
        // The copy lends the branch its parent's place and its end, Choice, by which PrintReport
        // knows to print no place.
        TSegment missing = s;
        missing.path = branch;
        TRoute route = RouteTo(run, missing);
        route.explored = false;
        route.message =
            c.explored ? Say("Quillet", "受け持ちのプロセスが報告なしに終わりました")
                       : Say("Quillet", "未プレイ: ルート %1 本の上限に達しました").arg(maxRoutes);
        report.routes.push_back(std::move(route));
      }
    }
  }
  for (TRoute& r : report.routes)
    for (std::string& c : r.choices)
      c = Trimmed(c);
  // Needs only the run, not the routes, so rows count as covered even when their segment ended in
  // a choice.
  AddUnreached(report, run);
  if (run.statesOverflowed)
    report.notes.push_back(
        Say("Quillet", "覚えきれないほど状態が多いため、合流させなかったルートがあります"));
  return report;
}

void PrintReport(const TExploreReport& report, std::ostream& out) {
  out << InLocale(Summary(report)) << "\n";
  for (const TRoute& r : report.routes) {
    out << InLocale(Say("Quillet", "ルート %1:").arg(RouteName(r.path)));
    for (const std::string& c : r.choices)
      out << " [" << c << "]";
    if (r.choices.empty())
      out << " " << InLocale(Say("Quillet", "(選択肢なし)"));
    const bool placed = r.end != TSegmentEnd::Choice && !r.at.table.empty();
    out << "\n  "
        << InLocale(Say("Quillet", "結末: %1")
                        .arg(RouteEnd(r, placed ? r.at.Text() : std::string(), r.joins)))
        << "\n  " << InLocale(RouteLength(r)) << "\n";
    for (const std::string& f : r.findings)
      out << "  " << InLocale(Say("Quillet", "チェック: %1").arg(f)) << "\n";
  }
  if (!report.unreachedRows.empty()) {
    out << InLocale(
        Say("Quillet", "どのルートも通らない行 (%1):").arg(report.unreachedRows.size()));
    for (const TRowRef& r : report.unreachedRows)
      out << " " << r.Text();
    out << "\n";
  }
  for (const TStoryLabel& l : report.unreachedLabels)
    out << InLocale(Say("Quillet", "一度も通らないラベル: %1:%2 %3")
                        .arg(l.table)
                        .arg(l.seq_no)
                        .arg(l.text))
        << "\n";
  for (const std::string& c : report.strayChoices)
    out << InLocale(Say("Quillet", "行き先のない選択肢: %1").arg(c)) << "\n";
  for (const std::string& t : report.tablesNeverRun)
    out << InLocale(Say("Quillet", "どのルートも実行しないテーブル: %1").arg(t)) << "\n";
  for (const std::string& n : report.notes)
    out << InLocale(Say("Quillet", "注: %1").arg(n)) << "\n";
  out << InLocale(report.Clean() ? Say("Quillet", "どのルートもきれいに終わります")
                                 : Say("Quillet", "きれいに終わらないルートがあります"))
      << "\n";
}
