/*
 * Runs a tool against a prepared script and stops it with a signal at a known point. StopBySignal
 * adds the rows, starts the process and polls the database through FirstRowRead, so the tool and
 * the test have the same database open at once.
 */
#include "StopBySignal.h"

#include <signal.h>

#include <chrono>
#include <thread>

#include "RunTool.h"

namespace {
bool FirstRowRead(TGameFolder& folder) {
  try {
    // A failed query counts as "not yet", so the polling loop simply tries again.
    return folder.QueryInt("select TickCount from Script where seq_no = 10") >= 0;
  } catch (const std::exception&) {
    return false; // busy for a moment while the program writes
  }
}
} // namespace

std::vector<std::string> ToolEnvironment(const TGameFolder& folder) {
  // The runtime folder holds the single-instance lock, which must not meet a player's copy.
  return {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
          "XDG_RUNTIME_DIR=" + folder.Path().string(), kEnglishLocale};
}

int StopBySignal(const std::string& tool, std::vector<std::string> args, TGameFolder& folder,
                 int sig, const std::function<void()>& whileRunning) {
  folder.AddScriptRow({{"seq_no", 10}, {"command", 83}});
  folder.AddScriptRow({{"seq_no", 20}, {"command", 84}});
  folder.AddScriptRow({{"seq_no", 30}, {"command", 84}, {"ExecTime", 2000000000}});
  // Goes in front, so the caller's own arguments follow the folder.
  args.insert(args.begin(), {"--root", folder.Path().string()});
  const int pid = StartTool(tool, args, folder.Path(), ToolEnvironment(folder));
  if (pid < 0)
    return -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!FirstRowRead(folder) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (!FirstRowRead(folder)) {
    // A zero timeout kills the process at once, so it does not outlive the failed run.
    WaitForExit(pid, 0);
    return -1;
  }
  if (whileRunning)
    whileRunning();
  ::kill(pid, sig);
  return WaitForExit(pid, 3000);
}

bool DatabaseIntact(TGameFolder& folder) {
  // SQLite answers the single row 'ok' for a sound database and rows describing the problems
  // otherwise, so the count is 1 only when it is intact.
  return folder.QueryInt("select count(*) from pragma_integrity_check "
                         "where integrity_check = 'ok'") == 1;
}
