// quillet-commands: prints the writer's command reference (docs/commands.md) as Markdown, made
// from the same table the workbench's grids explain the columns with.

#include <iostream>
#include <optional>

#include "authoring/CommandReference.h"
#include "base/CommandArgs.h"

int main(int argc, char** argv) {
  TCommandArgs cli("quillet-commands", "usage: quillet-commands\n",
                   "Prints the script command reference as Markdown, Japanese and English\n"
                   "(docs/commands.md is its output).\n");
  cli.Note("Exit status: 0 printed, 1 it could not be written, 2 bad usage.");
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  std::cout << CommandReferenceMarkdown();
  std::cout.flush();
  if (std::cout)
    return 0;
  std::cerr << "quillet-commands: the reference could not be written\n";
  return 1;
}
