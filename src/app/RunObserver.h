#pragma once
// What the sequencer tells whoever keeps the player's history: the rows run, the inputs that
// moved the story on, and the starts, resets and stops of runs. Inputs are counted in due loop
// passes, which is all a replay needs: everything else the run does follows from the rows.

#include <cstdint>

struct TScriptRow;

enum class TRunInputKind : uint8_t {
  Release,      // a click wait ended (a click, a key, auto-advance, a skip)
  FinishTyping, // a click while text was typing finished it at once
  Choice,       // a choice was taken; value: the choice's number
  Skipping,     // the forced-skip key went down (1) or up (0)
  Pace,         // the player's text or effect speed changed; value: the packed pace
  Continue,     // the run was stopped and went on from its row without a reset
};

struct TRunInput {
  uint32_t pass = 0; // due passes since the position's first row ran; the input came after it
  TRunInputKind kind = TRunInputKind::Release;
  int32_t value = 0;
  friend bool operator==(const TRunInput&, const TRunInput&) = default;
};

class TRunObserver {
public:
  virtual ~TRunObserver() = default;
  /// A run starts after a reset; its first row is a place a replay can begin.
  virtual void RunStarted() = 0;
  /// The run state was reset (the waves stopped).
  virtual void RunReset() = 0;
  /// The run stopped (the CD and the waves stopped).
  virtual void RunStopped() = 0;
  /// A row is about to run.
  virtual void RowRun(const TScriptRow& row) = 0;
  /// An input changed what the run does; `due` is the count of due passes so far.
  virtual void Input(TRunInputKind kind, int32_t value, uint64_t due) = 0;
};
