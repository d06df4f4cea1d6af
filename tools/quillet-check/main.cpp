// quillet-check: says what in a game folder will fail when it runs, one line per fault.

#include <cstring>
#include <iostream>
#include <string>

#include "authoring/GameCheck.h"

// Exits with 0 when nothing was found, 1 for findings or an error, and 2 for wrong arguments.
// Findings go to standard output and errors to standard error, which tells the two cases of 1
// apart.
int main(int argc, char** argv) {
  std::string root;
  TGameCheckOptions options;
  bool usage = false;
  for (int i = 1; i < argc && !usage; ++i) {
    // A second --root, or one without a value, falls through to the usage message.
    if (std::strcmp(argv[i], "--dev") == 0)
      options.bCorvina = true;
    else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc && root.empty())
      root = argv[++i];
    else
      usage = true;
  }
  if (usage || root.empty()) {
    std::cerr << "usage: quillet-check --root DIR [--dev]\n";
    return 2;
  }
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
