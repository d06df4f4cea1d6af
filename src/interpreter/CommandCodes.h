#pragma once
// The command codes of the script's `command` column, under the names the program gives them.

#include <cstdint>

namespace Code {
enum : int32_t {
  cmdFreeImage = 0,
  cmdLoadImage = 1,
  cmdAssignImage = 11,
  cmdPlaceLayer = 12,
  cmdMoveLayer = 13,
  cmdFitLayer = 14,
  cmdShowLayer = 19,
  cmdCreateTextWindow = 21,
  cmdShowText = 22,
  cmdAddChoice = 23,
  cmdSetTextPos = 24,
  cmdClearTextWindow = 29,
  cmdPlayCD = 71,
  cmdStopCD = 72,
  cmdPlayWave = 73,
  cmdStopFreeWave = 74,
  cmdLoadWave = 75,
  cmdFreeIdleWave = 76,
  cmdReplayWave = 77,
  cmdStopWave = 78,
  cmdWaitClick = 80,
  cmdNoWait = 81,
  cmdJump = 82,
  cmdLabel = 83,
  cmdNoOp = 84, // does nothing, as unknown codes do: a jump target, or a row that holds the story
  cmdJumpIfFlags = 85,
  cmdSetFlag = 86,
  cmdWriteSaveSlot = 87,
  cmdSwitchScript = 91,
};
} // namespace Code
