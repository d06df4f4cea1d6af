#pragma once
// TSoundSystem: the sound the main form owns — the device DDSD1 with its eight channels, the
// wave slots WaveData, the CD player MediaPlayer1 and the media player mpSound, on which the
// script's sound and CD commands act. Main thread only. The mixer's own thread never calls into it:
// Poll, called each loop pass and from the host's event loop, notices plays that ended and runs
// their completion handlers (CD repeat, mpSound replay).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sound/CDPlayer.h"
#include "sound/DDSD.h"
#include "sound/DDSDWDataEx.h"
#include "sound/SoundFilePlayer.h"
#include "sound/SoundGain.h"
#include "sound/SoundPlay.h"
#include "sound/WaveSource.h"

class TSoundSystem {
public:
  using TMessageFn = std::function<void(const std::string&)>;

  /// Opens no device: that waits for SetPrimaryBufferFotmat. Without it (a headless run, a test
  /// of the rules) everything behaves the same, silently. `message` shows reports to the player.
  TSoundSystem(std::string strExecPath, TMessageFn message);
  ~TSoundSystem();
  TSoundSystem(const TSoundSystem&) = delete;
  TSoundSystem& operator=(const TSoundSystem&) = delete;

  /// Opens the output (44100, 16, true at the end of start-up); a device that cannot open
  /// leaves the program silent. Does nothing after KeepDeviceClosed.
  void SetPrimaryBufferFotmat(int frequency, int bitsPerSample, bool stereo);
  /// A run nobody hears (the headless renderer) opens no device at all: opening and closing one
  /// is most of its start-up.
  void KeepDeviceClosed() { keepClosed_ = true; }
  /// Stops every playing channel and frees every wave slot; a replayed voice stops too.
  void StopAllWaves();
  /// Makes the wave `source` names; throws std::runtime_error (EWaveError for a bad wave) when
  /// the file, the archive or its entry is missing or is not a wave.
  std::unique_ptr<TDDSDWDataEx> CreateWave(const TWaveSource& source) const;
  /// Plays a voice again once, at the voice volume, outside the numbered channels and their
  /// slots, stopping the voice replayed before. A wave that cannot be made is reported and
  /// changes nothing.
  void ReplayVoice(const TWaveSource& source);
  void StopReplayVoice();
  /// Stops the CD if it plays and closes it if it is open.
  void StopCD();
  /// Stops mpSound if it plays and closes it if it is open.
  void StopMpSound();
  /// Applies SoundPlay to mpSound (the main loop calls it when ModeChange is set).
  void SoundModeChange(TSoundPlay& SoundPlay);
  /// The "Sound check" panel's start and stop: fill SoundPlay and apply it.
  void MPSound_Start(TSoundPlay& SoundPlay, const std::string& edtSoundName, bool ckReplay);
  void MPSound_Stop(TSoundPlay& SoundPlay);
  /// The player's volume groups, applied at once to every channel, the CD and mpSound.
  void SetGroupVolumes(const TGroupVolumes& volumes);
  const TGroupVolumes& GroupVolumes() const { return Volumes; }
  /// Whether any channel the game declared a voice channel is playing.
  bool VoicePlaying();
  /// Runs the completion handlers of plays that ended; reports their errors through the message.
  void Poll();

  /// Plays CD track CD_Index to its end with completion notification on.
  void PlayAudioCD(int32_t CD_Index);
  /// MediaPlayer1's completion handler: a successful end plays the same track again.
  void MediaPlayer1Notify(TMPNotifyValue value);
  /// mpSound's completion handler: plays again while Notify is set.
  void mpSoundNotify(TMPNotifyValue value);

  /// Shows a report to the player through the message given at construction.
  void Report(const std::string& text) const {
    if (Message)
      Message(text);
  }

  // Declared first so it is destroyed last, after every wave and player that uses it.
  TDDSD DDSD1;
  std::array<std::unique_ptr<TDDSDWDataEx>, TDDSD::ChannelCount> WaveData;
  TCDPlayer MediaPlayer1;
  TSoundFilePlayer mpSound;
  std::string strExecPath;

private:
  bool keepClosed_ = false;
  TMessageFn Message;
  TGroupVolumes Volumes;
};
