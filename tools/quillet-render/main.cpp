// quillet-render: plays a game folder without a window, on a virtual clock, writing the frames it
// would show as BMP files. For writers (render a scene to pictures) and for tests.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "RenderHost.h"
#include "app/MainForm.h"
#include "app/Program.h"

#include <unistd.h>

namespace {
// Set by the signal handler, read by the host at every pass: the only state a handler may touch.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) { stopSignal = 1; }

// SIGTERM, SIGINT and SIGHUP end the run as a limit would; a second one ends the program at once.
void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP})
    sigaction(sig, &action, nullptr);
}

// The folder frames go to, made if missing; empty with the reason in `error` when it cannot be
// written.
std::string FrameFolder(const std::string& out, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (!ec && ::access(out.c_str(), W_OK | X_OK) != 0)
    ec = std::error_code(errno, std::generic_category());
  if (ec) {
    error = "cannot write frames to " + out + ": " + ec.message();
    return {};
  }
  return std::filesystem::absolute(out).string();
}

const char kUsage[] =
    "usage: quillet-render [--dev] [--root DIR] [--out DIR] [--frames N] [--time MS]\n"
    "                      [--auto-click] [--click X,Y@F]... [--move X,Y@F]... [--trace]\n";

struct Args {
  TProgramOptions program;
  std::string out;
  int frames = -1;
  uint32_t time = 3600u * 1000u;
  bool autoClick = false;
  bool trace = false;
  std::vector<TRenderClick> clicks;
};

bool ParseNumber(const char* text, long long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text, &end, 10);
  return errno == 0 && end != text && *end == '\0';
}

bool ParseClick(const char* text, TRenderClick& click) {
  int used = 0;
  return std::sscanf(text, "%d,%d@%d%n", &click.x, &click.y, &click.afterFrame, &used) == 3 &&
         text[used] == '\0' && click.afterFrame >= 0;
}

bool Parse(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    long long n = 0;
    if (a == "--dev") {
      args.program.bCorvina = true;
    } else if (a == "--auto-click") {
      args.autoClick = true;
    } else if (a == "--trace") {
      args.trace = true;
    } else if (a == "--root" && hasValue) {
      args.program.root = argv[++i];
    } else if (a == "--out" && hasValue) {
      args.out = argv[++i];
    } else if (a == "--frames" && hasValue && ParseNumber(argv[++i], n) && n >= 0 &&
               n <= INT32_MAX) {
      args.frames = static_cast<int>(n);
    } else if (a == "--time" && hasValue && ParseNumber(argv[++i], n) && n >= 0 &&
               n <= UINT32_MAX) {
      args.time = static_cast<uint32_t>(n);
    } else if ((a == "--click" || a == "--move") && hasValue) {
      TRenderClick click;
      if (!ParseClick(argv[++i], click))
        return false;
      click.press = a == "--click";
      args.clicks.push_back(click);
    } else {
      return false;
    }
  }
  return true;
}

// Runs the timer-driven sequencer until the run ends, stops, or the renderer stops it.
int Drive(TMainForm& form, TRenderHost& host, const Args& args) {
  for (;;) {
    if (host.stop != TRenderHost::Stop::None)
      break;
    if (host.timerEnabled && !form.SystemRun.bRunning)
      form.Timer1Timer();
    else if (host.idleHook && !form.SystemRun.bRunning)
      form.FormIdle();
    else
      break;
    if (host.stop != TRenderHost::Stop::None)
      break;
    const bool waiting =
        form.key_wait && form.Scene.SelectIDList.empty() && (host.timerEnabled || host.idleHook);
    if (!waiting)
      continue;
    if (args.autoClick) {
      form.FormMouseDown(form.Window_Left, form.Window_Top);
      form.FormClick();
    } else if (!form.move_ck && !host.ClicksPending()) {
      return 4;
    }
  }
  switch (host.stop) {
  case TRenderHost::Stop::FramesDone:
  case TRenderHost::Stop::TimeDone:
  case TRenderHost::Stop::Signalled:
    return 3;
  case TRenderHost::Stop::Settled:
    return 4;
  case TRenderHost::Stop::None:
    break;
  }
  return form.bRunEnded ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) {
    std::cerr << kUsage;
    return 2;
  }
  args.program.silent = true;
  if (!args.out.empty()) {
    std::string error;
    args.out = FrameFolder(args.out, error);
    if (args.out.empty()) {
      std::cerr << "quillet-render: " << error << "\n";
      return 1;
    }
  }
  CatchStopSignals();
  TRenderHost host(args.out, args.frames, args.time, args.clicks);
  host.WatchStopFlag(&stopSignal);
  try {
    TProgram program(host, args.program);
    TMainForm& form = program.MainForm();
    host.Attach(&form);
    if (args.trace)
      form.TraceRow = [](const TScriptRow& r) {
        std::cout << "row " << r.seq_no << " " << r.command << "\n";
      };
    if (!form.FormShow())
      return 1;
    if (args.program.bCorvina)
      form.btnExecClick();
    const int code = Drive(form, host, args);
    form.FormClose();
    std::cout.flush();
    return code;
  } catch (const std::exception& e) {
    std::cerr << "message: " << e.what() << "\n";
    return 1;
  }
}
