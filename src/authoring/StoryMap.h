#pragma once
// The story map: scenes (label rows) as boxes with their label and page count, choices as
// branches captioned with their text, route ends marked by kind and scenes no route reaches
// greyed; laid out by Graphviz and written as SVG.

#include <string>

#include "authoring/ExploreReport.h"

/// The SVG element id of a scene's box: "scene-<table>-<seq_no>".
inline std::string SceneElementId(const std::string& table, int32_t seq_no) {
  return "scene-" + table + "-" + std::to_string(seq_no);
}

/// Writes the map of `run` to `file`. Throws std::runtime_error when it cannot (always in a build
/// without Graphviz, QUILLET_GRAPHVIZ=OFF).
void WriteStoryMap(const TExploreRun& run, const TExploreReport& report, const std::string& file);
