// quillet-check: says what in a game folder will fail when it runs, one line per fault.

#include <iostream>
#include <optional>
#include <string>

#include "authoring/GameCheck.h"
#include "base/CommandArgs.h"

int main(int argc, char** argv) {
  std::string root;
  TGameCheckOptions options;
  TCommandArgs cli("quillet-check", "usage: quillet-check --root DIR [--dev]\n",
                   "Reads every script table of a game folder and prints a line \"table:seq_no:\n"
                   "message\" for each thing that will fail when the rows run.\n");
  cli.Value(
      "--root", "DIR", "the game folder to check", [&root](const std::string& v) { root = v; },
      TCommandArgs::TTimes::ExactlyOnce);
  cli.Flag("--dev", "check as development mode reads the folder: loose pictures and waves",
           [&options] { options.bCorvina = true; });
  cli.Note("The folder is opened as the player opens it: one the player would refuse is named on");
  cli.Note("standard error with what is wrong.");
  cli.Note("Exit status: 0 nothing found, 1 faults found (or the player would refuse the folder),");
  cli.Note("2 bad usage.");
  if (const std::optional<int> status = cli.Parse(argc, argv))
    return *status;
  try {
    const auto findings = CheckGame(root, options);
    for (const TGameFinding& f : findings)
      std::cout << FormatFinding(f) << '\n';
    return findings.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quillet-check: " << e.what() << '\n';
    return 1;
  }
}
