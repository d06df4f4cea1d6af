// The web player: the page has unpacked the game into /games/<name> and mounted the browser's
// storage at /save before it starts the program; the game's writable database lives there.

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "WebHost.h"
#include "app/GameState.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "database/DataModule.h"
#include "database/GameDatabase.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quillet GAME_FOLDER\n");
    return 2;
  }
  // A game folder the player cannot write plays from a copy of its database in the data
  // folder, which is the browser's storage here.
  setenv("XDG_DATA_HOME", "/save", 1);
  static TWebHost host;
  static std::unique_ptr<TProgram> program;
  try {
    TProgramOptions options;
    options.root = argv[1];
    program = std::make_unique<TProgram>(host, options);
  } catch (const std::exception& e) {
    host.Message(e.what());
    return 1;
  }
  TMainForm& form = program->MainForm();
  host.Attach(form, PlayDatabase(std::filesystem::canonical(argv[1])).string());
  if (!form.FormShow())
    return 1;
  host.Run();
}
