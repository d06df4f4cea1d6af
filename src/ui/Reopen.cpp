#include "ui/Reopen.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "base/LocaleText.h"
#include "base/Saying.h"

int ReopenInDevelopmentMode(const std::string& folder) {
  std::string program = "quillet", dev = "--dev", root = "--root", dir = folder;
  char* const argv[] = {program.data(), dev.data(), root.data(), dir.data(), nullptr};
  std::cout.flush(); // what was printed must not vanish with the process image
  // This very program, wherever it was started from.
  ::execv("/proc/self/exe", argv);
  std::cerr << "quillet: "
            << InLocale(Say("Quillet", "%1 で始め直せません (%2)。quillet --dev --root %1 で開いて"
                                       "ください")
                            .arg(folder)
                            .arg(std::strerror(errno)))
            << "\n";
  return 1;
}
