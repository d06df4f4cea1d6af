#pragma once
// The script's CD and wave commands (71–78) on the sound system; a row's ID1 is the channel.

#include <algorithm>
#include <cstdint>

#include "database/ScriptRow.h"
#include "sound/WaveSource.h"

class TSoundSystem;

void cmdPlayCD(TSoundSystem& sound, const TScriptRow& r, int32_t& CD_Index); // 71
void cmdStopCD(TSoundSystem& sound, int32_t& CD_Index);                      // 72
void cmdPlayWave(TSoundSystem& sound, const TScriptRow& r, bool bCorvina);   // 73
void cmdStopFreeWave(TSoundSystem& sound, const TScriptRow& r);              // 74
void cmdLoadWave(TSoundSystem& sound, const TScriptRow& r, bool bCorvina);   // 75
void cmdFreeIdleWave(TSoundSystem& sound, const TScriptRow& r);              // 76
void cmdReplayWave(TSoundSystem& sound, const TScriptRow& r);                // 77
void cmdStopWave(TSoundSystem& sound, const TScriptRow& r);                  // 78

/// The wave a wave row names: the loose file text_exec in development mode, else the entry
/// text_exec of the archive named in label.
TWaveSource WaveSourceOf(const TScriptRow& r, bool bCorvina);

/// The volume a row's c1 asks for: c1 − 500 up to 500, full (0) above.
/// Far below −10000 everything is silent, so the attenuation saturates instead of wrapping.
inline int32_t VolumeFromC1(int32_t c1) {
  return c1 <= 500 ? static_cast<int32_t>(std::max<int64_t>(int64_t{c1} - 500, INT32_MIN)) : 0;
}
