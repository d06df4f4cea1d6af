/*
 * Binds each setting's name to a struct member with its limits, parses the voice channel list, and
 * copies the settings the core acts on into the form. A stored number is meant to pass through its
 * field's Checked, which looks at the limits in the table and takes the default from a fresh
 * TPlayerSettings. Parsing and lookup change nothing; ApplyPlayerSettings is the one function here
 * that writes to the game, and it overwrites the same values at each call, so it can be run again
 * after a change.
 */
#include "shell/PlayerSettings.h"

#include <algorithm>
#include <charconv>

#include "app/MainForm.h"
#include "sound/SoundSystem.h"

namespace {
using S = TPlayerSettings;
constexpr bool kUsed = true, kUnused = false;

// The limits 0 and 1 make Checked replace any other stored number, such as 2, by the box's
// default.
TSettingField Box(const char* name, int32_t S::*member, bool used) {
  return {name, member, 0, 1, used};
}

// The whole text must be one decimal number: "12" gives 12, while "12a", an empty text or a value
// too large for int gives nothing.
std::optional<int> Number(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return v;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return s;
}

// Scales 0–1000 to 0.0–1.0, so 750 becomes 0.75. A group switched off is silent whatever its
// level, and the level stays in the settings for when it is switched on again.
float Volume(int32_t on, int32_t level) { return on != 0 ? float(level) / 1000.0f : 0.0f; }
} // namespace

// A value outside the limits is not clamped: 31 for TrBar_AutoNext (0 to 30) gives the default 5,
// not 30. The comparison runs in 64 bits before the cast, so a huge number cannot wrap into the
// range.
int32_t TSettingField::Checked(std::optional<int64_t> stored) const {
  if (!stored || *stored < Min || *stored > Max)
    return Default();
  return static_cast<int32_t>(*stored);
}

const std::vector<TSettingField>& PlayerSettingFields() {
  // Built at the first call and kept, so references and pointers into it stay good. Limits of -1
  // and -1 let only -1 through, and a default must lie within its own limits, because Checked
  // returns it untested.
  static const std::vector<TSettingField> fields = {
      {"TrBar_WaitTime", &S::TrBar_WaitTime, 0, 150, kUsed},
      Box("CBox_OnSkipSmooth", &S::CBox_OnSkipSmooth, kUnused),
      Box("CBox_Write", &S::CBox_Write, kUsed),
      Box("CBox_NoComment", &S::CBox_NoComment, kUnused),
      Box("CBox_Per_SWinDisPic", &S::CBox_Per_SWinDisPic, kUnused),
      Box("CBox_NoExitConfirm", &S::CBox_NoExitConfirm, kUsed),
      Box("CBox_NoRestartConfirm", &S::CBox_NoRestartConfirm, kUsed),
      Box("CBox_NoLoadConfirm", &S::CBox_NoLoadConfirm, kUsed),
      Box("CBox_NoEraseConfirm", &S::CBox_NoEraseConfirm, kUsed),
      Box("CBox_SaveResume", &S::CBox_SaveResume, kUsed),
      Box("CBox_FastMove", &S::CBox_FastMove, kUsed),
      Box("CBox_HyperSkip", &S::CBox_HyperSkip, kUnused),
      Box("CBox_SelectAfterSkip", &S::CBox_SelectAfterSkip, kUnused),
      {"TrBar_AutoNext", &S::TrBar_AutoNext, 0, 30, kUsed},
      Box("CBox_AutoPilot", &S::CBox_AutoPilot, kUsed),
      Box("CBox_VoiceEndKeyWait", &S::CBox_VoiceEndKeyWait, kUsed),
      Box("CBox_MusicPlay", &S::CBox_MusicPlay, kUsed),
      {"TrBar_Music", &S::TrBar_Music, 0, 1000, kUsed},
      Box("CBox_SoundPlay", &S::CBox_SoundPlay, kUsed),
      {"TrBar_Sound", &S::TrBar_Sound, 0, 1000, kUsed},
      Box("CBox_Voiceplay", &S::CBox_Voiceplay, kUsed),
      {"TrBar_Voice", &S::TrBar_Voice, 0, 1000, kUsed},
      Box("CBox_InVoiceBGMVolDown", &S::CBox_InVoiceBGMVolDown, kUnused),
      Box("CBox_VoiceContinue", &S::CBox_VoiceContinue, kUnused),
      {"ComBox_CDDrive", &S::ComBox_CDDrive, -1, -1, kUnused},
      Box("CBox_Font_Anti", &S::CBox_Font_Anti, kUnused),
      Box("CBox_Font_AntiHis", &S::CBox_Font_AntiHis, kUnused),
      {"FontComboBox", &S::FontComboBox, -1, -1, kUnused},
      {"SpinEdit_FSize", &S::SpinEdit_FSize, 10, 20, kUnused},
      {"ComBox_FontStyle", &S::ComBox_FontStyle, 0, 5, kUnused},
      Box("CBox_NOEffect", &S::CBox_NOEffect, kUsed),
      {"TrBar_EffectSpeed", &S::TrBar_EffectSpeed, 20, 100, kUsed},
      {"TrBox_IdleTime", &S::TrBox_IdleTime, 20, 100, kUnused},
      {"TrBox_ForceCPUSleep", &S::TrBox_ForceCPUSleep, 0, 60, kUnused},
      {"RadioGroup_CPUPower", &S::RadioGroup_CPUPower, 0, 2, kUnused},
      Box("CBox_Per_MMX", &S::CBox_Per_MMX, kUnused),
      Box("CBox_FullScreen", &S::CBox_FullScreen, kUsed),
      Box("CBox_SaveWinPos", &S::CBox_SaveWinPos, kUsed),
      Box("CBox_GSYS_Strecth", &S::CBox_GSYS_Strecth, kUsed),
      {"ComBox_MlDisplay", &S::ComBox_MlDisplay, 0, 2, kUnused},
      {"SEdit_HisBuf", &S::SEdit_HisBuf, 100, 65535, kUsed},
      Box("CBox_Per_HisVoice", &S::CBox_Per_HisVoice, kUsed),
      Box("CBox_SelfVoicing", &S::CBox_SelfVoicing, kUsed),
      Box("CBox_SpeakVoiced", &S::CBox_SpeakVoiced, kUsed),
      {"ComBox_SpeechVoice", &S::ComBox_SpeechVoice, -1, 255, kUsed},
      Box("CBox_NoClickMark", &S::CBox_NoClickMark, kUsed),
      {"ComBox_BtnU", &S::ComBox_BtnU, 0, 7, kUsed},
      {"ComBox_BtnD", &S::ComBox_BtnD, 0, 7, kUsed},
      {"ComBox_Right", &S::ComBox_Right, 0, 1, kUsed},
      {"ComBox_FSkipBtn", &S::ComBox_FSkipBtn, 0, 2, kUsed},
      Box("CBox_Per_MoveCur", &S::CBox_Per_MoveCur, kUnused),
      Box("CBox_Per_DelCur", &S::CBox_Per_DelCur, kUnused),
      Box("CBox_KyeBd", &S::CBox_KyeBd, kUsed),
      Box("CBox_JoyPad", &S::CBox_JoyPad, kUnused),
      Box("CBox_Mouse", &S::CBox_Mouse, kUnused),
      {"CoBox_JoyPad", &S::CoBox_JoyPad, -1, -1, kUnused},
      Box("CBox_NotFFX", &S::CBox_NotFFX, kUnused),
      {"TBar_JoyPadTime", &S::TBar_JoyPadTime, 0, 500, kUnused},
      {"ComBOx_ChrInfo", &S::ComBOx_ChrInfo, -1, -1, kUnused},
      Box("ChrChkBox", &S::ChrChkBox, kUnused),
  };
  return fields;
}

// The name must match exactly, case and odd spelling included.
const TSettingField* FindSettingField(std::string_view name) {
  for (const TSettingField& f : PlayerSettingFields())
    if (name == f.Name)
      return &f;
  return nullptr;
}

// Collects the channels as bits: "6-7" gives 0xC0 and "1,4-5" gives 0x32. One bad part refuses the
// whole list, and blanks around numbers, commas and dashes are ignored.
std::optional<uint32_t> ParseVoiceChannels(std::string_view text) {
  uint32_t bits = 0;
  for (size_t from = 0; from <= text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    const std::string_view part = Trimmed(text.substr(from, comma - from));
    // After the last part this is size + 1, which ends the loop. After a trailing comma it equals
    // size, so one more, empty part is read and refused; an empty text is refused the same way.
    from = comma + 1;
    const size_t dash = part.find('-');
    const auto first = Number(Trimmed(part.substr(0, dash)));
    const auto last =
        dash == std::string_view::npos ? first : Number(Trimmed(part.substr(dash + 1)));
    // Checked before the shifts below, so that c stays a valid channel number; a backward range
    // such as "5-4" is refused too.
    if (!first || !last || *first < 0 || *last >= TDDSD::ChannelCount || *first > *last)
      return std::nullopt;
    for (int c = *first; c <= *last; ++c)
      bits |= 1u << c;
  }
  return bits;
}

bool BacklogReplaysVoices(const TPlayerSettings& s) {
  return s.CBox_Voiceplay != 0 && s.CBox_Per_HisVoice == 0;
}

void ApplyPlayerSettings(TMainForm& form, const TPlayerSettings& s, uint32_t voiceChannels) {
  // A wait of 50 ms a glyph is the script's own rate (one tick of the default 50 ms).
  TTypingPace& typing = form.Scene.Pace;
  // The pace is the fraction Times/Per: a wait of 100 gives 50/100, a wait of 25 gives 50/25. A
  // wait of 0 sets AtOnce, and Per is then held at 1 so that it is never zero.
  typing.AtOnce = s.TrBar_WaitTime <= 0;
  typing.Times = 50;
  typing.Per = std::max(s.TrBar_WaitTime, 1);
  form.Scene.EffectPace.Off = s.CBox_NOEffect != 0;
  form.Scene.EffectPace.SpeedPercent = s.TrBar_EffectSpeed;

  form.Pace.ReadSkip = s.CBox_FastMove != 0;
  form.SystemRun.bKidokuFFW = form.Pace.ReadSkip;
  form.Pace.AutoAdvance = s.CBox_AutoPilot != 0;
  // Seconds to milliseconds, 5 becoming 5000. A negative number is raised to 0 before the cast,
  // which would otherwise turn it into a huge wait.
  form.Pace.AutoAdvanceMs = static_cast<uint32_t>(std::max(s.TrBar_AutoNext, 0)) * 1000u;
  form.Pace.WaitForVoice = s.CBox_VoiceEndKeyWait != 0;

  // A form without sound skips the volumes; the other settings are already in place by then.
  if (form.Sound) {
    TGroupVolumes v;
    v.Music = Volume(s.CBox_MusicPlay, s.TrBar_Music);
    v.Effect = Volume(s.CBox_SoundPlay, s.TrBar_Sound);
    v.Voice = Volume(s.CBox_Voiceplay, s.TrBar_Voice);
    v.VoiceChannels = voiceChannels;
    form.Sound->SetGroupVolumes(v);
  }
}
