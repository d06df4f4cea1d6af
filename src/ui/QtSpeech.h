#pragma once
// TQtSpeech: self-voicing's voice on the desktop — Qt TextToSpeech over speech-dispatcher. The
// speech service is asked in a thread of its own, since a service that hangs (a synthesizer
// stuck on its sound output) would otherwise hang the game: it says whether the service
// answered, lists the voices found, and speaks with the one the player chose or else the first
// voice of the game's language.

#include <functional>
#include <memory>

#include <QLocale>
#include <QStringList>

#include "shell/SelfVoicing.h"

class QThread;
class TSpeechWorker;

class TQtSpeech : public TSpeechEngine {
public:
  /// Starts asking the service; `answered` runs (in the window's thread) once it has answered.
  explicit TQtSpeech(std::function<void()> answered = {});
  ~TQtSpeech() override;

  /// The service has answered (whether it can speak or not).
  bool Answered() const { return answered_; }
  /// The service answered and has at least one voice. False while it has not answered yet.
  bool Present() const { return present_; }
  /// Every voice found, as the settings list them: name and language.
  const QStringList& VoiceNames() const { return voices_; }
  /// Speaks with voice `index` of VoiceNames, or with `language`'s first voice when it is -1 or
  /// out of range (a voice the desktop no longer has).
  void Choose(int index, const QLocale& language);

  void Say(const std::string& text) override;
  void Queue(const std::string& text) override;
  void Stop() override;

private:
  void TakeAnswer(bool present, const QStringList& voices);

  QObject* guard_ = nullptr; // carries the answer to the window's thread while this lives
  QThread* thread_;
  TSpeechWorker* worker_; // lives in thread_
  bool answered_ = false;
  bool present_ = false;
  QStringList voices_;
  int chosen_ = -1;
  QLocale language_;
};
