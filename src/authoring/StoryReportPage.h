#pragma once
// The explorer's report as a page for a browser, read offline: the story map, and per route its
// choices, end and length with a strip of its page pictures; with a comparison, the pages that
// changed as old, new and difference side by side.

#include <string>
#include <vector>

#include "authoring/ExploreReport.h"
#include "authoring/FrameRecord.h"

/// Writes `file` (index.html beside map.svg and pages/). Throws std::runtime_error when it
/// cannot.
/// Writes the lists the development window reads beside the map: scenes.txt ("<element id>
/// <table> <seq_no>" for every scene box) and unreached.txt (a "table:seq_no" line for every row
/// no route reaches).
void WriteReportLists(const TExploreRun& run, const TExploreReport& report, const std::string& dir);

void WriteReportPage(const TExploreReport& report, const std::vector<TFrameDifference>& differences,
                     const std::string& file);
