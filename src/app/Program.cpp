#include "app/Program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "app/GameState.h"
#include "app/Host.h"
#include "app/MainForm.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "database/GameDatabase.h"
#include "database/JetImport.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"
#include "text/LineBreaking.h"

namespace {
// The game folder as one absolute spelling. Every game file is named from it, so the process's
// current folder stays the caller's: a library that changes it surprises every caller.
std::string GameFolderPath(const std::string& root) {
  std::error_code ec;
  std::string path = std::filesystem::canonical(root, ec).string();
  // Refused as entering it would be: not a folder, or one the player may not search.
  const bool folder = !ec && std::filesystem::is_directory(path, ec);
  if (!ec && !folder)
    ec = std::make_error_code(std::errc::not_a_directory);
  else if (!ec && ::access(path.c_str(), X_OK) != 0)
    ec = std::error_code(errno, std::generic_category());
  if (ec)
    throw std::runtime_error(
        Say("Quillet", "%1: ゲームフォルダを開けません (%2)").arg(root).arg(ec.message()));
  if (path.back() != '/')
    path += '/';
  return path;
}

// The game's choice of line breaking; a value the program does not know is named, and the
// old program's rule applies.
TLineBreakRule LineBreakRule(const std::string& folder, THost& host) {
  const std::string name = GameIniValue(folder, "text", "LineBreakRule");
  if (const auto rule = LineBreakRuleNamed(name))
    return *rule;
  host.Message(Say("Quillet", "game.ini: LineBreakRule=%1 は使えません (plain か japanese)。"
                              "plain で表示します")
                   .arg(name)
                   .str());
  return TLineBreakRule::Plain;
}

std::string WithoutTrailingSlash(std::string folder) {
  if (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}
} // namespace

TProgram::TProgram(THost& host, const TProgramOptions& options) {
  const std::string strExecPath = GameFolderPath(options.root);
  // An old game's Jet quillet.dat becomes an SQLite file before anything opens it.
  if (const std::string done = ConvertJetDatabase(strExecPath + "quillet.dat"); !done.empty())
    host.Message(done);
  // No audible sound and no device, unless a test listens through SDL's disk driver.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const bool listened = driver && std::strcmp(driver, "disk") == 0;
  glyphs_ = TGlyphRenderer::Create();
  sound_ = std::make_unique<TSoundSystem>(strExecPath,
                                          [&host](const std::string& text) { host.Message(text); });
  if (options.silent && !listened)
    sound_->KeepDeviceClosed();
  mainForm_ = std::make_unique<TMainForm>(
      host, sound_.get(), glyphs_.get(),
      TMainForm::Options{strExecPath, options.bCorvina, options.leftPanelWidth});
  mainForm_->FormCreate();
  mainForm_->Scene.LineBreak = LineBreakRule(strExecPath, host);
  try {
    // quillet.dat must lie inside the folder; a folder the player cannot write plays from a
    // copy of it in the data folder. Each refusal names the file it is about. A trial (the
    // explorer's) plays the folder's own file, in memory.
    const std::string folder = WithoutTrailingSlash(strExecPath);
    const std::filesystem::path file = FindGameDatabase(folder);
    dataModule_ =
        std::make_unique<TDataModule1>((options.trial ? file : PlayDatabase(folder)).string(),
                                       TOpenMode::ReadWrite, options.trial, !options.bCorvina);
  } catch (const std::exception&) {
    mainForm_->SequenceStop();
    throw;
  }
  mainForm_->SetDataModule(dataModule_.get());
}

TProgram::~TProgram() {
  // The form stops its sound before the sound system goes.
  mainForm_.reset();
  dataModule_.reset();
  sound_.reset();
}
