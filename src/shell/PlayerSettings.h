#pragma once
// TPlayerSettings: the player's settings — every control of the settings dialog as a plain
// number named after it (check boxes 0/1, lists the index of their item) — with their limits and
// defaults, and what they do to the game core.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class TMainForm;

struct TPlayerSettings {
  // ゲーム
  int32_t TrBar_WaitTime = 50; // ms a glyph; 0 = FAST (the whole text at once), 50 = as scripted
  int32_t CBox_OnSkipSmooth = 0;
  int32_t CBox_Write = 0;
  int32_t CBox_NoComment = 0;
  int32_t CBox_Per_SWinDisPic = 0;
  // The other questions asked before progress is lost, beside the overwrite's CBox_Write.
  int32_t CBox_NoExitConfirm = 0;    // exit while a game runs
  int32_t CBox_NoRestartConfirm = 0; // restart, return to the opening
  int32_t CBox_NoLoadConfirm = 0;    // load over the game, load an empty slot
  int32_t CBox_NoEraseConfirm = 0;   // erase a slot
  int32_t CBox_SaveResume = 0;       // slots load at the page saved, not at the scene's label
  int32_t CBox_FastMove = 0;         // read-text fast-forward
  int32_t CBox_HyperSkip = 0;
  int32_t CBox_SelectAfterSkip = 0;
  int32_t TrBar_AutoNext = 5; // seconds
  int32_t CBox_AutoPilot = 0;
  int32_t CBox_VoiceEndKeyWait = 0;
  // 音
  int32_t CBox_MusicPlay = 1;
  int32_t TrBar_Music = 1000;
  int32_t CBox_SoundPlay = 1;
  int32_t TrBar_Sound = 1000;
  int32_t CBox_Voiceplay = 1;
  int32_t TrBar_Voice = 1000;
  int32_t CBox_InVoiceBGMVolDown = 0;
  int32_t CBox_VoiceContinue = 0;
  int32_t ComBox_CDDrive = -1;
  // 画面
  int32_t CBox_Font_Anti = 0;
  int32_t CBox_Font_AntiHis = 0;
  int32_t FontComboBox = -1;
  int32_t SpinEdit_FSize = 10;
  int32_t ComBox_FontStyle = 0;
  int32_t CBox_NOEffect = 0;
  int32_t TrBar_EffectSpeed = 100; // percent
  // CPU
  int32_t TrBox_IdleTime = 20;
  int32_t TrBox_ForceCPUSleep = 0;
  int32_t RadioGroup_CPUPower = 0;
  int32_t CBox_Per_MMX = 0;
  // システム
  int32_t CBox_FullScreen = 0;
  int32_t CBox_SaveWinPos = 0;
  int32_t CBox_GSYS_Strecth = 0; // no smooth scaling in full screen
  int32_t ComBox_MlDisplay = 0;
  int32_t SEdit_HisBuf = 100;
  int32_t CBox_Per_HisVoice = 0;
  int32_t CBox_SelfVoicing = 0;    // the game reads its pages and choices aloud
  int32_t CBox_SpeakVoiced = 0;    // … pages with a voice wave too
  int32_t ComBox_SpeechVoice = -1; // the voice found at this index; -1: the game's language's
  int32_t CBox_NoClickMark = 0;    // no mark at the end of a page that waits for a click
  // ボタン
  int32_t ComBox_BtnU = 3;     // TButtonAction
  int32_t ComBox_BtnD = 1;     // TButtonAction
  int32_t ComBox_Right = 1;    // 0 the gallery, 1 the popup menu
  int32_t ComBox_FSkipBtn = 1; // TSkipKey
  int32_t CBox_Per_MoveCur = 0;
  int32_t CBox_Per_DelCur = 0;
  // 入力
  int32_t CBox_KyeBd = 0; // the keyboard is not used for play
  int32_t CBox_JoyPad = 0;
  int32_t CBox_Mouse = 0;
  int32_t CoBox_JoyPad = -1;
  int32_t CBox_NotFFX = 0;
  int32_t TBar_JoyPadTime = 0;
  // キャラ情報
  int32_t ComBOx_ChrInfo = -1;
  int32_t ChrChkBox = 0;

  friend bool operator==(const TPlayerSettings&, const TPlayerSettings&) = default;
};

/// One stored setting: its control's name, its limits, and whether the game acts on it yet.
struct TSettingField {
  const char* Name;
  int32_t TPlayerSettings::*Member;
  int32_t Min, Max;
  bool Used;
  int32_t Default() const { return TPlayerSettings{}.*Member; }
  /// A stored value brought into the limits; out of range or unreadable values give the default.
  int32_t Checked(std::optional<int64_t> stored) const;
};

/// Every setting, in the dialog's order.
const std::vector<TSettingField>& PlayerSettingFields();
/// The field of a control, or null.
const TSettingField* FindSettingField(std::string_view name);

/// What the wheel's items on the button page do (ComBox_BtnU, ComBox_BtnD).
enum class TButtonAction { None, Advance, MessageSkip, History, Load, Save, Gallery, Rollback };
/// The keys ComBox_FSkipBtn offers for the forced skip.
enum class TSkipKey { Shift, Ctrl, Space };

/// Voice channels a game declares, as "2" or "6-7" or "1,4-5": bit n for channel n (0–7).
/// Nothing when the text is not such a list.
std::optional<uint32_t> ParseVoiceChannels(std::string_view text);

/// Whether a click on a voiced line of the backlog plays its voice again: voices are on and the
/// player did not turn the replay off (CBox_Per_HisVoice).
bool BacklogReplaysVoices(const TPlayerSettings& settings);

/// Applies the settings the core acts on: text speed, effects, fast-forward, auto-advance and the
/// volume groups (`voiceChannels`: the game's voice channels).
void ApplyPlayerSettings(TMainForm& form, const TPlayerSettings& settings, uint32_t voiceChannels);
