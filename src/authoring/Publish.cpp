/*
 * Builds a player's copy of a game in a staging folder: the database is copied and reset, an
 * archive plan is drawn from its rows, the rows are checked, the archives are packed, the rows are
 * rewritten, and the result is checked again before it takes the destination's name. Problems in
 * rows come back as findings, while other failures travel as exceptions that PublishGame turns
 * into an error text. The staging folder lives on Run's stack, so an early return or a throw
 * before Commit removes it.
 */
#include "authoring/Publish.h"

#include <algorithm>
#include <tuple>

#include "archive/QDAPack.h"
#include "authoring/DatabaseFaultText.h"
#include "authoring/PublishDatabase.h"
#include "authoring/PublishFolder.h"
#include "authoring/PublishPlan.h"
#include "base/GameFile.h"
#include "database/Database.h"
#include "database/GameDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseName = "quillet.dat";

// Thrown by Tell to leave Run from whatever depth it was called; not being a std::exception, it
// cannot be mistaken for an error on the way.
struct TCancelled {};

class TPublisher {
public:
  TPublisher(const fs::path& root, const fs::path& dist, const TPublishProgressFn& progress)
      : root_(FolderPath(root)), dist_(FolderPath(dist)), progress_(progress) {}

  TPublishResult Run() {
    if (auto why = RefuseDestination(root_, dist_))
      return {{}, *why};
    const fs::path source = FindGameDatabase(root_); // refused as the player refuses it
    TStagingFolder stage(dist_);
    const fs::path copy = stage.Path() / kDatabaseName;
    Tell(TPublishStep::CopyDatabase, kDatabaseName);
    CopyDatabase(source.string(), copy.string());
    // The plan is read from the copy, so the rowids in its changes belong to the file they are
    // later applied to.
    TPublishPlan plan;
    {
      TDatabase db(copy.string());
      ResetPlayerState(db);
      plan = PlanArchives(root_, ReadFileRefs(db));
    }
    const auto extras = GameExtras(root_);
    // Until this call total_ is 0, which tells the callback that the count is not known yet.
    Count(plan);
    Tell(TPublishStep::CheckRows);
    std::vector<TGameFinding> findings = CheckRows(plan, copy);
    if (!findings.empty())
      return {std::move(findings), {}};
    for (const TPlannedArchive& archive : plan.archives)
      Pack(archive, stage.Path());
    {
      TDatabase db(copy.string());
      ApplyRowChanges(db, plan.changes);
      // Must follow ApplyRowChanges, whose transaction is closed by then: SQLite does not change
      // the journal mode inside one.
      db.Exec("PRAGMA journal_mode = DELETE"); // a plain file, readable from a read-only folder
    }
    Tell(TPublishStep::CopyFiles, ExtrasName(extras));
    for (const auto& [file, name] : extras) {
      fs::create_directories((stage.Path() / name).parent_path());
      fs::copy_file(file, stage.Path() / name);
    }
    Tell(TPublishStep::CheckPublished);
    findings = CheckGame(stage.Path(), {false});
    if (!findings.empty())
      return {std::move(findings), {}};
    stage.Commit();
    return {};
  }

private:
  fs::path root_, dist_;
  // A reference, so the callback must outlive the publisher.
  const TPublishProgressFn& progress_;
  int done_ = 0, total_ = 0;

  // The callback sees done_ before it is raised, so it counts the steps before this one. An empty
  // callback never cancels.
  void Tell(TPublishStep step, std::string name = {}, size_t files = 0) {
    if (progress_ && !progress_({step, std::move(name), files, done_, total_}))
      throw TCancelled{};
    ++done_;
  }

  // The writer's rows against the writer's loose files, before anything is packed, with what
  // the plan found. The database is the copy: nothing here may open the writer's file outside
  // SQLite, nor a file a row names that is one of the game's databases.
  std::vector<TGameFinding> CheckRows(const TPublishPlan& plan, const fs::path& copy) const {
    std::vector<TGameFinding> findings;
    if (!plan.namesDatabase)
      findings = CheckGame(root_, {true, copy.string()});
    // The check ran on the staged copy; its findings are put under the name the writer knows.
    for (TGameFinding& f : findings)
      f.file = kDatabaseName;
    // A plan finding is added only if no finding has the same table, seq_no and message, so one
    // fault is not listed twice.
    for (const TGameFinding& f : plan.findings)
      if (std::none_of(findings.begin(), findings.end(), [&](const TGameFinding& g) {
            return g.table == f.table && g.seq_no == f.seq_no && g.message == f.message;
          }))
        findings.push_back(f);
    std::stable_sort(findings.begin(), findings.end(), [](const auto& a, const auto& b) {
      return std::tie(a.table, a.seq_no) < std::tie(b.table, b.seq_no);
    });
    return findings;
  }

  // The copy and the check of the rows, a read per file and a pack per archive, the copy of
  // the game's own files and the final check.
  void Count(const TPublishPlan& plan) {
    // One step is done by now. Archives of 3 and 5 files give 1 + 3 + (1 + 3) + (1 + 5) = 14, the
    // number of Tell calls in a full run; a Tell added to or taken from Run or Pack must be
    // matched here.
    total_ = done_ + 3;
    for (const TPlannedArchive& archive : plan.archives)
      total_ += 1 + static_cast<int>(archive.entries.size());
  }

  // Holds the bytes of all the archive's files in memory at once before packing them.
  void Pack(const TPlannedArchive& archive, const fs::path& stage) {
    std::vector<TQDAPackEntry> entries;
    for (const TPlannedEntry& e : archive.entries) {
      Tell(TPublishStep::ReadFile, e.name);
      entries.push_back({e.name, ReadGameFile(e.file)});
    }
    Tell(TPublishStep::PackArchive, archive.path, entries.size());
    WriteNewFile(stage / archive.path, PackQDA(entries, true));
  }

  static std::string ExtrasName(const std::vector<std::pair<fs::path, fs::path>>& extras) {
    std::string name;
    // Only the first path component is shown, once: game.ini, CD/a.wav and CD/b.wav give
    // "game.ini, CD/".
    for (const auto& [file, inside] : extras) {
      const std::string first = inside.begin()->string();
      const std::string shown = first == "game.ini" ? first : first + "/";
      if (name.find(shown) == std::string::npos)
        name += (name.empty() ? "" : ", ") + shown;
    }
    return name;
  }
};

} // namespace

TPublishResult PublishGame(const fs::path& root, const fs::path& dist,
                           const TPublishProgressFn& progress) {
  try {
    return TPublisher(root, dist, progress).Run();
  } catch (const TCancelled&) {
    return {{}, "cancelled", true};
  } catch (const EDatabaseError& e) {
    return {{}, FaultInWords(e)};
  } catch (const std::exception& e) {
    return {{}, e.what()};
  }
}
