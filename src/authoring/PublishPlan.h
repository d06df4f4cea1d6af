#pragma once
// What a published game's archives hold: every picture and wave that script rows name, in the
// archive the row's label names (one per kind for rows without one), each file once per archive
// under the name the player will look it up by. What cannot be packed is a finding of its row.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "authoring/GameCheck.h"

class TDatabase;

/// The archives of rows that name none.
inline constexpr const char* kPictureArchive = "graphics.qda";
inline constexpr const char* kWaveArchive = "sounds.qda";

/// A script row that names a file: commands 1, 73, 75, and 87 in mode 1.
struct TFileRef {
  std::string table;
  int64_t rowid = 0;
  int64_t seq_no = 0;
  bool wave = false;
  std::string text_exec;
  std::string label;
};

struct TPlannedEntry {
  std::string name;           // the entry's name, as the rows give it (UTF-8)
  std::filesystem::path file; // the loose file it is packed from
};

struct TPlannedArchive {
  std::string path; // inside the published folder, '/'-separated
  std::vector<TPlannedEntry> entries;
};

/// What the published copy of a row says instead of the writer's.
struct TRowChange {
  std::string table;
  int64_t rowid = 0;
  std::optional<std::string> label;
  std::optional<std::string> text_exec;
};

struct TPublishPlan {
  std::vector<TPlannedArchive> archives;
  std::vector<TRowChange> changes;
  std::vector<TGameFinding> findings;
  bool namesDatabase = false; // a row names a database file, which nothing may read but SQLite
};

/// Every row of every script table of `db` that names a file, by table name and seq_no.
std::vector<TFileRef> ReadFileRefs(TDatabase& db);

/// Plans the archives for the rows' files in the game folder `root`. A name that does not
/// resolve inside it (or names the game's own databases), a label that is no name inside the
/// published folder, and a name no archive can hold become findings.
TPublishPlan PlanArchives(const std::filesystem::path& root, const std::vector<TFileRef>& refs);
