#pragma once
// TSoundState: what a page sounds like as the rows made it — the CD track and, per wave channel,
// the wave it holds and whether that wave loops. Followed row by row, so that a replay, which
// plays nothing, can start at its end the music and loops the page had. Waves played once count
// as over: their moment has passed when a page is shown again.

#include <array>
#include <cstdint>
#include <optional>

#include "sound/DDSD.h"
#include "sound/WaveSource.h"

struct TScriptRow;
class TSoundSystem;

struct TSoundState {
  struct TChannel {
    std::optional<TWaveSource> wave; // the wave the channel's slot holds
    bool looping = false;
    int32_t volume = 0, pan = 0;
    friend bool operator==(const TChannel&, const TChannel&) = default;
  };
  int32_t Track = 0; // the CD track playing (repeated), 0 none
  std::array<TChannel, TDDSD::ChannelCount> Channels{};

  /// One executed row; `looseWaves`: development mode, where wave rows name loose files.
  void Row(const TScriptRow& r, bool looseWaves);
  /// A reset: every wave stops and its slot is emptied.
  void StopWaves() { Channels = {}; }
  /// A stop of the run: the CD as well.
  void StopAll() {
    StopWaves();
    Track = 0;
  }
  /// Makes `sound` play this: the waves loaded and the loops started afresh, the CD track kept
  /// when it is the one already playing. Waves that cannot be made are reported and left out.
  void Apply(TSoundSystem& sound, int32_t& CD_Index) const;

  friend bool operator==(const TSoundState&, const TSoundState&) = default;
};
