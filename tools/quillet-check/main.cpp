// quillet-check: says what in a game folder will fail when it runs, one line per fault.

#include <iostream>
#include <optional>
#include <string>

#include "authoring/GameCheck.h"
#include "base/CommandArgs.h"
#include "base/LocaleText.h"
#include "base/Saying.h"

// Once the arguments parse, CheckGame reads the folder and every finding goes to standard output
// as its own line; the exit status then depends only on whether that list is empty.
int main(int argc, char** argv) {
  std::string root;
  TGameCheckOptions options;
  TCommandArgs cli("quillet-check", Say("Quillet", "使い方: quillet-check --root DIR [--dev]\n"),
                   Say("Quillet",
                       "ゲームフォルダのスクリプトテーブルをすべて読み、行を実行したときに"
                       "失敗することを\n一つにつき一行 \"table:seq_no: 内容\" で表示する。\n"));
  cli.Value(
      "--root", "DIR", Say("Quillet", "チェックするゲームフォルダ"),
      [&root](const std::string& v) { root = v; }, TCommandArgs::TTimes::ExactlyOnce);
  cli.Flag("--dev", Say("Quillet", "開発モードの読み方でチェックする: 画像と音はばらのファイル"),
           [&options] { options.bCorvina = true; });
  cli.Note(Say("Quillet", "フォルダはプレイヤーと同じように開く。プレイヤーが拒むフォルダは、\n"
                          "どこがいけないかを標準エラーに書く。"));
  cli.Note(Say("Quillet",
               "終了ステータス: 0 問題なし、1 問題あり (またはプレイヤーがフォルダを拒む)、\n"
               "2 使い方の誤り。"));
  // A value ends the run here with the status Parse chose; an empty optional means the callbacks
  // have filled root and options.
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  try {
    const auto findings = CheckGame(root, options);
    for (const TGameFinding& f : findings)
      std::cout << FormatFinding(f, InLocale) << '\n';
    // Findings and a thrown error both give 1, so a caller tells them apart by the stream:
    // findings on standard output, the error on standard error.
    return findings.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quillet-check: " << InLocale(e.what()) << '\n';
    return 1;
  }
}
