#pragma once
// TPlayHistory: the session's pages, kept by following the run, and the way back to any of them.
// A page ends where a click wait is released or a choice is taken; its position is the scene's
// start and the inputs before that moment. Going back or forward restores a position by replay
// (see HistoryRestore.cpp), which follows the run again and so rebuilds the pages up to it.
// What a page costs: 72 bytes, its line of text (at most 120 bytes) and the 12 bytes of each
// input that ended or came within it; the 1.3 KB of a scene's start (its flags, sound and pace)
// is shared by the scene's pages. The number of pages kept is the settings' history size.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RunObserver.h"
#include "shell/Position.h"

class TMainForm;

/// How a restore ended: the page shows; nothing changed (the game goes on as it was); or the
/// replay could not reach the page and the scene started again from its start.
enum class TRestoreResult { Restored, Refused, FellBack };

class TPlayHistory : public TRunObserver {
public:
  static constexpr size_t kDefaultPages = 100;

  /// Follows F's run from now on (as its observer) until destroyed.
  explicit TPlayHistory(TMainForm& F);
  ~TPlayHistory() override;
  TPlayHistory(const TPlayHistory&) = delete;
  TPlayHistory& operator=(const TPlayHistory&) = delete;

  /// Keeps at most this many pages behind the one shown (at least one).
  void SetMaxPages(size_t pages);

  void RunStarted() override;
  void RunReset() override;
  void RunStopped() override;
  void RowRun(const TScriptRow& row) override;
  void Input(TRunInputKind kind, int32_t value, uint64_t due) override;
  /// Records the player's text and effect speeds as an input when they changed.
  void NotePace();

  /// The position of what shows now; nothing while no replayable run is under way.
  std::optional<TPosition> Here() const;
  /// The sound the rows have asked for so far.
  const TSoundState& Sound() const { return sound_; }

  /// The number of the page showing now (pages are numbered from 0 in the session).
  uint64_t PageNow() const { return next_; }
  /// The number of the row running or run last (rows are numbered from 0 in the session, and
  /// a restore numbers the rows it runs again as they were first numbered).
  uint64_t RowNow() const { return rows_ == 0 ? 0 : rows_ - 1; }
  /// Whether GoTo can reach page `page`: one kept behind or ahead of the page showing.
  bool CanGoTo(uint64_t page) const;
  /// Whether there is a page before this one, or one after it (the player stepped back).
  bool CanStepBack() const;
  bool CanStepForward() const { return future_.size() > 1; }
  bool SteppedBack() const { return !future_.empty(); }
  /// One page back or forward, or to the page numbered `page`; messages go to the player.
  TRestoreResult StepBack();
  TRestoreResult StepForward();
  TRestoreResult GoTo(uint64_t page);
  /// Whether a position's table and first row are there to restore it; says why not.
  bool CanRestore(const TPosition& p);
  /// Restores a stored position as a fresh start of the history (a load).
  TRestoreResult Load(const TPosition& p);
  /// Forgets every page: a load or a restart begins the story anew.
  void Reset();
  /// Told the first row number that is forgotten: what came of rows from there on is gone (a
  /// restore then runs them again, numbered as before).
  std::function<void(uint64_t)> OnForget;

private:
  struct TSegment {
    TPositionStart Start;
    std::vector<TRunInput> Inputs;
    int64_t LowSeq = 0, HighSeq = 0;
    uint64_t FirstPage = 0, FirstRow = 0;
  };
  struct TPage {
    std::shared_ptr<const TSegment> segment;
    size_t inputs = 0;
    uint32_t passes = 0;
    std::string text;
    uint64_t number = 0;
  };
  class TReplayHost;

  void StartSegment(const TScriptRow& row);
  void Drop() { segment_.reset(); }
  void EndPage(uint32_t pass);
  void Trim();
  TPage PageHere() const;
  static TPosition PositionOf(const TPage& page);
  TRestoreResult Restore(const TPosition& p, uint64_t firstPage, uint64_t firstRow);
  bool Replay(const TPosition& p, bool sketch);
  void Finish(bool reached, const TPosition& p, TPlayPace ownPace);
  void Forget(uint64_t firstPage, uint64_t firstRow);

  TMainForm& F_;
  std::shared_ptr<TSegment> segment_; // the scene being played; null where it cannot be replayed
  uint64_t origin_ = 0;               // due passes before the segment's first pass
  bool pendingStart_ = false;         // a run started: its first row begins a segment
  bool restoring_ = false;
  std::string text_;
  TSoundState sound_;
  TPlayPace pace_;
  std::deque<TPage> pages_;  // ended pages before the one showing
  std::deque<TPage> future_; // after a step back: the page showing, those after it, and the
                             // page the player left
  uint64_t next_ = 0;        // the number of the page showing
  uint64_t floor_ = 0;       // the first page kept
  uint64_t rows_ = 0;        // rows run in the session
  size_t maxPages_ = kDefaultPages;
};
