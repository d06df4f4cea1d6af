// The wave commands of TSoundSystem (73–78) and the loading and re-use rules they share.

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "app/GamePath.h"
#include "sound/SoundSystem.h"

// The unsigned char parameter keeps bytes above 0x7F from reaching toupper as negative values,
// which would be undefined.
static std::string UpperCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// A set bCorvina makes text_file a loose file under strExecPath; otherwise LabelName names the
// archive and text_file the entry in it. Failures come out as exceptions for LoadWave to report.
std::unique_ptr<TDDSDWDataEx> TSoundSystem::CreateWave(const TScriptRow& r, bool bCorvina) const {
  if (bCorvina) {
    auto file = ResolveGamePath(strExecPath, r.text_file);
    if (!file)
      throw std::runtime_error("wave file not found: " + r.text_file);
    // Stores the plain concatenation rather than the resolved path, because HoldsSameWave rebuilds
    // exactly that string.
    return std::make_unique<TDDSDWDataEx>(DDSD1, *file, strExecPath + r.text_file);
  }
  auto archive = ResolveGamePath(strExecPath, r.LabelName);
  if (!archive)
    throw std::runtime_error("archive not found: " + r.LabelName);
  return TDDSDWDataEx::CreateFromQDA(DDSD1, r.text_file, archive->string());
}

// Loads the row's wave into the channel's slot and attaches it; a failure is reported, leaves
// the slot empty and lets the run go on.
bool TSoundSystem::LoadWave(TDDSDChannel& channel, const TScriptRow& r, bool bCorvina) {
  auto& slot = WaveData[size_t(channel.Index())];
  try {
    // A throw skips the assignment, so the slot is empty afterwards only because both callers come
    // here with it already empty.
    slot = CreateWave(r, bCorvina);
  } catch (const std::exception&) {
    if (Message)
      Message("サウンドファイルが見つかりません");
    return false;
  }
  channel.setWaveData(slot.get());
  return true;
}

// Indexes by r.ID1 unchecked; the commands call it only after GetChannels has returned a channel.
// Case is ignored, so "A.WAV" and "a.wav" match.
bool TSoundSystem::HoldsSameWave(const TScriptRow& r) const {
  const auto& slot = WaveData[size_t(r.ID1)];
  // Archive waves carry no name and so never count as the same.
  return slot && !slot->WaveName.empty() &&
         UpperCase(slot->WaveName) == UpperCase(strExecPath + r.text_file);
}

void TSoundSystem::SetLevels(TDDSDChannel& channel, const TScriptRow& r) {
  channel.setVolume(VolumeFromC1(r.c1));
  channel.setPan(r.c2);
}

void TSoundSystem::StartPlay(TDDSDChannel& channel, const TScriptRow& r) {
  if (r.Com_mode == 0)
    channel.LoopPlay();
  else
    channel.Play();
}

// Reuses the channel's wave when the row names the same file and otherwise loads a new one; a
// failed load starts nothing.
void TSoundSystem::cmdPlayWave(const TScriptRow& r, bool bCorvina) {
  TDDSDChannel* channel = DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return; // a playing channel is never interrupted or changed
  auto& slot = WaveData[size_t(r.ID1)];
  if (!slot) {
    if (!LoadWave(*channel, r, bCorvina))
      return;
    SetLevels(*channel, r);
    StartPlay(*channel, r);
    return;
  }
  if (!HoldsSameWave(r)) {
    // Emptied first so that a failed load leaves no stale wave behind.
    slot.reset();
    if (!LoadWave(*channel, r, bCorvina))
      return;
  }
  StartPlay(*channel, r);
  SetLevels(*channel, r);
}

// Unlike cmdFreeIdleWave, this also frees the slot of a playing channel, stopping it first.
void TSoundSystem::cmdStopFreeWave(const TScriptRow& r) {
  TDDSDChannel* channel = DDSD1.GetChannels(r.ID1);
  if (!channel)
    return;
  if (channel->getStatus() != 0)
    channel->Stop();
  WaveData[size_t(r.ID1)].reset();
}

void TSoundSystem::cmdLoadWave(const TScriptRow& r, bool bCorvina) {
  TDDSDChannel* channel = DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return;
  auto& slot = WaveData[size_t(r.ID1)];
  if (slot && HoldsSameWave(r))
    return;
  slot.reset();
  LoadWave(*channel, r, bCorvina);
}

void TSoundSystem::cmdFreeIdleWave(const TScriptRow& r) {
  TDDSDChannel* channel = DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return;
  WaveData[size_t(r.ID1)].reset();
}

// Loads nothing: it restarts whatever the channel already has attached, with the row's loop mode
// and levels.
void TSoundSystem::cmdReplayWave(const TScriptRow& r) {
  TDDSDChannel* channel = DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return;
  StartPlay(*channel, r);
  SetLevels(*channel, r);
}

// Keeps the slot, so cmdReplayWave can start the same wave again.
void TSoundSystem::cmdStopWave(const TScriptRow& r) {
  TDDSDChannel* channel = DDSD1.GetChannels(r.ID1);
  if (channel && channel->getStatus() != 0)
    channel->Stop();
}
