#include "app/Program.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "app/GameState.h"
#include "app/Host.h"
#include "app/MainForm.h"
#include "database/DataModule.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"

namespace {
std::string EnterGameFolder(const std::string& root) {
  std::error_code ec;
  std::filesystem::current_path(root, ec);
  if (ec)
    throw std::runtime_error(root + ": ゲームフォルダを開けません (" + ec.message() + ")");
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
  if (options.silent) {
    // No audible sound, but a test may still listen through SDL's disk driver.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::strcmp(driver, "disk") != 0)
      setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  glyphs_ = TGlyphRenderer::Create();
  sound_ = std::make_unique<TSoundSystem>(strExecPath,
                                          [&host](const std::string& text) { host.Message(text); });
  mainForm_ = std::make_unique<TMainForm>(
      host, sound_.get(), glyphs_.get(),
      TMainForm::Options{strExecPath, options.bCorvina, options.leftPanelWidth});
  mainForm_->FormCreate();
  try {
    // A folder the player cannot write plays from a copy of its database in the data folder.
    const auto database = PlayDatabase(WithoutTrailingSlash(strExecPath));
    dataModule_ = std::make_unique<TDataModule1>(database.string());
  } catch (const EDatabaseError& e) {
    mainForm_->SequenceStop();
    throw std::runtime_error(strExecPath + e.what());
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
