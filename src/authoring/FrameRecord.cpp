/*
 * Records the page frames of an exploration and compares a later one with them. WriteFrameManifest
 * lists each route's frame files, and CompareFrames reads that list back, pairs routes by name and
 * pages by position, and compares the pictures pixel by pixel. Differences are gathered as entries
 * with a route and a page, where page 0 stands for the route as a whole, and PrintDifferences
 * turns them into text. TFrameScratch holds a temporary folder for as long as it lives.
 */
#include "authoring/FrameRecord.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "base/LocaleText.h"
#include "base/Saying.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {
using TManifest = std::map<std::string, std::vector<std::string>>;

TManifest ReadManifest(const std::string& dir) {
  std::ifstream in(fs::path(dir) / kFrameManifest);
  if (!in)
    throw std::runtime_error(
        Say("Quillet", "%1: %2 がありません (--record で作れます)").arg(dir).arg(kFrameManifest));
  TManifest manifest;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string route, frame;
    if (!(words >> route))
      continue;
    auto& frames = manifest[route];
    while (words >> frame)
      frames.push_back(frame);
  }
  return manifest;
}

// A missing or unreadable picture becomes nullopt, so that ComparePage can report that page and go
// on with the rest.
std::optional<TWImage> ReadFrame(const fs::path& file) {
  try {
    return ReadBmpFile(file.string());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool SamePixel(const uint8_t* a, const uint8_t* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; // the fourth byte is not shown
}

// Sizes are compared first; the loops rely on both frames having the same width and height.
bool SameFrame(const TWImage& a, const TWImage& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!SamePixel(a.ScanLine(y) + x * 4, b.ScanLine(y) + x * 4))
        return false;
  return true;
}

// Old, new and their difference side by side: what changed in red over a dim copy of the new.
TWImage SideBySide(const TWImage& before, const TWImage& after) {
  const int w = after.Width(), h = after.Height();
  TWImage out(w * 3, h);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = out.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      // Where the old frame is smaller than the new, the new pixel fills in, so nothing is read
      // beyond the old frame's edge.
      const uint8_t* o = y < before.Height() && x < before.Width() ? before.ScanLine(y) + x * 4
                                                                   : after.ScanLine(y) + x * 4;
      const uint8_t* n = after.ScanLine(y) + x * 4;
      // The output is three frames wide: old at x, new at w + x, difference at 2 * w + x, with
      // four bytes to a pixel.
      uint8_t* d = row + (2 * w + x) * 4;
      std::memcpy(row + x * 4, o, 4);
      std::memcpy(row + (w + x) * 4, n, 4);
      const bool same = SamePixel(o, n);
      // Bytes run blue, green, red, so c == 2 is red. An unchanged value of 200 is dimmed to 50; a
      // changed pixel becomes 0, 0, 255.
      for (int c = 0; c < 3; ++c)
        d[c] = same ? n[c] / 4 : (c == 2 ? 255 : 0);
      d[3] = 0xFF;
    }
  }
  return out;
}

// Adds at most one entry to `out` and nothing when the frames match. A page with either picture
// unreadable is reported without a comparison, the new one being named as missing only if the old
// one could be read.
void ComparePage(const std::string& route, int page, const std::string& frame,
                 const std::string& recordDir, const std::string& newDir,
                 const std::string& pictureDir, std::vector<TFrameDifference>& out) {
  const std::optional<TWImage> before = ReadFrame(fs::path(recordDir) / frame);
  const std::optional<TWImage> after = ReadFrame(fs::path(newDir) / frame);
  if (!before || !after) {
    out.push_back(
        {route,
         page,
         before ? Say("Quillet", "その画面を作れませんでした") : Say("Quillet", "記録にありません"),
         {}});
    return;
  }
  if (SameFrame(*before, *after))
    return;
  TFrameDifference d{route, page, Say("Quillet", "画面が違います (%1)").arg(frame), {}};
  if (!pictureDir.empty()) {
    // Made at the first difference, so a comparison without changed pages leaves no folder behind.
    fs::create_directories(pictureDir);
    WriteBmpFile(SideBySide(*before, *after), (fs::path(pictureDir) / frame).string());
    // Relative to the folder that holds pictureDir: "out/diff" and r_p001.bmp give
    // "diff/r_p001.bmp".
    d.picture = fs::path(pictureDir).filename().string() + "/" + frame;
  }
  out.push_back(d);
}
} // namespace

TFrameScratch::TFrameScratch() {
  std::string pattern = (fs::temp_directory_path() / "quillet-frames-XXXXXX").string();
  // mkdtemp replaces the six X's in `pattern` itself, so the real path is known only after the
  // call.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error(Say("Quillet", "一時フォルダを作れません: %1").arg(strerror(errno)));
  path = pattern;
}

TFrameScratch::~TFrameScratch() {
  // With an error code remove_all reports a failed deletion there instead of throwing a filesystem
  // error out of the destructor.
  std::error_code ec;
  fs::remove_all(path, ec);
}

void WriteFrameManifest(const TExploreReport& report, const std::string& dir) {
  std::ofstream out(fs::path(dir) / kFrameManifest, std::ios::trunc);
  for (const TRoute& r : report.routes) {
    out << RouteName(r.path);
    for (const std::string& f : r.frames)
      out << " " << f;
    out << "\n";
  }
  // Checked once at the end, as a failed open or write leaves the stream in a failed state.
  if (!out)
    throw std::runtime_error(
        Say("Quillet", "%1 を書けません").arg((fs::path(dir) / kFrameManifest).string()));
}

std::vector<TFrameDifference> CompareFrames(const TExploreReport& report,
                                            const std::string& recordDir, const std::string& newDir,
                                            const std::string& pictureDir) {
  // A working copy: routes are taken out as they are matched, and what is left was recorded but
  // not played this time.
  TManifest old = ReadManifest(recordDir);
  std::vector<TFrameDifference> out;
  for (const TRoute& r : report.routes) {
    const std::string name = RouteName(r.path);
    const auto it = old.find(name);
    if (it == old.end()) {
      out.push_back({name, 0, Say("Quillet", "記録にないルートです"), {}});
      continue;
    }
    const std::vector<std::string>& before = it->second;
    // A page is compared only if the record has the same file name at the same position; otherwise
    // it is reported as new.
    for (size_t i = 0; i < r.frames.size(); ++i)
      if (i >= before.size() || before[i] != r.frames[i])
        out.push_back({name, int(i + 1), Say("Quillet", "記録にないページです"), {}});
      else
        ComparePage(name, int(i + 1), r.frames[i], recordDir, newDir, pictureDir, out);
    // Recorded pages beyond the new count are reported in one entry for the route: 5 recorded and
    // 3 played gives 2.
    if (before.size() > r.frames.size())
      out.push_back({name,
                     0,
                     Say("Quillet", "記録した %1 ページがもう表示されません")
                         .arg(before.size() - r.frames.size()),
                     {}});
    // Erased last, because `before` refers into this entry.
    old.erase(it);
  }
  for (const auto& [name, frames] : old)
    out.push_back({name, 0, Say("Quillet", "記録したルートがもうプレイされません"), {}});
  return out;
}

void PrintDifferences(const std::vector<TFrameDifference>& differences, std::ostream& out) {
  for (const TFrameDifference& d : differences) {
    // Entries with page 0 concern the whole route, so they are printed with its name alone.
    const std::string where =
        d.page > 0 ? Say("Quillet", "%1 のページ %2").arg(d.route).arg(d.page).str() : d.route;
    out << InLocale(Say("Quillet", "変わったところ: %1: %2").arg(where).arg(d.what)) << "\n";
  }
  out << InLocale(differences.empty()
                      ? Say("Quillet", "どのページも記録のとおりです")
                      : Say("Quillet", "%1 ページが記録と違います").arg(differences.size()))
      << "\n";
}
