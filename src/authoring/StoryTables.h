#pragma once
// The rows of a game's script tables as the story explorer needs them: every row's number and
// the label rows with their text, read once before any route is played.

#include <cstdint>
#include <string>
#include <vector>

#include "authoring/ExploreWorker.h"

struct TStoryLabel {
  std::string table;
  int32_t seq_no = 0;
  std::string text;
};

struct TStoryTables {
  std::vector<TTableRows> rows; // every script table, in stored order
  std::vector<TStoryLabel> labels;
  size_t total = 0;
  /// The label row a row belongs to: the last one at or before it in its table; null before
  /// the first label.
  const TStoryLabel* SceneOf(const std::string& table, int32_t seq_no) const;
  bool HasRow(const std::string& table, int32_t seq_no) const;
};

/// Reads the script tables of the database `path` (read-only). Throws EDatabaseError.
TStoryTables ReadStoryTables(const std::string& path);
