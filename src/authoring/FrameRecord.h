#pragma once
// Holding a game's look: the explorer's page frames of every route stored with a manifest, and
// a later run compared with them page by page, with a picture of the old, the new and the
// difference for every page that changed.

#include <iosfwd>
#include <string>
#include <vector>

#include "authoring/ExploreReport.h"

/// A temporary folder for a run's frames, removed with its contents.
struct TFrameScratch {
  TFrameScratch();
  ~TFrameScratch();
  TFrameScratch(const TFrameScratch&) = delete;
  TFrameScratch& operator=(const TFrameScratch&) = delete;
  std::string path;
};

struct TFrameDifference {
  std::string route;   // "r2-1"
  int page = 0;        // 1-based; 0 for the whole route
  std::string what;    // what differs
  std::string picture; // the side-by-side file, relative to the report folder; empty when none
};

/// The manifest's name in a record folder.
inline constexpr const char* kFrameManifest = "manifest.txt";

/// Writes `dir`/manifest.txt: a line per route, its name and its frames in page order.
void WriteFrameManifest(const TExploreReport& report, const std::string& dir);

/// Compares the frames of `report` (in `newDir`) with the record in `recordDir`; writes the
/// side-by-side pictures into `pictureDir` (none when empty). Throws std::runtime_error when
/// the record has no manifest.
std::vector<TFrameDifference> CompareFrames(const TExploreReport& report,
                                            const std::string& recordDir, const std::string& newDir,
                                            const std::string& pictureDir);

void PrintDifferences(const std::vector<TFrameDifference>& differences, std::ostream& out);
