#include "app/Program.h"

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
#include "text/LineBreaking.h"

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
  return file->filename().string(); // the program works inside the folder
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
  mainForm_->Scene.LineBreak = LineBreakRule(strExecPath, host);
  try {
    // quillet.dat must lie inside the folder; a folder the player cannot write plays from a
    // copy of it in the data folder.
    DatabaseFile(strExecPath);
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
