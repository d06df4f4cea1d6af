#pragma once
// A position: what it takes to stand again on a page the player saw. It is the place a replay
// begins (a scene's label, or the first row of a run) with the run state there that a reset
// does not bring back — all the flags, the script clock, the sound, the player's paces — and the
// inputs given since, counted in due loop passes, up to the pass of the page.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/RunObserver.h"
#include "scene/Scene.h"
#include "shell/SoundState.h"

class TMainForm;

/// The player's text and effect speeds, as a replay must use them to count the same passes.
struct TPlayPace {
  TTypingPace Typing;
  TEffectPace Effects;
  static TPlayPace Of(const TScene& scene);
  void ApplyTo(TScene& scene) const;
  /// The pace in one number (a Pace input's value) and back; speeds beyond the settings' limits
  /// do not survive the packing.
  int32_t Packed() const;
  static TPlayPace Unpacked(int32_t packed);
  friend bool operator==(const TPlayPace& a, const TPlayPace& b) {
    return a.Packed() == b.Packed();
  }
};

struct TPositionStart {
  std::string Table;
  int64_t SeqNo = 0;
  std::array<int32_t, 101> Flags{};
  int32_t TotalTime = 0; // the script clock as the row came up
  TSoundState Sound;
  TPlayPace Pace;
  friend bool operator==(const TPositionStart&, const TPositionStart&) = default;
};

struct TPosition {
  TPositionStart Start;
  std::vector<TRunInput> Inputs;
  uint32_t Passes = 0; // the page: after this many due passes from the start
  // The rows the replay runs lie between these seq_no; their checksum shows they are unchanged.
  int64_t LowSeq = 0, HighSeq = 0;
  uint64_t RowsChecksum = 0;
  std::string PageText; // the page's last line of text, for the slot that holds it
  friend bool operator==(const TPosition&, const TPosition&) = default;
};

/// Positions keep at most this many inputs; a longer stretch without a label is not replayed.
inline constexpr size_t kMaxPositionInputs = 1u << 16;

/// The position as bytes for the save table, and back. Decoding refuses (std::runtime_error,
/// saying what is wrong) anything it did not write: a short or long blob, a count or a size out
/// of range, inputs out of order or past the page.
std::string EncodePosition(const TPosition& p);
TPosition DecodePosition(const std::string& bytes);
