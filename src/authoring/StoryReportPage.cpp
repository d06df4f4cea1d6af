/*
 * Writes the explorer's results twice over: plain lists for a program to read and one HTML page
 * for a browser. The page is streamed from top to bottom: summary and map, unreached places,
 * changed pages, then a block per route from Route. Messages go through Shown, which turns them
 * into the locale's language and then escapes them; choice texts, row references and picture paths
 * go through Html alone. Both writers replace existing files and test their streams after the last
 * write.
 */
#include "authoring/StoryReportPage.h"

#include <fstream>

#include <stdexcept>

#include "authoring/StoryMap.h"
#include "base/LocaleText.h"
#include "base/Saying.h"

namespace {
// A message in the locale's language, ready for the page.
std::string Shown(const std::string& text);

// One pass over the text, so the ampersand of an entity just written is not escaped again. Single
// quotes pass unchanged, so an attribute filled from here must stand in double quotes.
std::string Html(const std::string& text) {
  std::string out;
  for (char c : text)
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  return out;
}

// Route and WriteReportPage repeat these class names by hand; a rename has to be made there too.
const char* kStyle = R"(body{font-family:sans-serif;margin:1em 2em;color:#222}
h2{margin-top:1.5em}.map{max-width:100%;border:1px solid #ccc}
.route{border-top:1px solid #ddd;padding:.5em 0}.bad{color:#b00}.good{color:#060}
.strip{display:flex;flex-wrap:wrap;gap:4px;margin-top:.3em}
.strip figure{margin:0;font-size:small;text-align:center}
.strip img{width:160px;height:120px;border:1px solid #999;image-rendering:auto}
.diff img{width:960px;max-width:100%;border:1px solid #999}
code{background:#f4f4f4;padding:0 .2em})";

void Route(std::ofstream& out, const TRoute& r) {
  // A route that was not explored is shown as bad, whatever its end says.
  const bool clean = r.explored && CleanEnd(r.end);
  // This id is the target of the joins link below, so joins must hold a name in the form RouteName
  // gives.
  out << "<div class=\"route\" id=\"" << RouteName(r.path) << "\"><b>" << RouteName(r.path)
      << "</b> ";
  for (const std::string& c : r.choices)
    out << "[" << Html(c) << "] ";
  // An empty table means there is no row to point at, so RouteEnd gets an empty place.
  out << "<span class=\"" << (clean ? "good" : "bad") << "\">"
      << Shown(RouteEnd(r, r.at.table.empty() ? std::string() : r.at.Text(), ""));
  if (!r.joins.empty())
    out << " (<a href=\"#" << r.joins << "\">" << Shown(Say("Quillet", "%1 に合流").arg(r.joins))
        << "</a>)";
  out << "</span><br>" << Shown(RouteLength(r)) << "\n";
  for (const std::string& f : r.findings)
    out << "<div class=\"bad\">" << Shown(f) << "</div>\n";
  out << "<div class=\"strip\">";
  // Page numbers are positions in frames counted from one: frames[0] is captioned 1.
  for (size_t i = 0; i < r.frames.size(); ++i)
    out << "<figure><img loading=\"lazy\" src=\"pages/" << Html(r.frames[i]) << "\" alt=\""
        << Shown(Say("Quillet", "ページ %1").arg(i + 1)) << "\"><figcaption>" << i + 1
        << "</figcaption></figure>";
  out << "</div></div>\n";
}
// Escaping comes last, so special characters brought in by a translation or an argument are
// covered too.
std::string Shown(const std::string& text) { return Html(InLocale(text)); }
} // namespace

void WriteReportLists(const TExploreRun& run, const TExploreReport& report,
                      const std::string& dir) {
  // Row 120 of table script gives the line "scene-script-120 script 120".
  std::ofstream scenes(dir + "/scenes.txt", std::ios::trunc);
  for (const TStoryLabel& l : run.tables.labels)
    scenes << SceneElementId(l.table, l.seq_no) << " " << l.table << " " << l.seq_no << "\n";
  std::ofstream unreached(dir + "/unreached.txt", std::ios::trunc);
  for (const TRowRef& r : report.unreachedRows)
    unreached << r.Text() << "\n";
  if (!scenes || !unreached)
    throw std::runtime_error(Say("Quillet", "%1 の一覧を書けません").arg(dir));
}

void WriteReportPage(const TExploreReport& report, const std::vector<TFrameDifference>& differences,
                     const std::string& file) {
  std::ofstream out(file, std::ios::trunc);
  const std::string title = Shown(Say("Quillet", "ストーリーマップ"));
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << title
      << "</title><style>" << kStyle << "</style></head><body>\n<h1>" << title << "</h1>\n<p>"
      << Shown(Say("Quillet", "%1。").arg(Summary(report))) << " <span class=\""
      << (report.Clean() ? "good" : "bad") << "\">"
      << Shown(report.Clean() ? Say("Quillet", "どのルートもきれいに終わります。")
                              : Say("Quillet", "きれいに終わらないルートがあります。"))
      << "</span></p>\n<img class=\"map\" src=\"map.svg\" alt=\"" << title << "\">\n";
  if (!report.unreachedRows.empty() || !report.strayChoices.empty() ||
      !report.unreachedLabels.empty()) {
    out << "<h2>" << Shown(Say("Quillet", "届かないところ")) << "</h2>\n";
    for (const TStoryLabel& l : report.unreachedLabels)
      out << "<div class=\"bad\">"
          << Shown(Say("Quillet", "ラベル %1:%2 %3").arg(l.table).arg(l.seq_no).arg(l.text))
          << "</div>\n";
    for (const std::string& c : report.strayChoices)
      out << "<div class=\"bad\">" << Shown(c) << "</div>\n";
    // The lead-in sentence needs its own test, since labels or choices alone can open this
    // section.
    if (!report.unreachedRows.empty()) {
      out << "<p>" << Shown(Say("Quillet", "どのルートも通らない行:"));
      for (const TRowRef& r : report.unreachedRows)
        out << " <code>" << Html(r.Text()) << "</code>";
      out << "</p>\n";
    }
  }
  if (!differences.empty()) {
    out << "<h2>" << Shown(Say("Quillet", "変わったページ")) << "</h2>\n<p>"
        << Shown(Say("Quillet", "どの絵も、記録したもの、今のもの、違いを赤で並べています。"))
        << "</p>\n";
    for (const TFrameDifference& d : differences) {
      out << "<div class=\"route diff\"><b>" << Html(d.route) << "</b>";
      // Pages count from one; zero or less leaves the number out.
      if (d.page > 0)
        out << " " << Shown(Say("Quillet", "ページ %1").arg(d.page));
      out << ": " << Shown(d.what);
      if (!d.picture.empty())
        out << "<br><img src=\"" << Html(d.picture) << "\" alt=\""
            << Shown(Say("Quillet", "前、今、違い")) << "\">";
      out << "</div>\n";
    }
  }
  out << "<h2>" << Shown(Say("Quillet", "ルートの一覧")) << "</h2>\n";
  for (const TRoute& r : report.routes)
    Route(out, r);
  out << "</body></html>\n";
  // A failed open is noticed here as well: writes to a failed stream do nothing and its failure
  // state stays set.
  if (!out)
    throw std::runtime_error(Say("Quillet", "%1 を書けません").arg(file));
}
