#pragma once
// Publishing a game folder for players: the loose pictures and waves the rows name packed into
// QDA archives, the database copied with the rows naming those archives and no read marks or
// saves, game.ini and CD/ beside them, and nothing else of the writer's folder. The new folder
// must pass the game check in player mode; it is made beside the destination under another name
// and takes its name only at the end, so a failed publish leaves nothing behind.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "authoring/GameCheck.h"

enum class TPublishStep {
  CopyDatabase,   // name: the database file
  CheckRows,      // the rows against the folder's loose files
  ReadFile,       // name: the file read for the archive being filled
  PackArchive,    // name: the archive; files: how many it holds
  CopyFiles,      // name: what is copied besides ("game.ini, CD/", or empty)
  CheckPublished, // the published folder, as a player's program reads it
};

struct TPublishProgress {
  TPublishStep step = TPublishStep::CopyDatabase;
  std::string name;
  size_t files = 0;
  int done = 0;  // steps finished so far
  int total = 0; // all steps; 0 while the count is not known yet
};

/// Told of each step before it runs; answering false cancels the publish.
using TPublishProgressFn = std::function<bool(const TPublishProgress&)>;

struct TPublishResult {
  std::vector<TGameFinding> findings; // rows that keep the game from being published
  std::string error;                  // why it failed otherwise; empty when it did not
  bool cancelled = false;             // the progress answered false
  bool Published() const { return findings.empty() && error.empty() && !cancelled; }
};

/// Publishes the game folder `root` as the new folder `dist`, which must not exist yet or be
/// an empty folder, and must not lie inside `root`.
TPublishResult PublishGame(const std::filesystem::path& root, const std::filesystem::path& dist,
                           const TPublishProgressFn& progress = {});
