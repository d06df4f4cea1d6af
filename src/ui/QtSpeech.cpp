/*
 * Runs text to speech in a thread of its own, so a slow speech service cannot hold up the window.
 * TQtSpeech posts each request to TSpeechWorker as a queued call, and these run one at a time in
 * the order posted, with Start first. The worker replies once, through `answered`, with whether
 * speech is usable and the names of the voices.
 */
#include "ui/QtSpeech.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

// The speech service's side: made, asked and spoken to only in its own thread.
class TSpeechWorker : public QObject {
public:
  std::function<void(bool, QStringList)> answered; // called in the worker's thread

  // Fills voices_, locales_ and the names in step, so an index into the names sent back is also
  // the index Choose expects.
  void Start() {
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
      tts_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
    QStringList names;
    if (tts_ && tts_->state() != QTextToSpeech::Error) {
      const QLocale start = tts_->locale();
      for (const QLocale& locale : tts_->availableLocales()) {
        // availableVoices() lists the voices of the current locale only, so each locale is
        // selected in turn and the starting one is put back afterwards.
        tts_->setLocale(locale);
        for (const QVoice& voice : tts_->availableVoices()) {
          voices_.push_back(voice);
          locales_.push_back(locale);
          names << QStringLiteral("%1 (%2)").arg(voice.name(),
                                                 QLocale::languageToString(locale.language()));
        }
      }
      tts_->setLocale(start);
      connect(tts_.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
        // Each return to Ready starts one waiting text, whose own end brings the next.
        if (s == QTextToSpeech::Ready && !queue_.isEmpty())
          tts_->say(queue_.takeFirst());
      });
    }
    answered(Usable(), names);
  }
  void Choose(int index, QLocale language) {
    if (!Usable())
      return;
    // An index outside the list, such as -1, means choose by language: the first voice of that
    // language, whatever its country, or voice 0 if there is none. Usable() has made sure that
    // voice 0 exists.
    if (index < 0 || index >= voices_.size()) {
      index = 0;
      for (qsizetype i = 0; i < voices_.size(); ++i)
        if (locales_[i].language() == language.language()) {
          index = static_cast<int>(i);
          break;
        }
    }
    // Locale before voice, since changing the locale can change the voice.
    tts_->setLocale(locales_[index]);
    tts_->setVoice(voices_[index]);
  }
  void Say(const QString& text) {
    // Cleared first, or older waiting texts would follow the new one.
    queue_.clear();
    if (Usable())
      tts_->say(text);
  }
  // Qt's say() cuts off what is being said, so what waits is kept here.
  void Queue(const QString& text) {
    if (!Usable())
      return;
    if (tts_->state() == QTextToSpeech::Speaking)
      queue_ << text;
    else
      tts_->say(text);
  }
  void Stop() {
    queue_.clear();
    if (tts_)
      tts_->stop();
  }
  void Finish() { tts_.reset(); }

private:
  bool Usable() const {
    return tts_ && tts_->state() != QTextToSpeech::Error && !voices_.isEmpty();
  }

  std::unique_ptr<QTextToSpeech> tts_;
  QList<QVoice> voices_;
  QList<QLocale> locales_; // the language each voice speaks
  QStringList queue_;
};

namespace {
template <class F> void InWorker(TSpeechWorker* worker, F&& f) {
  QMetaObject::invokeMethod(worker, std::forward<F>(f), Qt::QueuedConnection);
}
} // namespace

TQtSpeech::TQtSpeech(std::function<void()> answered)
    : thread_(new QThread), worker_(new TSpeechWorker) {
  thread_->setObjectName(QStringLiteral("speech"));
  worker_->moveToThread(thread_);
  // The answer comes back to the window's thread, unless this side is gone by then.
  guard_ = new QObject;
  // guard_ lives in the constructing thread, so the reply runs there. `this` is touched only after
  // `alive` is found set.
  QPointer<QObject> alive(guard_);
  worker_->answered = [this, alive, answered](bool present, QStringList voices) {
    QMetaObject::invokeMethod(
        alive.data(),
        [this, alive, answered, present, voices] {
          if (!alive)
            return;
          TakeAnswer(present, voices);
          if (answered)
            answered();
        },
        Qt::QueuedConnection);
  };
  // Started only once `answered` is set, because Start calls it without a check.
  thread_->start();
  InWorker(worker_, [w = worker_] { w->Start(); });
}

// A thread stuck in the service is left to end with the program rather than wait for it.
TQtSpeech::~TQtSpeech() {
  // Goes first, so that a late reply finds no target. The worker is then deleted in its own
  // thread, behind any requests still queued.
  delete guard_;
  InWorker(worker_, [w = worker_, t = thread_] {
    w->Finish();
    delete w;
    t->quit();
  });
  // Waits two seconds at most; a QThread must not be deleted while it runs.
  if (thread_->wait(2000))
    delete thread_;
}

void TQtSpeech::TakeAnswer(bool present, const QStringList& voices) {
  answered_ = true;
  present_ = present;
  voices_ = voices;
  // Sends the last choice again, now that the voices are known.
  InWorker(worker_, [w = worker_, i = chosen_, l = language_] { w->Choose(i, l); });
}

void TQtSpeech::Choose(int index, const QLocale& language) {
  chosen_ = index;
  language_ = language;
  InWorker(worker_, [w = worker_, index, language] { w->Choose(index, language); });
}

void TQtSpeech::Say(const std::string& text) {
  InWorker(worker_, [w = worker_, t = QString::fromStdString(text)] { w->Say(t); });
}

void TQtSpeech::Queue(const std::string& text) {
  InWorker(worker_, [w = worker_, t = QString::fromStdString(text)] { w->Queue(t); });
}

void TQtSpeech::Stop() {
  InWorker(worker_, [w = worker_] { w->Stop(); });
}
