#pragma once
// The story explorer: plays a game headless from its first row along every route (every choice
// of every choice point, routes that reach the same row with the same flags merged) and
// gathers what each route did. Shared by quillet-explore and the development window.

#include <functional>
#include <string>
#include <vector>

#include "authoring/ExploreSegment.h"
#include "authoring/GameCheck.h"
#include "authoring/StoryTables.h"

struct TExploreProgress {
  int routesDone = 0, routesStarted = 0, states = 0, rowsCovered = 0, rows = 0;
};

struct TExploreOptions {
  std::string root = ".";
  bool bCorvina = false;
  std::string table; // empty: Script, as the program starts
  int jobs = 0;      // 0: every core
  int maxRoutes = 10000;
  std::string thumbDir; // page thumbnails, when given
  std::string frameDir; // whole page frames, when given
  std::function<void(const TExploreProgress&)> progress;
};

struct TExploreRun {
  TStoryTables tables;
  std::vector<TSegment> segments; // ordered by path
  std::vector<TGameFinding> findings;
  bool statesOverflowed = false;
  /// The segment of a path; null when no worker played it.
  const TSegment* Find(const std::string& path) const;
};

/// Plays every route. Throws std::runtime_error when the folder's database cannot be read or no
/// process can be made.
TExploreRun ExploreStory(const TExploreOptions& options);
