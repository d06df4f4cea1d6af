/*
 * Forks, gives up root in the child, runs the body there and returns its exit status, of which
 * only the low eight bits survive.
 */
#include "AsPlayer.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "RunTool.h"

int RunAsPlayer(const std::function<int()>& body, int timeoutMs) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group changes first: once the user is no longer root, setgid would be refused.
    if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(30);
    try {
      ::_exit(body());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      ::_exit(40);
    }
  }
  return pid < 0 ? -1 : WaitForExit(pid, timeoutMs);
}
