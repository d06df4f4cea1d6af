// quillet-render: plays a game folder without a window, on a virtual clock, writing the frames it
// would show as BMP files. For writers (render a scene to pictures) and for tests.

#include <charconv>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RenderHost.h"
#include "RunTable.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "base/CommandArgs.h"
#include "base/LocaleText.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "database/Database.h"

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
    error = Say("Quillet", "%1 にフレームを書けません: %2").arg(out).arg(ec.message());
    return {};
  }
  return std::filesystem::absolute(out).string();
}

struct Args {
  TProgramOptions program;
  std::string out;
  std::string table; // empty: the program's own start, on Script
  int frames = -1;
  uint32_t time = 3600u * 1000u;
  bool autoClick = false;
  bool trace = false;
  std::vector<TRenderClick> clicks;
};

// The next whole number of `text` from `at`, which moves past it.
bool TakeInt(std::string_view text, size_t& at, int& value) {
  const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  at = end - text.data();
  return ec == std::errc();
}

// "X,Y@F": a game-screen point and the frame after which the mouse goes there.
TRenderClick ParseClick(std::string_view text, bool press) {
  TRenderClick click;
  click.press = press;
  size_t at = 0;
  const bool read = TakeInt(text, at, click.x) && at < text.size() && text[at++] == ',' &&
                    TakeInt(text, at, click.y) && at < text.size() && text[at++] == '@' &&
                    TakeInt(text, at, click.afterFrame) && at == text.size();
  if (!read)
    throw ECommandUsage(Say("Quillet", "X,Y@F (ゲーム画面の点とフレームの番号) ではありません"));
  if (click.afterFrame < 0)
    throw ECommandUsage(Say("Quillet", "フレームの番号が負です"));
  return click;
}

TCommandArgs Options(Args& args) {
  TCommandArgs cli(
      "quillet-render",
      Say("Quillet",
          "使い方: quillet-render [--dev] [--root DIR] [--table NAME] [--out DIR] [--frames N]\n"
          "                      [--time MS] [--auto-click] [--click X,Y@F]... [--move X,Y@F]...\n"
          "                      [--trace]\n"),
      Say("Quillet", "ゲームフォルダを quillet と同じように、ただしウィンドウも聞こえる音もなく、"
                     "仮想の\nミリ秒時計で再生する。\n"));
  cli.Flag("--dev", Say("Quillet", "quillet --dev と同じ開発モード: 画像と音はばらのファイル"),
           [&args] { args.program.bCorvina = true; });
  cli.Value("--root", "DIR", Say("Quillet", "ゲームフォルダ (省略時は今のフォルダ)"),
            [&args](const std::string& v) { args.program.root = v; });
  cli.Value("--table", "NAME",
            Say("Quillet", "Script の代わりに quillet.dat のスクリプトテーブル NAME を実行する"),
            [&args](const std::string& v) {
              if (!IsPlainIdentifier(v))
                throw ECommandUsage(Say("Quillet", "'%1' はテーブル名ではありません (英数字と "
                                                   "_、先頭は数字以外)")
                                        .arg(v));
              args.table = v;
            });
  cli.Value(
      "--out", "DIR",
      Say("Quillet", "表示したフレームをすべて DIR/000000.bmp, … に書く (DIR がなければ作る)"),
      [&args](const std::string& v) { args.out = v; });
  cli.Number("--frames", "N", Say("Quillet", "N フレーム表示したら止める"), 0, INT32_MAX,
             [&args](long long n) { args.frames = static_cast<int>(n); });
  cli.Number("--time", "MS", Say("Quillet", "仮想の MS ミリ秒で止める (省略時は 3600000、一時間)"),
             0, UINT32_MAX, [&args](long long n) { args.time = static_cast<uint32_t>(n); });
  cli.Flag("--auto-click",
           Say("Quillet", "スクリプトがクリックを待ち、選択肢がないときは必ずクリックする"),
           [&args] { args.autoClick = true; });
  for (const bool press : {true, false})
    cli.Value(
        press ? "--click" : "--move", "X,Y@F",
        press ? Say("Quillet", "フレーム F の直後にゲーム画面の点 X,Y をクリックする (何度でも)")
              : Say("Quillet", "フレーム F の直後にマウスを X,Y へ動かす、クリックなし (何度でも)"),
        [&args, press](const std::string& v) { args.clicks.push_back(ParseClick(v, press)); },
        TCommandArgs::TTimes::AnyNumber);
  cli.Flag("--trace", Say("Quillet", "実行した行ごとに \"row <seq_no> <command>\" と表示する"),
           [&args] { args.trace = true; });
  cli.Note(Say("Quillet", "メッセージボックスは標準エラーに \"message: <text>\" と表示し、そのまま"
                          "答える。失敗した行の原因は \"cause: <reason>\" として続く。"));
  cli.Note(Say("Quillet",
               "終了ステータス: 0 実行が終わった、1 エラーで止まったか始められなかった、\n"
               "2 使い方の誤り、3 --frames か --time かシグナルで止めた、\n"
               "4 来ないクリックを待っている。"));
  return cli;
}

// Makes the run table NAME, as a table-switch row does; false after saying why it cannot be.
bool SwitchToTable(TProgram& program, const std::string& table) {
  const std::string fault = RunTableFault(program.DataModule().Database(), table);
  if (!fault.empty()) {
    std::cerr << "quillet-render: --table: " << InLocale(fault) << "\n";
    return false;
  }
  program.MainForm().SwitchScript(table, 0);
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
  if (const std::optional<int> status = Options(args).Parse(argc, argv))
    return *status;
  args.program.silent = true;
  if (!args.out.empty()) {
    std::string error;
    args.out = FrameFolder(args.out, error);
    if (args.out.empty()) {
      std::cerr << "quillet-render: " << InLocale(error) << "\n";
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
    // The table runs as if a row had switched to it: its first row, then on as Exec runs.
    if (!args.table.empty()) {
      if (!SwitchToTable(program, args.table))
        return 1;
    } else if (args.program.bCorvina) {
      form.btnExecClick();
    }
    const int code = Drive(form, host, args);
    form.FormClose();
    std::cout.flush();
    return code;
  } catch (const std::exception& e) {
    std::cerr << "message: " << InLocale(e.what()) << "\n";
    return 1;
  }
}
