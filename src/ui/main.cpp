// quillet: the game window. quillet [--dev] [--root DIR]

#include <exception>
#include <iostream>
#include <memory>

#include <QApplication>

#include "app/MainForm.h"
#include "app/Program.h"
#include "app/SingleInstance.h"
#include "ui/CommandLine.h"
#include "ui/MainWindow.h"

namespace {

const char* const kProductName = "Quillet";

TProgramOptions ProgramOptions(const TCommandLine& line, const TMainWindow& window) {
  TProgramOptions options;
  options.root = line.root;
  options.bCorvina = line.dev;
  options.leftPanelWidth = window.LeftPanelWidth();
  return options;
}

} // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto line = ParseCommandLine(argc, argv, error);
  if (!line) {
    std::cerr << "quillet: " << error << "\n" << CommandLineUsage();
    return 2;
  }
  if (line->help) {
    std::cout << CommandLineUsage();
    return 0;
  }

  // Before anything shows: a second copy ends silently.
  TSingleInstance guard;
  if (guard.AnotherInstance())
    return 0;

  // Qt sees no arguments: the command line is ours alone.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setApplicationName(kProductName);
  QApplication::setApplicationDisplayName(kProductName);

  // The host comes first: FormCreate already switches Timer1 on through it.
  TMainWindow window(line->dev);
  std::unique_ptr<TProgram> program;
  try {
    program = std::make_unique<TProgram>(window, ProgramOptions(*line, window));
  } catch (const std::exception& e) {
    window.Message(e.what());
    return 1;
  }
  TMainForm& form = program->MainForm();
  window.Attach(&form);

  window.show();
  int status = 1;
  if (form.FormShow())
    status = QApplication::exec();
  // The core goes before its host: nothing may call into a freed form.
  window.Attach(nullptr);
  program.reset();
  return status;
}
