#include "StopBySignal.h"

#include <signal.h>

#include <chrono>
#include <thread>

#include "RunTool.h"

namespace {
bool FirstRowRead(TGameFolder& folder) {
  try {
    return folder.QueryInt("select TickCount from Script where seq_no = 10") >= 0;
  } catch (const std::exception&) {
    return false; // busy for a moment while the program writes
  }
}
} // namespace

int StopBySignal(const std::string& tool, std::vector<std::string> args, TGameFolder& folder,
                 int sig) {
  folder.AddScriptRow({{"seq_no", 10}, {"command", 83}});
  folder.AddScriptRow({{"seq_no", 20}, {"command", 84}});
  folder.AddScriptRow({{"seq_no", 30}, {"command", 84}, {"ExecTime", 2000000000}});
  args.insert(args.begin(), {"--root", folder.Path().string()});
  // A runtime folder of its own: the single-instance lock must not meet a player's copy.
  const int pid = StartTool(tool, args, folder.Path(),
                            {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                             "XDG_RUNTIME_DIR=" + folder.Path().string()});
  if (pid < 0)
    return -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!FirstRowRead(folder) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (!FirstRowRead(folder)) {
    WaitForExit(pid, 0);
    return -1;
  }
  ::kill(pid, sig);
  return WaitForExit(pid, 3000);
}

bool DatabaseIntact(TGameFolder& folder) {
  return folder.QueryInt("select count(*) from pragma_integrity_check "
                         "where integrity_check = 'ok'") == 1;
}
