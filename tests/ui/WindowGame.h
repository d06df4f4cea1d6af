#pragma once
// The game core on the real Qt main window, as the program makes it, over a throw-away game
// folder whose first row waits for a click; the player's settings come from a throw-away XDG
// config folder. With `withSound` set before Start, the game has a sound system on whatever
// device SDL's driver gives; its reports are kept in soundMessages. With `withGlyphs`, text
// windows type with the real font. Self-voicing speaks into `spoken`, never to the desktop's
// speech service: each call with the row the run stood on and whether the page waited, typed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ConfigFolder.h"
#include "GameFolder.h"
#include "app/MainForm.h"
#include "database/DataModule.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"
#include "ui/MainWindow.h"
#include "ui/PlayerSettingsStore.h"

struct TSpoken {
  std::string how, text; // how: "say", "queue" or "stop"
  int64_t row;
  bool pageWaiting;
};

class TRecordingVoice : public TSpeechEngine {
public:
  TRecordingVoice(std::vector<TSpoken>& log, std::function<TSpoken()> moment)
      : log_(log), moment_(std::move(moment)) {}
  void Say(const std::string& text) override { Note("say", text); }
  void Queue(const std::string& text) override { Note("queue", text); }
  void Stop() override { Note("stop", {}); }

private:
  void Note(const char* how, const std::string& text) {
    TSpoken s = moment_();
    s.how = how;
    s.text = text;
    log_.push_back(s);
  }
  std::vector<TSpoken>& log_;
  std::function<TSpoken()> moment_;
};

struct TWindowGame {
  TWindowGame() {
    folder.AddScriptRow({{"seq_no", 1}, {"command", 80}});
    folder.AddScriptRow({{"seq_no", 2}, {"command", 86}, {"c1", 1}, {"c2", 1}});
    folder.AddScriptRow({{"seq_no", 3}, {"command", 80}});
  }
  ~TWindowGame() { Stop(); }

  QString GameDir() const { return QString::fromStdString(folder.Path().string()); }
  /// Starts the program, on these settings stored first or on those kept (nullopt); the first
  /// pass leaves it waiting at row 1.
  void Start(const std::optional<TPlayerSettings>& stored = TPlayerSettings{}) {
    if (stored)
      TPlayerSettingsStore(GameDir()).Save(*stored);
    window = std::make_unique<TMainWindow>(false);
    window->SetSpeechEngine(std::make_unique<TRecordingVoice>(spoken, [this] {
      TSpoken at{};
      if (form && data && data->adoMAIN.Active() && !data->adoMAIN.Eof())
        at.row = data->adoMAIN.AsInteger("seq_no");
      at.pageWaiting = form && form->key_wait && !form->Typing();
      return at;
    }));
    if (withSound)
      sound = std::make_unique<TSoundSystem>(
          folder.Path().string() + "/",
          [this](const std::string& m) { soundMessages.push_back(m); });
    if (withGlyphs)
      glyphs = TGlyphRenderer::Create();
    form = std::make_unique<TMainForm>(*window, sound.get(), glyphs.get(),
                                       TMainForm::Options{folder.Path().string() + "/", false});
    form->FormCreate();
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    form->SetDataModule(data.get());
    window->Attach(form.get());
    window->show();
    form->Timer1Timer();
  }
  /// Closes the program as its window does.
  void Stop() {
    if (!window)
      return;
    window->close();
    window->Attach(nullptr);
    form.reset();
    sound.reset();
    data.reset();
    glyphs.reset();
    window.reset();
  }
  QWidget* Screen() const { return window->focusProxy(); }

  TConfigFolder config;
  TGameFolder folder;
  bool withSound = false;
  bool withGlyphs = false;
  std::unique_ptr<TGlyphRenderer> glyphs;
  std::unique_ptr<TMainWindow> window;
  std::unique_ptr<TSoundSystem> sound;
  std::vector<std::string> soundMessages;
  std::vector<TSpoken> spoken;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TDataModule1> data;
};
