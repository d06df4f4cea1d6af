#include "ui/QtSpeech.h"

#include <QTextToSpeech>

// speech-dispatcher is the desktop's service; without its plugin there is nothing to speak with.
TQtSpeech::TQtSpeech() {
  if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
    return;
  tts_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
  if (tts_->state() == QTextToSpeech::Error)
    return;
  const QLocale start = tts_->locale();
  for (const QLocale& locale : tts_->availableLocales()) {
    tts_->setLocale(locale);
    for (const QVoice& voice : tts_->availableVoices()) {
      voices_.push_back(voice);
      voiceLocales_.push_back(locale);
    }
  }
  tts_->setLocale(start);
  QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(),
                   [this](QTextToSpeech::State state) {
                     if (state == QTextToSpeech::Ready && !queue_.isEmpty())
                       tts_->say(queue_.takeFirst());
                   });
}

TQtSpeech::~TQtSpeech() = default;

bool TQtSpeech::Present() const {
  return tts_ && tts_->state() != QTextToSpeech::Error && !voices_.isEmpty();
}

QStringList TQtSpeech::VoiceNames() const {
  QStringList names;
  for (qsizetype i = 0; i < voices_.size(); ++i)
    names << QStringLiteral("%1 (%2)").arg(voices_[i].name(),
                                           QLocale::languageToString(voiceLocales_[i].language()));
  return names;
}

void TQtSpeech::Choose(int index, const QLocale& language) {
  if (!Present())
    return;
  if (index < 0 || index >= voices_.size()) {
    index = 0;
    for (qsizetype i = 0; i < voices_.size(); ++i)
      if (voiceLocales_[i].language() == language.language()) {
        index = static_cast<int>(i);
        break;
      }
  }
  tts_->setLocale(voiceLocales_[index]);
  tts_->setVoice(voices_[index]);
}

void TQtSpeech::Say(const std::string& text) {
  queue_.clear();
  if (Present())
    tts_->say(QString::fromStdString(text));
}

// Qt's say() cuts off what is being said, so what waits is kept here.
void TQtSpeech::Queue(const std::string& text) {
  if (!Present())
    return;
  if (tts_->state() == QTextToSpeech::Speaking)
    queue_ << QString::fromStdString(text);
  else
    tts_->say(QString::fromStdString(text));
}

void TQtSpeech::Stop() {
  queue_.clear();
  if (tts_)
    tts_->stop();
}
