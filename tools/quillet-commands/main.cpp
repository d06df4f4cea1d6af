// quillet-commands: prints the writer's command reference (docs/commands.md) as Markdown, made
// from the same table the workbench's grids explain the columns with.

#include <cstring>
#include <iostream>

#include "authoring/CommandReference.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0;
    (help ? std::cout : std::cerr) << "usage: quillet-commands\n"
                                      "Prints the script command reference as Markdown.\n";
    return help ? 0 : 2;
  }
  std::cout << CommandReferenceMarkdown();
  std::cout.flush();
  if (std::cout)
    return 0;
  std::cerr << "quillet-commands: the reference could not be written\n";
  return 1;
}
