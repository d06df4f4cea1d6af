// quillet: the game window. quillet [--dev] [--root DIR] | --new DIR | --help | --version

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSocketNotifier>
#include <QtGlobal>

#include "app/MainForm.h"
#include "app/Program.h"
#include "app/SingleInstance.h"
#include "base/LocaleText.h"
#include "base/Saying.h"
#include "ui/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/NewGameCommand.h"
#include "ui/Reopen.h"
#include "ui/StopSignals.h"
#include "ui/Translation.h"
#include "ui/workbench/Workbench.h"

namespace {

const char* const kProductName = "Quillet";

TProgramOptions ProgramOptions(const TCommandLine& line, const TMainWindow& window) {
  TProgramOptions options;
  options.root = line.root;
  options.bCorvina = line.dev;
  options.leftPanelWidth = window.LeftPanelWidth();
  return options;
}

// Qt aborts when it finds no display, telling the player to reinstall; say what is wrong instead.
// Only while the application starts: later fatal messages keep Qt's own handling. What Qt says
// meanwhile is held, so that the program's own line comes first. (A message handler is a plain
// function: what it keeps must be reachable without an object.)
struct TStartingQt {
  bool starting = false;
  QtMessageHandler previous = nullptr;
  std::vector<std::string> held;
} startingQt;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!startingQt.starting) {
    if (startingQt.previous)
      startingQt.previous(type, context, text);
    return;
  }
  if (type != QtFatalMsg) {
    startingQt.held.push_back(qFormatLogMessage(type, context, text).toStdString());
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const std::string why = display && *display
                              ? Say("Quillet", "DISPLAY %1 を開けません").arg(display).str()
                              : Say("Quillet", "DISPLAY が設定されていません").str();
  std::cerr << "quillet: "
            << InLocale(Say("Quillet", "ディスプレイが見つかりません (%1)。ディスプレイなしで"
                                       "ゲームフォルダを再生するのは quillet-render です")
                            .arg(why))
            << "\n";
  for (const std::string& line : startingQt.held)
    std::cerr << line << "\n";
  std::_Exit(1);
}

// Once the application stands, what Qt said while it started goes out as it would have.
void StartedQt() {
  startingQt.starting = false;
  for (const std::string& line : std::exchange(startingQt.held, {}))
    std::cerr << line << "\n";
}

// Modal dialogs and message boxes go first, so that their loops unwind; then the window closes
// as by its close box (read marks committed, sound stopped) and the program ends with status 0.
void EndBySignal(TMainWindow& window) {
  while (QWidget* modal = QApplication::activeModalWidget())
    if (!modal->close())
      break;
  window.close();
  QCoreApplication::exit(0);
}

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

// The program until its window closes; `reopen` is the game folder to open next, if any.
int RunProgram(int argc, char** argv, std::string& reopen) {
  std::string error;
  auto line = ParseCommandLine(argc, argv, error);
  if (!line) {
    std::cerr << "quillet: " << error << "\n" << CommandLineUsage();
    return 2;
  }
  if (line->help) {
    std::cout << CommandLineUsage();
    return 0;
  }
  if (line->version) {
    std::cout << VersionLine();
    return 0;
  }

  if (!line->newGame.empty()) {
    const auto made = MakeNewGameFolder(line->newGame, std::cout, std::cerr);
    if (!made)
      return 1;
    line->dev = true;
    line->root = *made;
  }

  // Before anything shows: a second copy brings the running one to the front and ends.
  TSingleInstance guard;
  if (guard.AnotherInstance()) {
    if (!line->newGame.empty())
      SayNewGameWaits(line->root, std::cerr);
    else
      SayRaised(guard.AskToRaise(), line->root, std::cerr);
    return 0;
  }

  // Qt sees no arguments: the command line is ours alone.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  startingQt.previous = qInstallMessageHandler(StartupMessageHandler);
  startingQt.starting = true;
  QApplication app(qtArgc, qtArgv);
  StartedQt();
  QApplication::setApplicationName(kProductName);
  QApplication::setApplicationVersion(QUILLET_VERSION);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillet/quillet-256.png")));
  // Before any window: every caption is made in the language shown when its window is built.
  TTranslation translation;
  if (!translation.Install(app, ShownLanguage(StoredLanguage(), QLocale::system())))
    std::cerr << "quillet: the English interface could not be loaded; going on in Japanese\n";

  // The host comes first: FormCreate already switches Timer1 on through it.
  TMainWindow window(line->dev);
  TStopSignals stopSignals;
  QObject::connect(&stopSignals, &TStopSignals::stopRequested, &window,
                   [&window] { EndBySignal(window); });
  std::unique_ptr<TProgram> program;
  try {
    program = std::make_unique<TProgram>(window, ProgramOptions(*line, window));
  } catch (const std::exception& e) {
    window.Message(e.what());
    return 1;
  }
  TMainForm& form = program->MainForm();
  window.Attach(&form);

  // A new game made from the File menu opens once this window and everything it holds are gone.
  if (TWorkbench* workbench = window.Workbench())
    QObject::connect(workbench, &TWorkbench::gameOpenRequested, &window,
                     [&](const QString& folder) {
                       reopen = folder.toStdString();
                       EndBySignal(window);
                     });

  std::unique_ptr<QSocketNotifier> raiseRequests;
  if (guard.RaiseRequests() >= 0) {
    raiseRequests = std::make_unique<QSocketNotifier>(guard.RaiseRequests(), QSocketNotifier::Read);
    QObject::connect(raiseRequests.get(), &QSocketNotifier::activated, &window, [&] {
      if (guard.TakeRaiseRequests())
        BringToFront(window);
    });
  }

  window.show();
  int status = 1;
  if (form.FormShow())
    status = QApplication::exec();
  // The core goes before its host: nothing may call into a freed form.
  window.Attach(nullptr);
  program.reset();
  return status;
}

} // namespace

int main(int argc, char** argv) {
  std::string reopen;
  const int status = RunProgram(argc, argv, reopen);
  return reopen.empty() ? status : ReopenInDevelopmentMode(reopen);
}
