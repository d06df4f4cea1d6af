/*
 * Explores a game by forking one root worker, which forks further workers, and by collecting the
 * segment files they leave in a scratch folder. The calling process reads the tables and runs the
 * game check first, then only waits, reports progress from the shared counters and reaps ended
 * processes. Segments are read after the last worker has gone and before the scratch folder is
 * removed at return.
 */
#include "authoring/StoryExplorer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "authoring/ExploreShared.h"
#include "authoring/ExploreWorker.h"
#include "base/Saying.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A folder of its own for the workers' segments, removed when the run is over.
struct TScratch {
  fs::path path;
  TScratch() {
    std::string pattern = (fs::temp_directory_path() / "quillet-explore-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so the pattern has to be a writable
    // string.
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error(Say("Quillet", "一時フォルダを作れません: %1").arg(strerror(errno)));
    path = pattern;
  }
  ~TScratch() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Waits until every worker, the root's descendants included, has ended.
void ReapWorkers(const TExploreShared& shared, const TExploreOptions& options, size_t rows) {
  for (;;) {
    int status = 0;
    // -1 accepts any child, because the pids of orphaned descendants are not known here. A
    // positive result is followed at once by another call, 0 means that children are still
    // running, and ECHILD that none are left.
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid < 0 && errno == ECHILD)
      break;
    if (pid > 0)
      continue;
    if (options.progress)
      options.progress({shared.RoutesDone(), shared.RoutesStarted(), shared.States(),
                        shared.RowsCovered(), static_cast<int>(rows)});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // One last report, so that the callback also sees the counts reached after the final pause.
  if (options.progress)
    options.progress({shared.RoutesDone(), shared.RoutesStarted(), shared.States(),
                      shared.RowsCovered(), static_cast<int>(rows)});
}

std::string Absolute(const std::string& path) {
  // An empty path means "not given" and must stay empty instead of becoming a folder.
  return path.empty() ? path : fs::absolute(path).lexically_normal().string();
}
} // namespace

const TSegment* TExploreRun::Find(const std::string& path) const {
  for (const TSegment& s : segments)
    if (s.path == path)
      return &s;
  return nullptr;
}

TExploreRun ExploreStory(const TExploreOptions& options) {
  TExploreRun run;
  TExploreSetup setup;
  setup.root = Absolute(options.root);
  setup.bCorvina = options.bCorvina;
  setup.table = options.table;
  setup.maxRoutes = std::max(1, options.maxRoutes);
  setup.thumbDir = Absolute(options.thumbDir);
  setup.frameDir = Absolute(options.frameDir);
  run.tables = ReadStoryTables((fs::path(setup.root) / "quillet.dat").string());
  setup.rows = run.tables.rows;
  run.findings = CheckGame(setup.root, {.bCorvina = options.bCorvina});
  TScratch scratch;
  setup.segmentDir = scratch.path.string();

  // hardware_concurrency may return 0 when the number is unknown; at least one job is used then.
  const int jobs = options.jobs > 0
                       ? options.jobs
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  TExploreShared shared(run.tables.total, jobs);
  // Workers fork their own workers; orphaned ones come back to this process to be reaped.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // Text still buffered at the fork would be copied into the child and could be printed twice.
  std::cout.flush();
  std::cerr.flush();
  const pid_t root = fork();
  if (root == 0)
    RunExploreWorker(setup, shared);
  if (root < 0) {
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    throw std::runtime_error(
        Say("Quillet", "プレイするプロセスを始められません: %1").arg(strerror(errno)));
  }
  ReapWorkers(shared, options, run.tables.total);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  run.statesOverflowed = shared.StatesOverflowed();
  for (const auto& entry : fs::directory_iterator(scratch.path))
    run.segments.push_back(ReadSegment(entry.path().string()));
  // Directory order is unspecified. Sorting by path also puts a parent before its children, as ""
  // < "1" < "1.2"; the order is by character, so "10" comes before "2".
  std::sort(run.segments.begin(), run.segments.end(),
            [](const TSegment& a, const TSegment& b) { return a.path < b.path; });
  return run;
}
