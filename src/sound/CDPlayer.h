#pragma once
// TCDPlayer: the CD-audio player MediaPlayer1. The tracks of the game's CD are ripped files in
// the game folder ("CD/track02.ogg", else .flac, .wav, .mp3) played on the mixer's one music
// stream. A track that plays to its end is reported as successful to OnNotify by Poll, on the
// main thread; a stop or a new play ends a play without any report. A player who has not ripped
// the music can still play: a track without a file is told once and then stays silent.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "sound/MediaNotify.h"

/// The file that stands in for CD track `track` in the game folder (the first of
/// CD/trackNN.ogg, .flac, .wav, .mp3), or nothing.
std::optional<std::filesystem::path> FindTrackFile(const std::string& gameFolder, int32_t track);

class TDDSD;
struct _Mix_Music;

class TCDPlayer {
public:
  TCDPlayer(const TDDSD& dsd, std::string gameFolder);
  ~TCDPlayer();
  TCDPlayer(const TCDPlayer&) = delete;
  TCDPlayer& operator=(const TCDPlayer&) = delete;

  void Open();
  /// Stops and lets go of the track.
  void Close();
  void Stop();
  /// Plays `track` from its start to its end. A track without a file plays nothing; the first
  /// time for each track OnMissingTrack is told which file to put where. Throws
  /// std::runtime_error when the player is not open or the file cannot be played.
  void PlayTrack(int32_t track);
  /// Main thread: delivers the end of a track that played through to OnNotify.
  void Poll();

  bool IsOpen() const { return FOpen; }
  bool IsPlaying() const;
  /// The track of the last play, 0 before any.
  int32_t Track() const { return FTrack; }
  /// The music volume, 0 … 1: applied at once and to every later track.
  void SetVolume(float gain);
  float Volume() const { return FVolume; }
  /// Plays started since the player was made (tests count repeats with it).
  int PlayCount() const { return FPlayCount; }

  /// Completion notification for the plays that follow.
  bool Notify = false;
  std::function<void(TMPNotifyValue)> OnNotify;
  /// Shows the player the notice about a track that has no file.
  std::function<void(const std::string&)> OnMissingTrack;

private:
  void FreeMusic();

  const TDDSD& DSD;
  std::string GameFolder;
  bool FOpen = false;
  bool FPlaying = false; // a play of ours is under way (or just ended, until Poll sees it)
  int32_t FTrack = 0;
  int FPlayCount = 0;
  std::set<int32_t> FMissingTold; // tracks whose missing file was already told
  float FVolume = 1.0f;
  _Mix_Music* Music = nullptr;
};
