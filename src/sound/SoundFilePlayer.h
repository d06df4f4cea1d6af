#pragma once
// TSoundFilePlayer: the media player mpSound that plays one named sound file for the writer's
// "Sound check". It plays on the device's reserved channel past the eight wave channels rather
// than on the music stream, so it never fights the CD music for it. A play that reaches its end
// is reported as successful to OnNotify by Poll, on the main thread.

#include <functional>
#include <string>

#include "sound/MediaNotify.h"

class TDDSD;
struct Mix_Chunk;

class TSoundFilePlayer {
public:
  TSoundFilePlayer(const TDDSD& dsd, std::string gameFolder);
  ~TSoundFilePlayer();
  TSoundFilePlayer(const TSoundFilePlayer&) = delete;
  TSoundFilePlayer& operator=(const TSoundFilePlayer&) = delete;

  /// Opens FileName (in the game folder; any format SDL_mixer reads). Throws std::runtime_error
  /// when it is missing or unreadable.
  void Open();
  /// Plays the open file from its start; throws std::runtime_error when nothing is open.
  void Play();
  void Stop();
  void Close();
  /// Main thread: delivers the end of a play that ran through to OnNotify.
  void Poll();

  bool IsOpen() const { return FOpen; }
  bool IsPlaying() const;
  /// Plays started since the player was made (tests count replays with it).
  int PlayCount() const { return FPlayCount; }

  std::string FileName;
  /// Completion notification for the plays that follow.
  bool Notify = false;
  std::function<void(TMPNotifyValue)> OnNotify;

private:
  const TDDSD& DSD;
  std::string GameFolder;
  bool FOpen = false;
  bool FPlaying = false;
  int FPlayCount = 0;
  Mix_Chunk* Chunk = nullptr;
};
