// Following the run: where segments begin, the inputs and the pages they end, and stepping
// through the pages kept.

#include "shell/PlayHistory.h"

#include <algorithm>
#include <limits>

#include "app/MainForm.h"
#include "database/ScriptRow.h"
#include "interpreter/CommandCodes.h"

namespace {
constexpr size_t kPageTextBytes = 120;

// The first line of a text row, cut at a character boundary: what a slot shows of its page.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find_first_of("\r\n"));
  if (line.size() > kPageTextBytes) {
    size_t cut = kPageTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
      --cut;
    line.resize(cut);
  }
  return line;
}
} // namespace

TPlayHistory::TPlayHistory(TMainForm& F) : F_(F) {
  F_.Observer = this;
  pace_ = TPlayPace::Of(F_.Scene);
  pendingStart_ = F_.DuePasses() == 0; // attached at start-up: the first row is a start
}

TPlayHistory::~TPlayHistory() {
  if (F_.Observer == this)
    F_.Observer = nullptr;
}

void TPlayHistory::SetMaxPages(size_t pages) {
  maxPages_ = std::max<size_t>(pages, 1);
  Trim();
}

// Pages dropped for the size stay dropped when a restore goes through their scene again.
void TPlayHistory::Trim() {
  while (pages_.size() > maxPages_) {
    pages_.pop_front();
    floor_ = pages_.front().number;
  }
  while (!pages_.empty() && pages_.front().number < floor_)
    pages_.pop_front();
}

void TPlayHistory::RunStarted() { pendingStart_ = true; }

void TPlayHistory::RunReset() { sound_.StopWaves(); }

void TPlayHistory::RunStopped() { sound_.StopAll(); }

void TPlayHistory::RowRun(const TScriptRow& row) {
  ++rows_;
  sound_.Row(row, F_.bCorvina);
  if (row.command == Code::cmdShowText && !row.text_file.empty())
    text_ = FirstLine(row.text_file);
  if (pendingStart_ || row.command == Code::cmdLabel) {
    StartSegment(row);
  } else if (segment_) {
    segment_->LowSeq = std::min<int64_t>(segment_->LowSeq, row.seq_no);
    segment_->HighSeq = std::max<int64_t>(segment_->HighSeq, row.seq_no);
  }
}

// A replay starts its run in the timer's mode, one row after another; a run in another mode
// (the writer's loop modes) is not one it can repeat.
void TPlayHistory::StartSegment(const TScriptRow& row) {
  pendingStart_ = false;
  if (F_.SystemRun.iLoopMode != 0 || F_.DuePasses() == 0) {
    Drop();
    return;
  }
  segment_ = std::make_shared<TSegment>();
  segment_->Start = {F_.table_name, row.seq_no, F_.Flag,
                     F_.Total_Time, sound_,     TPlayPace::Of(F_.Scene)};
  segment_->LowSeq = segment_->HighSeq = row.seq_no;
  segment_->FirstPage = next_;
  segment_->FirstRow = rows_ - 1;
  origin_ = F_.DuePasses() - 1; // the row runs in the segment's first pass
  pace_ = segment_->Start.Pace;
}

void TPlayHistory::Input(TRunInputKind kind, int32_t value, uint64_t due) {
  if (kind == TRunInputKind::Pace)
    pace_ = TPlayPace::Unpacked(value);
  if (!segment_)
    return;
  // Anything new the player does on a page stepped back to goes on from there: the pages
  // after it are gone.
  if (!restoring_ && !F_.Replaying())
    future_.clear();
  std::vector<TRunInput>& inputs = segment_->Inputs;
  const uint64_t pass = due - origin_;
  if (pass > std::numeric_limits<uint32_t>::max() || inputs.size() >= kMaxPositionInputs ||
      (!inputs.empty() && pass < inputs.back().pass)) {
    Drop();
    return;
  }
  inputs.push_back({static_cast<uint32_t>(pass), kind, value});
  if (kind == TRunInputKind::Release || kind == TRunInputKind::Choice)
    EndPage(static_cast<uint32_t>(pass));
}

void TPlayHistory::NotePace() {
  const TPlayPace now = TPlayPace::Of(F_.Scene);
  if (!(now == pace_))
    Input(TRunInputKind::Pace, now.Packed(), F_.DuePasses());
}

void TPlayHistory::EndPage(uint32_t pass) {
  pages_.push_back({segment_, segment_->Inputs.size() - 1, pass, text_, next_++});
  Trim();
}

TPlayHistory::TPage TPlayHistory::PageHere() const {
  return {segment_, segment_->Inputs.size(),
          static_cast<uint32_t>(
              std::min<uint64_t>(F_.DuePasses() - origin_, std::numeric_limits<uint32_t>::max())),
          text_, next_};
}

std::optional<TPosition> TPlayHistory::Here() const {
  if (!segment_ || pendingStart_)
    return std::nullopt;
  return PositionOf(PageHere());
}

TPosition TPlayHistory::PositionOf(const TPage& page) {
  const TSegment& s = *page.segment;
  TPosition p;
  p.Start = s.Start;
  p.Inputs.assign(s.Inputs.begin(), s.Inputs.begin() + static_cast<ptrdiff_t>(page.inputs));
  p.Passes = page.passes;
  p.LowSeq = s.LowSeq;
  p.HighSeq = s.HighSeq;
  p.PageText = page.text;
  return p;
}

bool TPlayHistory::CanStepBack() const {
  return !pages_.empty() && (SteppedBack() || (segment_ && !pendingStart_));
}

TRestoreResult TPlayHistory::StepBack() {
  if (!CanStepBack())
    return TRestoreResult::Refused;
  return GoTo(pages_.back().number);
}

TRestoreResult TPlayHistory::StepForward() {
  if (!CanStepForward())
    return TRestoreResult::Refused;
  return GoTo(future_[1].number);
}

TRestoreResult TPlayHistory::GoTo(uint64_t page) {
  if (page == next_)
    return TRestoreResult::Restored;
  if (page < next_) {
    const auto at = std::find_if(pages_.begin(), pages_.end(),
                                 [page](const TPage& p) { return p.number == page; });
    if (at == pages_.end() || (!SteppedBack() && !(segment_ && !pendingStart_)))
      return TRestoreResult::Refused;
    if (!SteppedBack())
      future_.push_back(PageHere()); // the page the player left, to come back to
    future_.insert(future_.begin(), at, pages_.end());
  } else {
    while (!future_.empty() && future_.front().number < page)
      future_.pop_front();
    if (future_.empty() || future_.front().number != page)
      return TRestoreResult::Refused;
  }
  const TPage target = future_.front();
  const TRestoreResult result =
      Restore(PositionOf(target), target.segment->FirstPage, target.segment->FirstRow);
  if (result != TRestoreResult::Restored || future_.size() == 1)
    future_.clear(); // back at the page the player left, or the way forward is lost
  return result;
}

TRestoreResult TPlayHistory::Load(const TPosition& p) {
  if (!CanRestore(p) || !F_.AtSafePoint())
    return TRestoreResult::Refused;
  Reset();
  return Restore(p, 0, 0);
}

void TPlayHistory::Reset() {
  pages_.clear();
  future_.clear();
  if (segment_)
    segment_->FirstPage = segment_->FirstRow = 0; // no page refers to it any more
  floor_ = 0;
  Forget(0, 0);
}

void TPlayHistory::Forget(uint64_t firstPage, uint64_t firstRow) {
  while (!pages_.empty() && pages_.back().number >= firstPage)
    pages_.pop_back();
  next_ = firstPage;
  rows_ = firstRow;
  if (OnForget)
    OnForget(firstRow);
}

bool TPlayHistory::CanGoTo(uint64_t page) const {
  if (page < next_)
    return (SteppedBack() || (segment_ && !pendingStart_)) &&
           std::any_of(pages_.begin(), pages_.end(),
                       [page](const TPage& p) { return p.number == page; });
  return std::any_of(future_.begin(), future_.end(),
                     [page](const TPage& p) { return p.number == page; });
}
