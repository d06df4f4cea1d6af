// quillet-explore: plays every route of a game headless and reports how each ends, what no
// route reaches, and (with --report) draws the story map and a page of every route's pages.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

#include "authoring/ExploreReport.h"
#include "authoring/FrameRecord.h"
#include "authoring/StoryMap.h"
#include "authoring/StoryReportPage.h"
#include "base/CommandArgs.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
struct Args {
  TExploreOptions explore;
  std::string report, record, compare;
};

TCommandArgs Options(Args& args) {
  TCommandArgs cli(
      "quillet-explore",
      "usage: quillet-explore [--root DIR] [--dev] [--table T] [--jobs N] [--max-routes N]\n"
      "                       [--report DIR] [--record DIR | --compare DIR]\n",
      "Plays a game folder headless from its first row along every route: every choice of\n"
      "every choice point, routes that reach the same row with the same flags merged. Says how\n"
      "each route ends and which rows, labels and choice targets no route reaches.\n");
  cli.Value("--root", "DIR", "the game folder (default: the current folder)",
            [&args](const std::string& v) { args.explore.root = v; });
  cli.Flag("--dev", "development mode: loose pictures and waves",
           [&args] { args.explore.bCorvina = true; });
  cli.Value("--table", "T", "start at the first row of script table T instead of Script",
            [&args](const std::string& v) {
              if (!IsPlainIdentifier(v))
                throw ECommandUsage("'" + v + "' is not a table name (letters, digits and _, " +
                                    "not starting with a digit)");
              args.explore.table = v;
            });
  cli.Number("--jobs", "N", "routes played at once (default: every core)", 1, 1024,
             [&args](long long n) { args.explore.jobs = static_cast<int>(n); });
  cli.Number("--max-routes", "N", "play at most N routes (default 10000)", 1, 1000000,
             [&args](long long n) { args.explore.maxRoutes = static_cast<int>(n); });
  cli.Value("--report", "DIR", "write map.svg, index.html and page pictures into DIR",
            [&args](const std::string& v) { args.report = v; });
  cli.Value("--record", "DIR", "store every route's page frames and a manifest in DIR",
            [&args](const std::string& v) { args.record = v; });
  cli.Value("--compare", "DIR", "play again and report the pages that differ from the record DIR",
            [&args](const std::string& v) { args.compare = v; });
  cli.Note("A progress line goes to standard error.");
  cli.Note("Exit status: 0 every route ends cleanly and nothing is unreachable (and, with");
  cli.Note("--compare, every page is as recorded), 1 otherwise or when the game cannot be");
  cli.Note("read, 2 bad usage.");
  return cli;
}

void ShowProgress(const TExploreProgress& p) {
  static const bool terminal = isatty(STDERR_FILENO);
  std::cerr << "explore: " << p.routesDone << " of " << p.routesStarted << " routes done, "
            << p.states << " states, " << p.rowsCovered << " of " << p.rows << " rows covered"
            << (terminal ? "\r" : "\n") << std::flush;
}

bool MakeFolder(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec)
    std::cerr << "quillet-explore: cannot make " << dir << ": " << ec.message() << "\n";
  return !ec;
}
} // namespace

int main(int argc, char** argv) {
  Args args;
  TCommandArgs cli = Options(args);
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  if (!args.record.empty() && !args.compare.empty())
    return cli.Refuse("--record and --compare cannot be given together");
  args.explore.progress = ShowProgress;
  std::optional<TFrameScratch> newFrames;
  if (!args.report.empty()) {
    if (!MakeFolder(args.report) || !MakeFolder(args.report + "/pages"))
      return 1;
    args.explore.thumbDir = args.report + "/pages";
  }
  if (!args.record.empty()) {
    if (!MakeFolder(args.record))
      return 1;
    args.explore.frameDir = args.record;
  }
  try {
    if (!args.compare.empty()) {
      newFrames.emplace();
      args.explore.frameDir = newFrames->path;
    }
    const TExploreRun run = ExploreStory(args.explore);
    std::cerr << "\n";
    const TExploreReport report = BuildReport(run, args.explore.maxRoutes);
    PrintReport(report, std::cout);
    bool same = true;
    std::vector<TFrameDifference> differences;
    if (!args.record.empty())
      WriteFrameManifest(report, args.record);
    if (!args.compare.empty()) {
      differences = CompareFrames(report, args.compare, newFrames->path,
                                  args.report.empty() ? "" : args.report + "/compare");
      PrintDifferences(differences, std::cout);
      same = differences.empty();
    }
    if (!args.report.empty()) {
      WriteStoryMap(run, report, args.report + "/map.svg");
      WriteReportPage(report, differences, args.report + "/index.html");
      WriteReportLists(run, report, args.report);
      std::cout << "report: " << fs::absolute(args.report).string() << "/index.html\n";
    }
    return report.Clean() && same ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quillet-explore: " << e.what() << "\n";
    return 1;
  }
}
