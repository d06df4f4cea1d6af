#pragma once
// A worker of the story explorer: one process playing one route headless. At a choice point it
// forks one process per choice, each of which takes its choice and plays on from the same
// state, so no route's shared beginning is ever played twice. Every worker writes its segment
// and ends the process itself.

#include <cstdint>
#include <string>
#include <vector>

class TExploreShared;

/// The rows of one script table, for numbering the rows covered.
struct TTableRows {
  std::string table;
  std::vector<int32_t> seqs; // ascending
  size_t first = 0;          // index of the table's first row among all rows
};

struct TExploreSetup {
  std::string root;      // the game folder, absolute
  bool bCorvina = false; // development mode: loose files
  std::string table;     // the start table; empty: the program's own start on Script
  int maxRoutes = 10000;
  std::string segmentDir; // where segments are written, absolute
  std::string thumbDir;   // page thumbnails (empty: none), absolute
  std::string frameDir;   // whole page frames (empty: none), absolute
  std::vector<TTableRows> rows;
};

/// Virtual time with no row run and no click wait after which a route is a dead end, and with
/// no click wait or choice after which it is a loop.
inline constexpr uint32_t kDeadEndMs = 60 * 1000;
inline constexpr uint32_t kNoPageMs = 10 * 60 * 1000;

/// Plays the game from its start in this process (already forked from the explorer) and every
/// route from there in processes of its own; never returns.
[[noreturn]] void RunExploreWorker(const TExploreSetup& setup, TExploreShared& shared);
