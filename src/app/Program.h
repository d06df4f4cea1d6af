#pragma once
// TProgram: the program as a whole, shared by the window program and the headless renderer:
// the sound device, the glyph renderer, MainForm and DataModule1, made and released in order.

#include <memory>
#include <string>

class THost;
class TMainForm;
class TDataModule1;
class TSoundSystem;
class TGlyphRenderer;

struct TProgramOptions {
  std::string root = "."; // the game folder (relative to the current folder, which stays)
  bool bCorvina = false;  // development mode
  bool silent = false;    // no audible sound (the headless renderer)
  int leftPanelWidth = 0; // width of the authoring panel left of the game screen (--dev)
  bool trial = false;     // plays on a copy of quillet.dat in memory: the game is left as it was
};

class TProgram {
public:
  /// Start-up in order: FormCreate, then the data module. Throws std::runtime_error with the
  /// message to show when the game folder, the fonts or the database cannot be opened.
  TProgram(THost& host, const TProgramOptions& options);
  ~TProgram();

  TMainForm& MainForm() { return *mainForm_; }
  TDataModule1& DataModule() { return *dataModule_; }
  TSoundSystem* Sound() { return sound_.get(); }

private:
  std::unique_ptr<TSoundSystem> sound_;
  std::unique_ptr<TGlyphRenderer> glyphs_;
  std::unique_ptr<TMainForm> mainForm_;
  std::unique_ptr<TDataModule1> dataModule_;
};
