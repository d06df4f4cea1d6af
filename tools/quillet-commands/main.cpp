// quillet-commands: prints the writer's command reference (docs/commands.md) as Markdown, made
// from the same table the workbench's grids explain the columns with.

#include <iostream>
#include <optional>

#include "authoring/CommandReference.h"
#include "base/CommandArgs.h"
#include "base/LocaleText.h"
#include "base/Saying.h"

int main(int argc, char** argv) {
  TCommandArgs cli("quillet-commands", Say("Quillet", "使い方: quillet-commands\n"),
                   Say("Quillet", "スクリプトの命令の一覧を日本語と英語の Markdown で表示する\n"
                                  "(docs/commands.md はその出力)。\n"));
  cli.Note(Say("Quillet", "終了ステータス: 0 表示した、1 書き出せなかった、2 使い方の誤り。"));
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  std::cout << CommandReferenceMarkdown();
  std::cout.flush();
  if (std::cout)
    return 0;
  std::cerr << "quillet-commands: " << InLocale(Say("Quillet", "一覧を書き出せませんでした"))
            << "\n";
  return 1;
}
