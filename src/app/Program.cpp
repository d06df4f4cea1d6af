#include "app/Program.h"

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

namespace {
std::string EnterGameFolder(const std::string& root) {
  std::error_code ec;
  std::filesystem::current_path(root, ec);
  if (ec)
    throw std::runtime_error(
        Say("Quillet", "%1: ゲームフォルダを開けません (%2)").arg(root).arg(ec.message()));
  std::string path = std::filesystem::current_path().string();
  if (path.empty() || path.back() != '/')
    path += '/';
  return path;
}

std::string WithoutTrailingSlash(std::string folder) {
  if (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}
} // namespace

TProgram::TProgram(THost& host, const TProgramOptions& options) {
  const std::string strExecPath = EnterGameFolder(options.root);
  // An old game's Jet quillet.dat becomes an SQLite file before anything opens it.
  if (const std::string done = ConvertJetDatabase("quillet.dat"); !done.empty())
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
  try {
    // quillet.dat must lie inside the folder; a folder the player cannot write plays from a
    // copy of it in the data folder. Each refusal names the file it is about.
    const std::string folder = WithoutTrailingSlash(strExecPath);
    FindGameDatabase(folder);
    dataModule_ = std::make_unique<TDataModule1>(PlayDatabase(folder).string());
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
