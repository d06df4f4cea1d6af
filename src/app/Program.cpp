#include "app/Program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/GameState.h"
#include "app/Host.h"
#include "app/MainForm.h"
#include "base/GamePath.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "database/JetImport.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"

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

// quillet.dat is found like any other game file: inside the folder, never through a link that
// leads out of it (read marks would be written into a file elsewhere).
std::string DatabaseFile(const std::string& folder) {
  const std::optional<std::filesystem::path> file = ResolveGamePath(folder, "quillet.dat");
  std::error_code ec;
  if (!file && std::filesystem::symlink_status(folder + "quillet.dat", ec).type() ==
                   std::filesystem::file_type::not_found)
    // No game here at all: say how to make one. The file name is a value, as below.
    throw EDatabaseError(Say("Quillet", "%1: ファイルがありません (新しいゲームのフォルダは "
                                        "quillet --new DIR で作れます)")
                             .arg("quillet.dat"));
  if (!file)
    // The file name is a value: the caller puts the folder in front of it.
    throw EDatabaseError(
        Say("Quillet", "%1: ゲームフォルダの中にファイルが見つかりません").arg("quillet.dat"));
  return file->string();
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
  try {
    // quillet.dat must lie inside the folder; a folder the player cannot write plays from a
    // copy of it in the data folder.
    const std::string file = DatabaseFile(strExecPath);
    const auto database = options.trial ? std::filesystem::path(file)
                                        : PlayDatabase(WithoutTrailingSlash(strExecPath));
    dataModule_ = std::make_unique<TDataModule1>(database.string(), options.trial);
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
