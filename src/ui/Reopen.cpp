#include "ui/Reopen.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

int ReopenInDevelopmentMode(const std::string& folder) {
  std::string program = "quillet", dev = "--dev", root = "--root", dir = folder;
  char* const argv[] = {program.data(), dev.data(), root.data(), dir.data(), nullptr};
  std::cout.flush(); // what was printed must not vanish with the process image
  // This very program, wherever it was started from.
  ::execv("/proc/self/exe", argv);
  std::cerr << "quillet: cannot start again on " << folder << " (" << std::strerror(errno)
            << "); open it with quillet --dev --root " << folder << "\n";
  return 1;
}
