/*
 * Ties the device, its wave slots, the CD player and the sound-file player together. A wave goes
 * from a TWaveSource through CreateWave to the replay channel, while ended plays of the two
 * players surface in Poll, whose handlers start the repeat. Poll therefore has to run regularly,
 * or a finished sound is not repeated. SetGroupVolumes spreads one set of gains over the channels
 * and players.
 */
#include "sound/SoundSystem.h"

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <exception>
#include <stdexcept>

#include "base/GamePath.h"
#include "base/Saying.h"

// In the initializers the names mean the parameters. The device and both players read them first;
// the moves into the members come last, in declaration order, so nobody reads a moved-from value.
TSoundSystem::TSoundSystem(std::string strExecPath, TMessageFn message)
    : DDSD1(message), MediaPlayer1(DDSD1, strExecPath), mpSound(DDSD1, strExecPath),
      strExecPath(std::move(strExecPath)), Message(std::move(message)) {
  MediaPlayer1.OnNotify = [this](TMPNotifyValue v) { MediaPlayer1Notify(v); };
  mpSound.OnNotify = [this](TMPNotifyValue v) { mpSoundNotify(v); };
  MediaPlayer1.OnMissingTrack = [this](const std::string& notice) { Report(notice); };
}

TSoundSystem::~TSoundSystem() {
  StopAllWaves();
  StopCD();
  StopMpSound();
}

void TSoundSystem::SetPrimaryBufferFotmat(int frequency, int bitsPerSample, bool stereo) {
  if (!keepClosed_)
    DDSD1.SetPrimaryBufferFotmat(frequency, bitsPerSample, stereo);
}

void TSoundSystem::StopAllWaves() {
  for (int i = 0; i < TDDSD::ChannelCount; ++i) {
    TDDSDChannel* channel = DDSD1.GetChannels(i);
    if (channel->getStatus() != 0)
      channel->Stop();
    WaveData[size_t(i)].reset();
  }
  StopReplayVoice();
}

std::unique_ptr<TDDSDWDataEx> TSoundSystem::CreateWave(const TWaveSource& source) const {
  if (source.Loose) {
    auto file = ResolveGamePath(strExecPath, source.File);
    if (!file)
      throw std::runtime_error("wave file not found: " + source.File);
    return std::make_unique<TDDSDWDataEx>(DDSD1, *file, strExecPath + source.File);
  }
  auto archive = ResolveGamePath(strExecPath, source.Archive);
  if (!archive)
    throw std::runtime_error("archive not found: " + source.Archive);
  return TDDSDWDataEx::CreateFromQDA(DDSD1, source.File, archive->string());
}

void TSoundSystem::ReplayVoice(const TWaveSource& source) {
  std::unique_ptr<TDDSDWDataEx> wave;
  // The wave is made before the channel is touched, so a failure leaves the earlier voice playing.
  try {
    wave = CreateWave(source);
  } catch (const std::exception&) {
    Report(Say("Quillet", "サウンドファイルが見つかりません"));
    return;
  }
  // Attaching halts the voice replayed before; the channel keeps its own reference to the
  // sound, so the wave object need not outlive this.
  TDDSDChannel& channel = DDSD1.ReplayVoice();
  channel.setWaveData(wave.get());
  channel.setGroupGain(Volumes.Gain(TSoundGroup::Voice));
  channel.Play();
}

void TSoundSystem::StopReplayVoice() { DDSD1.ReplayVoice().setWaveData(nullptr); }

void TSoundSystem::StopCD() {
  if (MediaPlayer1.IsPlaying())
    MediaPlayer1.Stop();
  if (MediaPlayer1.IsOpen())
    MediaPlayer1.Close();
}

void TSoundSystem::StopMpSound() {
  if (mpSound.IsPlaying())
    mpSound.Stop();
  if (mpSound.IsOpen())
    mpSound.Close();
}

void TSoundSystem::SoundModeChange(TSoundPlay& SoundPlay) {
  // Cleared before Open and Play can throw, so a request that fails is not applied again on the
  // next pass.
  SoundPlay.ModeChange = false;
  if (SoundPlay.Mode == 1) {
    mpSound.FileName = SoundPlay.SoundFile;
    mpSound.Open();
    mpSound.Notify = SoundPlay.Notify;
    mpSound.Play();
  } else if (SoundPlay.Mode == 0) {
    SoundPlay.Notify = false;
    mpSound.Notify = false;
    mpSound.Stop();
    mpSound.Close();
  }
}

void TSoundSystem::MPSound_Start(TSoundPlay& SoundPlay, const std::string& edtSoundName,
                                 bool ckReplay) {
  SoundPlay.Mode = 1;
  SoundPlay.SoundFile = edtSoundName;
  SoundPlay.Notify = ckReplay;
  // SoundModeChange clears this flag at once, so the main loop does not apply the request a second
  // time.
  SoundPlay.ModeChange = true;
  SoundModeChange(SoundPlay);
}

void TSoundSystem::MPSound_Stop(TSoundPlay& SoundPlay) {
  SoundPlay.Mode = 0;
  SoundPlay.Notify = false;
  SoundPlay.ModeChange = true;
  SoundModeChange(SoundPlay);
}

void TSoundSystem::SetGroupVolumes(const TGroupVolumes& volumes) {
  Volumes = volumes;
  for (int i = 0; i < TDDSD::ChannelCount; ++i)
    DDSD1.GetChannels(i)->setGroupGain(Volumes.Gain(Volumes.GroupOf(i)));
  DDSD1.ReplayVoice().setGroupGain(Volumes.Gain(TSoundGroup::Voice));
  MediaPlayer1.SetVolume(Volumes.Gain(TSoundGroup::Music));
  // Mixer volumes run from 0 to MIX_MAX_VOLUME, which is 128, so a music gain of 0.5 sets 64.
  if (DDSD1.Initialized())
    Mix_Volume(TDDSD::SoundFileChannel,
               static_cast<int>(std::lround(Volumes.Gain(TSoundGroup::Music) * MIX_MAX_VOLUME)));
}

// Looks at the numbered channels only, so a voice started by ReplayVoice does not count.
bool TSoundSystem::VoicePlaying() {
  for (int i = 0; i < TDDSD::ChannelCount; ++i)
    if (Volumes.GroupOf(i) == TSoundGroup::Voice && DDSD1.GetChannels(i)->getStatus() != 0)
      return true;
  return false;
}

void TSoundSystem::Poll() {
  // The handlers run outside any row, so their errors are shown here rather than thrown into
  // whatever event loop called.
  try {
    // An exception from the CD player skips mpSound for this call; its ended play stays pending
    // until the next one.
    MediaPlayer1.Poll();
    mpSound.Poll();
  } catch (const std::exception& e) {
    if (Message)
      Message(e.what());
  }
}

void TSoundSystem::PlayAudioCD(int32_t CD_Index) {
  MediaPlayer1.Notify = false;
  MediaPlayer1.Open();
  MediaPlayer1.Notify = true;
  MediaPlayer1.PlayTrack(CD_Index);
}

// An end other than success turns notification off, which ends the repeat; a success starts the
// same track without reopening the player.
void TSoundSystem::MediaPlayer1Notify(TMPNotifyValue value) {
  if (value != TMPNotifyValue::nvSuccessful) {
    MediaPlayer1.Notify = false;
    return;
  }
  MediaPlayer1.PlayTrack(MediaPlayer1.Track());
}

// Play restarts the chunk already loaded, so replays do not read the file again.
void TSoundSystem::mpSoundNotify(TMPNotifyValue) {
  if (mpSound.Notify)
    mpSound.Play();
}
