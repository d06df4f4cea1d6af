#include "authoring/StoryReportPage.h"

#include <fstream>

#include "authoring/StoryMap.h"
#include <stdexcept>

namespace {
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

const char* kStyle = R"(body{font-family:sans-serif;margin:1em 2em;color:#222}
h2{margin-top:1.5em}.map{max-width:100%;border:1px solid #ccc}
.route{border-top:1px solid #ddd;padding:.5em 0}.bad{color:#b00}.good{color:#060}
.strip{display:flex;flex-wrap:wrap;gap:4px;margin-top:.3em}
.strip figure{margin:0;font-size:small;text-align:center}
.strip img{width:160px;height:120px;border:1px solid #999;image-rendering:auto}
.diff img{width:960px;max-width:100%;border:1px solid #999}
code{background:#f4f4f4;padding:0 .2em})";

void Route(std::ofstream& out, const TRoute& r) {
  const bool clean = r.explored && CleanEnd(r.end);
  out << "<div class=\"route\" id=\"" << RouteName(r.path) << "\"><b>" << RouteName(r.path)
      << "</b> ";
  for (const std::string& c : r.choices)
    out << "[" << Html(c) << "] ";
  out << "<span class=\"" << (clean ? "good" : "bad") << "\">"
      << Html(r.explored ? EndName(r.end) : "not explored");
  if (!r.at.table.empty())
    out << " at <code>" << Html(r.at.Text()) << "</code>";
  if (!r.joins.empty())
    out << " (joins <a href=\"#" << r.joins << "\">" << r.joins << "</a>)";
  if (!r.message.empty())
    out << ": " << Html(r.message);
  out << "</span><br>" << Pages(r.pages) << ", " << r.chars << " characters, "
      << ReadingTime(r.chars) << "\n";
  for (const std::string& f : r.findings)
    out << "<div class=\"bad\">" << Html(f) << "</div>\n";
  out << "<div class=\"strip\">";
  for (size_t i = 0; i < r.frames.size(); ++i)
    out << "<figure><img loading=\"lazy\" src=\"pages/" << Html(r.frames[i]) << "\" alt=\"page "
        << i + 1 << "\"><figcaption>" << i + 1 << "</figcaption></figure>";
  out << "</div></div>\n";
}
} // namespace

void WriteReportLists(const TExploreRun& run, const TExploreReport& report,
                      const std::string& dir) {
  std::ofstream scenes(dir + "/scenes.txt", std::ios::trunc);
  for (const TStoryLabel& l : run.tables.labels)
    scenes << SceneElementId(l.table, l.seq_no) << " " << l.table << " " << l.seq_no << "\n";
  std::ofstream unreached(dir + "/unreached.txt", std::ios::trunc);
  for (const TRowRef& r : report.unreachedRows)
    unreached << r.Text() << "\n";
  if (!scenes || !unreached)
    throw std::runtime_error("cannot write the lists of " + dir);
}

void WriteReportPage(const TExploreReport& report, const std::vector<TFrameDifference>& differences,
                     const std::string& file) {
  std::ofstream out(file, std::ios::trunc);
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Story map</title><style>"
      << kStyle << "</style></head><body>\n<h1>Story map</h1>\n<p>" << report.routes.size()
      << " routes, " << report.states << " states, " << report.rowsCovered << " of " << report.rows
      << " rows covered. <span class=\"" << (report.Clean() ? "good" : "bad") << "\">"
      << (report.Clean() ? "Every route ends cleanly." : "Not every route ends cleanly.")
      << "</span></p>\n<img class=\"map\" src=\"map.svg\" alt=\"story map\">\n";
  if (!report.unreachedRows.empty() || !report.strayChoices.empty() ||
      !report.unreachedLabels.empty()) {
    out << "<h2>Unreachable</h2>\n";
    for (const TStoryLabel& l : report.unreachedLabels)
      out << "<div class=\"bad\">label <code>" << Html(l.table) << ":" << l.seq_no << "</code> "
          << Html(l.text) << "</div>\n";
    for (const std::string& c : report.strayChoices)
      out << "<div class=\"bad\">" << Html(c) << "</div>\n";
    if (!report.unreachedRows.empty()) {
      out << "<p>Rows no route reaches:";
      for (const TRowRef& r : report.unreachedRows)
        out << " <code>" << Html(r.Text()) << "</code>";
      out << "</p>\n";
    }
  }
  if (!differences.empty()) {
    out << "<h2>Changed pages</h2>\n<p>Each picture: recorded, now, and the difference in "
           "red.</p>\n";
    for (const TFrameDifference& d : differences) {
      out << "<div class=\"route diff\"><b>" << Html(d.route) << "</b>";
      if (d.page > 0)
        out << " page " << d.page;
      out << ": " << Html(d.what);
      if (!d.picture.empty())
        out << "<br><img src=\"" << Html(d.picture) << "\" alt=\"old, new, difference\">";
      out << "</div>\n";
    }
  }
  out << "<h2>Routes</h2>\n";
  for (const TRoute& r : report.routes)
    Route(out, r);
  out << "</body></html>\n";
  if (!out)
    throw std::runtime_error("cannot write " + file);
}
