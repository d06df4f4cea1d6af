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
#include "base/LocaleText.h"
#include "base/Saying.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
// Options binds the command line to an Args, main turns its folder names into settings for one
// ExploreStory run, and everything printed or written afterwards comes from that run and the
// report built from it. Folders are made before the play starts, so one that cannot be made ends
// the program early. The recorded or compared frames share one setting, frameDir, while the
// report's thumbnails have their own. Progress and errors go to standard error, which leaves
// standard output to the results.
struct Args {
  TExploreOptions explore;
  std::string report, record, compare;
};

// The callbacks keep a reference to args, so the caller's Args must outlive the returned parser
// and stay where it is.
TCommandArgs Options(Args& args) {
  TCommandArgs cli(
      "quillet-explore",
      Say("Quillet",
          "使い方: quillet-explore [--root DIR] [--dev] [--table T] [--jobs N] [--max-routes N]\n"
          "                        [--report DIR] [--record DIR | --compare DIR]\n"),
      Say("Quillet",
          "ゲームフォルダを画面なしで最初の行からすべてのルートでプレイする: 選択肢のある所では\n"
          "どの選択肢も選び、同じフラグで同じ行に来たルートは合流させる。ルートの終わり方と、\n"
          "どのルートも通らない行、ラベル、選択肢の行き先を表示する。\n"));
  cli.Value("--root", "DIR", Say("Quillet", "ゲームフォルダ (既定: 今のフォルダ)"),
            [&args](const std::string& v) { args.explore.root = v; });
  cli.Flag("--dev", Say("Quillet", "開発モード: 画像と音はばらのファイル"),
           [&args] { args.explore.bCorvina = true; });
  cli.Value(
      "--table", "T", Say("Quillet", "Script でなくスクリプトテーブル T の最初の行から始める"),
      [&args](const std::string& v) {
        // The name is checked while parsing, so a value such as 1abc, which starts with a digit,
        // is refused as a usage error before any game is opened.
        if (!IsPlainIdentifier(v))
          throw ECommandUsage(Say("Quillet", "'%1' はテーブル名ではありません (英数字と _ で、"
                                             "数字で始まらないもの)")
                                  .arg(v));
        args.explore.table = v;
      });
  // The bounds 1 to 1024 keep the narrowing cast to int from losing anything; the same holds for
  // --max-routes below.
  cli.Number("--jobs", "N", Say("Quillet", "同時にプレイするルートの数 (既定: すべてのコア)"), 1,
             1024, [&args](long long n) { args.explore.jobs = static_cast<int>(n); });
  cli.Number("--max-routes", "N", Say("Quillet", "プレイするルートは N 本まで (既定 10000)"), 1,
             1000000, [&args](long long n) { args.explore.maxRoutes = static_cast<int>(n); });
  cli.Value("--report", "DIR", Say("Quillet", "map.svg、index.html とページの絵を DIR に書く"),
            [&args](const std::string& v) { args.report = v; });
  cli.Value("--record", "DIR",
            Say("Quillet", "すべてのルートのページの画面と目録を DIR に記録する"),
            [&args](const std::string& v) { args.record = v; });
  cli.Value("--compare", "DIR", Say("Quillet", "もう一度プレイし、記録 DIR と違うページを表示する"),
            [&args](const std::string& v) { args.compare = v; });
  cli.Note(Say("Quillet", "進み具合は標準エラーに一行で表示する。"));
  cli.Note(Say("Quillet",
               "終了ステータス: 0 どのルートもきれいに終わり、届かない所もない\n"
               "(--compare ではどのページも記録のとおり)、1 それ以外、または\n"
               "ゲームが読めない、2 使い方の誤り。"));
  return cli;
}

// The arg calls follow the placeholder numbers, not the order of the sentence: %1 is the finished
// routes although the text names %2, the started ones, first.
void ShowProgress(const TExploreProgress& p) {
  static const bool terminal = isatty(STDERR_FILENO);
  // On a terminal the carriage return lets each report overwrite the last one; in a log or pipe
  // each gets its own line.
  std::cerr << "explore: "
            << InLocale(Say("Quillet", "ルート %2 本のうち %1 本が終わり、状態 %3 個、%5 行のうち "
                                       "%4 行を通りました")
                            .arg(p.routesDone)
                            .arg(p.routesStarted)
                            .arg(p.states)
                            .arg(p.rowsCovered)
                            .arg(p.rows))
            << (terminal ? "\r" : "\n") << std::flush;
}

// Success is judged by the error code, because create_directories also returns false when the
// folder already exists, which is fine here.
bool MakeFolder(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec)
    std::cerr << "quillet-explore: "
              << InLocale(Say("Quillet", "%1 を作れません: %2").arg(dir).arg(ec.message())) << "\n";
  return !ec;
}
} // namespace

int main(int argc, char** argv) {
  Args args;
  TCommandArgs cli = Options(args);
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  // Both options would claim frameDir, so they are refused together before any folder is made.
  if (!args.record.empty() && !args.compare.empty())
    return cli.Refuse(Say("Quillet", "--record と --compare は一緒には使えません"));
  args.explore.progress = ShowProgress;
  // Declared outside the try block and left empty unless --compare is given; it must live until
  // CompareFrames has read the new frames.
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
    // Moves off the progress line, which on a terminal ends in a carriage return, before the
    // report is printed.
    std::cerr << "\n";
    const TExploreReport report = BuildReport(run, args.explore.maxRoutes);
    PrintReport(report, std::cout);
    bool same = true;
    std::vector<TFrameDifference> differences;
    if (!args.record.empty())
      WriteFrameManifest(report, args.record);
    if (!args.compare.empty()) {
      // The differences are found before the report page is written because that page takes them
      // too; without --report the output folder is passed as an empty string.
      differences = CompareFrames(report, args.compare, newFrames->path,
                                  args.report.empty() ? "" : args.report + "/compare");
      PrintDifferences(differences, std::cout);
      same = differences.empty();
    }
    if (!args.report.empty()) {
      WriteStoryMap(run, report, args.report + "/map.svg");
      WriteReportPage(report, differences, args.report + "/index.html");
      WriteReportLists(run, report, args.report);
      std::cout
          << InLocale(Say("Quillet", "報告: %1/index.html").arg(fs::absolute(args.report).string()))
          << "\n";
    }
    // The && binds before the ?:, so a clean report with one differing page still gives 1; without
    // --compare, same stays true and only the report decides.
    return report.Clean() && same ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quillet-explore: " << InLocale(e.what()) << "\n";
    return 1;
  }
}
