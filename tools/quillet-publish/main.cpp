// quillet-publish: makes a folder a player can run out of a writer's game folder — the loose
// pictures and waves packed into archives, the database without read marks or saves.

#include <iostream>
#include <optional>
#include <string>

#include "authoring/Publish.h"
#include "authoring/PublishWeb.h"
#include "base/CommandArgs.h"
#include "base/LocaleText.h"
#include "base/Saying.h"

namespace {

// Each field holds the last value given for its option. An empty out or web means the option was
// not given, and main picks the kind of publishing from that; player starts from a folder fixed at
// build time, so --player is optional.
struct TArgs {
  std::string root, out, web;
  std::string player = QUILLET_WEB_PLAYER_DIR;
};

// The callbacks registered here keep a reference to args and fill it while Parse runs, so args
// must outlive the returned object. main therefore declares its TArgs first.
TCommandArgs Options(TArgs& args) {
  TCommandArgs cli(
      "quillet-publish",
      Say("Quillet", "使い方: quillet-publish --root DIR --out DIST\n"
                     "       quillet-publish --root DIR --web DIST [--player DIR]\n"),
      Say("Quillet",
          "書き手のフォルダ DIR からプレイヤー向けのゲームフォルダ DIST を作る: スクリプトの行が"
          "名指す\n画像と音はすべて、その行の label の QDA アーカイブ (label のない行は "
          "graphics.qda か\nsounds.qda) に詰め、quillet.dat "
          "は既読もセーブもない写しにし、\ngame.ini "
          "と CD/ は写す。\n"));
  // Only --root can be declared mandatory on its own. --out and --web depend on each other, so
  // main checks that pair after parsing.
  cli.Value(
      "--root", "DIR", Say("Quillet", "配布用に書き出す書き手のゲームフォルダ"),
      [&args](const std::string& v) { args.root = v; }, TCommandArgs::TTimes::ExactlyOnce);
  cli.Value("--out", "DIST", Say("Quillet", "作る配布用のフォルダ: まだないか、空であること"),
            [&args](const std::string& v) { args.out = v; });
  cli.Value("--web", "DIST",
            Say("Quillet", "代わりにウェブ用のフォルダ DIST を作る: index.html、プレイヤー、"
                           "フォント入りのゲームパック game.qpk"),
            [&args](const std::string& v) { args.web = v; });
  cli.Value("--player", "DIR",
            Say("Quillet", "--web が写すウェブのプレイヤーのフォルダ (省略時は %1)")
                .arg(QUILLET_WEB_PLAYER_DIR),
            [&args](const std::string& v) { args.player = v; });
  cli.Note(Say("Quillet", "終了ステータス: 0 書き出した、1 書き出さなかった (理由を表示する)、"
                          "2 使い方の誤り。"));
  return cli;
}

// Turns a progress step into the line shown to the user. An empty string means the step is silent,
// and the tell callback in main then prints nothing.
std::string Describe(const TPublishProgress& p) {
  switch (p.step) {
  case TPublishStep::CopyDatabase:
    return Say("Quillet", "%1 を既読とセーブなしで写しています").arg(p.name);
  case TPublishStep::CheckRows:
    return Say("Quillet", "行とフォルダのファイルを照らし合わせています");
  case TPublishStep::ReadFile:
    // Silent, so a folder with many files does not flood the output with a line for each.
    return {};
  case TPublishStep::PackArchive:
    return p.files == 1
               ? Say("Quillet", "%1 に詰めています (ファイル一つ)").arg(p.name)
               : Say("Quillet", "%1 に詰めています (ファイル %2 個)").arg(p.name).arg(p.files);
  case TPublishStep::CopyFiles:
    return p.name.empty() ? Say("Quillet", "写す game.ini も CD/ もありません")
                          : Say("Quillet", "%1 を写しています").arg(p.name);
  case TPublishStep::CheckPublished:
    return Say("Quillet", "書き出したフォルダをプレイヤーのプログラムの読み方でチェックしています");
  }
  // Reached only for a value outside the listed steps, since each case returns.
  return {};
}

// A general error takes precedence over the number of findings. The counted messages say the
// problems are shown above, so main has to print the findings before it calls this.
std::string NotPublished(const TPublishResult& result) {
  if (!result.error.empty())
    return result.error;
  const size_t n = result.findings.size();
  return n == 1 ? Say("Quillet", "問題が一つ見つかりました (上に示します)")
                : Say("Quillet", "問題が %1 件見つかりました (上に示します)").arg(n);
}

} // namespace

int main(int argc, char** argv) {
  TArgs args;
  const TCommandArgs cli = Options(args);
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  // One of the two destinations: the player's folder or the web's.
  if (args.out.empty() && args.web.empty())
    return cli.Refuse(
        Say("Quillet", "%1 %2 がありません (%3)")
            .arg("--out")
            .arg("DIST")
            .arg(Say("Quillet", "作る配布用のフォルダ: まだないか、空であること").str()));
  if (!args.out.empty() && !args.web.empty())
    return cli.Refuse(Say("Quillet", "--out か --web のどちらか一つを指定してください"));
  // std::endl flushes each line, so progress appears at once even when the output goes to a pipe.
  // The callback returns true for silent steps too.
  const auto tell = [](const TPublishProgress& p) {
    if (const std::string line = Describe(p); !line.empty())
      std::cout << InLocale(line) << std::endl;
    return true;
  };
  // Exactly one of the two is non-empty by now, so testing web alone is enough to choose both the
  // folder and the publishing function.
  const std::string dist = args.web.empty() ? args.out : args.web;
  const TPublishResult result = args.web.empty()
                                    ? PublishGame(args.root, args.out, tell)
                                    : PublishWeb(args.root, args.web, args.player, tell);
  if (result.Published()) {
    std::cout << InLocale(Say("Quillet", "%1 を %2 として書き出しました").arg(args.root).arg(dist))
              << "\n";
    return 0;
  }
  // Findings go to standard output and the reason to standard error. std::cerr is tied to
  // std::cout, so the buffered findings are flushed before the reason that refers to them.
  for (const TGameFinding& f : result.findings)
    std::cout << FormatFinding(f, InLocale) << '\n';
  std::cerr << "quillet-publish: "
            << InLocale(Say("Quillet", "書き出しませんでした: %1").arg(NotPublished(result)))
            << '\n';
  return 1;
}
