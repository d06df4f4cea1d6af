#pragma once
// TQtSpeech: self-voicing's voice on the desktop — Qt TextToSpeech over speech-dispatcher. It
// says whether a speech service answers at all, lists the voices found, and speaks with the one
// the player chose or else the first voice of the game's language.

#include <memory>

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QVoice>

#include "shell/SelfVoicing.h"

class QTextToSpeech;

class TQtSpeech : public TSpeechEngine {
public:
  TQtSpeech();
  ~TQtSpeech() override;

  /// A speech service answered and has at least one voice.
  bool Present() const;
  /// Every voice found, as the settings list them: name and language.
  QStringList VoiceNames() const;
  /// Speaks with voice `index` of VoiceNames, or with `language`'s first voice when it is -1 or
  /// out of range (a voice the desktop no longer has).
  void Choose(int index, const QLocale& language);

  void Say(const std::string& text) override;
  void Queue(const std::string& text) override;
  void Stop() override;

private:
  std::unique_ptr<QTextToSpeech> tts_;
  QList<QVoice> voices_;
  QList<QLocale> voiceLocales_; // the language each of voices_ speaks
  QStringList queue_;           // said one by one as the voice becomes ready
};
