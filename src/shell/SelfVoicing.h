#pragma once
// TSelfVoicing: the game reading itself aloud for a player who cannot see the screen well. It
// speaks each page once it is typed and each choice as it is highlighted, through a speech
// engine the skin provides (the desktop's speech service, or a test's recorder), and stops as
// the player goes on. A page with a voice wave of its own is left to its voice unless asked.

#include <string>
#include <vector>

#include "shell/ScreenReading.h"

/// The voice self-voicing speaks with.
class TSpeechEngine {
public:
  virtual ~TSpeechEngine() = default;
  /// Says `text` now, cutting off whatever was being said.
  virtual void Say(const std::string& text) = 0;
  /// Says `text` once what is being said (and queued before it) is done.
  virtual void Queue(const std::string& text) = 0;
  /// Stops speaking and forgets what was queued.
  virtual void Stop() = 0;
};

class TSelfVoicing {
public:
  explicit TSelfVoicing(TSpeechEngine& engine) : engine_(engine) {}

  /// Off stops what is being said.
  void SetOn(bool on);
  bool On() const { return on_; }
  /// Pages with a voice wave are read too.
  void SetReadVoicedPages(bool read) { readVoiced_ = read; }
  /// What the screen watch found, with the state it found it in.
  void Tell(const std::vector<TScreenEvent>& events, const TScreenText& now);
  /// Says a text of the program's own (the end of the story, a setting changed) while on.
  void SayNow(const std::string& text);

private:
  std::string PageToRead(const TScreenText& now) const;

  TSpeechEngine& engine_;
  bool on_ = false;
  bool readVoiced_ = false;
  size_t said_ = 0; // choices of the set shown that were said
};
