/*
 * Plays one route per process and records it in seg_. Run hooks the host and the form, then Drive
 * keeps the game's timer and idle handlers going and clicks through the pages. The game calls back
 * into OnRow for each traced row and OnPump between steps, and these detect loops, merges, dead
 * ends and choice points. Finish may be called from deep inside such a callback: it writes the
 * segment, gives back the job slot and ends the process without unwinding. A job slot must be held
 * while playing, so Run and StartBranch each take one first.
 */
#include "authoring/ExploreWorker.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

#include "app/MainForm.h"
#include "app/Program.h"
#include "authoring/ExploreHost.h"
#include "authoring/ExploreSegment.h"
#include "authoring/ExploreShared.h"
#include "base/Encoding.h"
#include "base/LocaleText.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "graphics/Bmp.h"
#include "graphics/Scale.h"
#include "interpreter/CommandCodes.h"

#include <unistd.h>

namespace {
constexpr int kThumbWidth = 160, kThumbHeight = 120;

// One FNV-1a pass that carries on from `h`, so several fields can be chained into a single hash by
// feeding each result to the next call.
uint64_t Fnv(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i)
    h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "あa", four bytes long,
// counts as 2.
int64_t CodePoints(const std::string& utf8) {
  return std::count_if(utf8.begin(), utf8.end(),
                       [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; });
}

TPixels32 View(TWImage& image) {
  return {image.Bits(), image.Width(), image.Height(), image.Stride()};
}

// The frame as the window shows it: every pixel opaque.
TWImage Opaque(const TWImage& frame) {
  TWImage copy = frame;
  if (copy.PixelFormat() == TPixelFormat::pf32bit)
    for (int y = 0; y < copy.Height(); ++y)
      for (int x = 0; x < copy.Width(); ++x)
        copy.ScanLine(y)[x * 4 + 3] = 0xFF;
  return copy;
}

// Forking copies this object along with the game. A branch therefore starts with its parent's
// ownStates_ and depth_, while what goes through shared_ is seen by all workers.
class TWorker {
public:
  TWorker(const TExploreSetup& setup, TExploreShared& shared) : setup_(setup), shared_(shared) {}
  [[noreturn]] void Run();

private:
  const TExploreSetup& setup_;
  TExploreShared& shared_;
  TExploreHost host_;
  TMainForm* form_ = nullptr;
  TSegment seg_;
  TRowRef lastRow_;
  std::unordered_set<size_t> segRows_;
  std::unordered_map<uint64_t, size_t> ownStates_; // state -> the depth of the segment that saw it
  size_t depth_ = 0;
  uint32_t lastRowTick_ = 0, lastPageTick_ = 0;

  [[noreturn]] void Finish(TSegmentEnd end, const std::string& message);
  [[noreturn]] void Drive();
  void OnRow(const TScriptRow& row);
  void OnPump();
  void MarkRow(const TRowRef& row);
  void MarkJumpTarget(const TRowRef& next);
  int32_t lastCommand_ = -1;
  void TakePage();
  void AtChoicePoint();
  void StartBranch(size_t choice);
  uint64_t StateKey() const;
  size_t RowIndex(const TRowRef& row) const;
};

// Numbers a row across all tables: with first = 100 and seqs 10, 20, 30, row 20 gets 101. The
// binary search needs seqs in ascending order. An unknown row gives SIZE_MAX, which Cover ignores.
size_t TWorker::RowIndex(const TRowRef& row) const {
  for (const TTableRows& t : setup_.rows) {
    if (t.table != row.table)
      continue;
    const auto it = std::lower_bound(t.seqs.begin(), t.seqs.end(), row.seq_no);
    if (it != t.seqs.end() && *it == row.seq_no)
      return t.first + static_cast<size_t>(it - t.seqs.begin());
  }
  return SIZE_MAX;
}

// What decides where a route goes from a row: the row, the flags and the choices shown.
uint64_t TWorker::StateKey() const {
  uint64_t h = 0xcbf29ce484222325ull;
  h = Fnv(h, lastRow_.table.data(), lastRow_.table.size());
  h = Fnv(h, &lastRow_.seq_no, sizeof lastRow_.seq_no);
  h = Fnv(h, form_->Flag.data(), sizeof(int32_t) * form_->Flag.size());
  const size_t choices = form_->Scene.SelectIDList.size();
  return Fnv(h, &choices, sizeof choices);
}

// A jump goes on after the row it names: that row is reached, though it never runs.
void TWorker::MarkJumpTarget(const TRowRef& next) {
  for (const TTableRows& t : setup_.rows) {
    if (t.table != next.table)
      continue;
    const auto it = std::lower_bound(t.seqs.begin(), t.seqs.end(), next.seq_no);
    // With seqs 10, 20, 30 and a jump that goes on at row 30, row 20 is the one named and is
    // marked. If 20 was the last row run, it is the jump itself and is already marked.
    if (it != t.seqs.begin() && it != t.seqs.end() && *(it - 1) != lastRow_.seq_no)
      MarkRow({next.table, *(it - 1)});
  }
}

void TWorker::OnRow(const TScriptRow& row) {
  const TRowRef here{form_->table_name, row.seq_no};
  // Must come before lastCommand_ and lastRow_ are overwritten, since both still describe the jump
  // here.
  if (lastCommand_ == Code::cmdJump || lastCommand_ == Code::cmdJumpIfFlags)
    MarkJumpTarget(here);
  lastCommand_ = row.command;
  lastRow_ = here;
  lastRowTick_ = host_.clock;
  MarkRow(lastRow_);
  if (row.command == Code::cmdShowText)
    seg_.chars += CodePoints(row.text_file);
  const uint64_t key = StateKey();
  // The route's own states are looked up before the shared table, because Claim would refuse them
  // too and the end would look like a merge with another route. The same depth means no choice lay
  // between the two visits, hence a loop; a smaller depth means the state was passed before an
  // earlier choice.
  if (const auto seen = ownStates_.find(key); seen != ownStates_.end()) {
    seg_.state = key;
    if (seen->second == depth_)
      Finish(
          TSegmentEnd::Loop,
          Say("Quillet", "同じフラグのまま、選択肢を挟まずに %1 へ戻ります").arg(lastRow_.Text()));
    Finish(TSegmentEnd::Merged,
           Say("Quillet", "選択肢より前に通った %1 へ戻ります").arg(lastRow_.Text()));
  }
  ownStates_.emplace(key, depth_);
  if (!shared_.Claim(key)) {
    seg_.state = key;
    Finish(TSegmentEnd::Merged, Say("Quillet", "%1 で別のルートに合流します").arg(lastRow_.Text()));
  }
  // Listed so that a segment that ends as Merged can be matched, by its state, to the segment that
  // claimed it.
  seg_.claimed.push_back(key);
}

void TWorker::TakePage() {
  lastPageTick_ = host_.clock;
  char name[32];
  // Pages are numbered along the whole route, not the segment: with firstPage 4 and two pages
  // taken, path "2.1" gives r2-1_p007.bmp.
  std::snprintf(name, sizeof name, "_p%03d.bmp", seg_.firstPage + seg_.pages + 1);
  const std::string file = RouteName(seg_.path) + name;
  ++seg_.pages;
  seg_.frames.push_back(file);
  seg_.pageRows.push_back(lastRow_);
  // A picture that cannot be written is reported and the route plays on; its name is already in
  // the segment's list.
  try {
    if (!setup_.frameDir.empty())
      WriteBmpFile(Opaque(host_.lastFrame), setup_.frameDir + "/" + file);
    if (!setup_.thumbDir.empty()) {
      TWImage thumb(kThumbWidth, kThumbHeight);
      TWImage frame = Opaque(host_.lastFrame);
      ScalePixels(View(frame), View(thumb), {0, 0, kThumbWidth, kThumbHeight}, true);
      WriteBmpFile(thumb, setup_.thumbDir + "/" + file);
    }
  } catch (const std::exception& e) {
    std::cerr << "quillet-explore: " << InLocale(e.what()) << "\n";
  }
}

void TWorker::MarkRow(const TRowRef& row) {
  // segRows_ keeps a row that runs again in this segment from being listed twice.
  if (const size_t index = RowIndex(row); segRows_.insert(index).second) {
    seg_.rows.push_back(row);
    shared_.Cover(index);
  }
}

void TWorker::OnPump() {
  // A row that holds the story until its time comes is reached, though it never runs.
  if (TQuery& q = form_->DataModule1->adoMAIN; !q.Eof())
    MarkRow({form_->table_name, static_cast<int32_t>(q.AsInteger("seq_no"))});
  if (form_->key_wait)
    return; // the drive loop clicks
  // Both limits are in the host's virtual time, not real time. A new row restarts the dead-end
  // limit but not the page limit, so a script that keeps running rows without a page is still
  // stopped.
  const uint32_t now = host_.clock;
  if (!form_->Scene.SelectIDList.empty()) {
    // The choices are taken once the host counts three quiet passes, or after kDeadEndMs without a
    // row if it never becomes quiet.
    if (host_.quietPasses >= 3 || now - lastRowTick_ > kDeadEndMs)
      AtChoicePoint();
    return;
  }
  if (now - lastRowTick_ > kDeadEndMs)
    Finish(TSegmentEnd::DeadEnd,
           Say("Quillet", "%1 で来ることのないものを待っています").arg(lastRow_.Text()));
  if (now - lastPageTick_ > kNoPageMs)
    Finish(TSegmentEnd::Loop, Say("Quillet", "%1 を過ぎ、プレイ時間で十分のあいだクリック待ちなしに"
                                             "進み続けます")
                                  .arg(lastRow_.Text()));
}

void TWorker::AtChoicePoint() {
  TakePage();
  const auto& list = form_->Scene.SelectIDList;
  for (const auto& c : list)
    seg_.choices.push_back({Utf16ToUtf8(c->text_buffer), c->go_Label, false});
  const int n = static_cast<int>(list.size());
  // The first choice carries on the route already counted, so only the others need a reservation.
  // With three choices and one route left, 1 + 1 = 2 branches start and the third stays
  // unexplored.
  const int granted = 1 + shared_.ReserveRoutes(n - 1, setup_.maxRoutes);
  seg_.end = TSegmentEnd::Choice;
  seg_.at = lastRow_;
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::cout.flush();
  std::cerr.flush();
  for (int i = 0; i < granted; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      StartBranch(static_cast<size_t>(i));
      // Returning goes back through OnPump into the running game, which continues with the choice
      // taken. Looping on here would make the child fork its siblings again.
      return; // this process plays on in the branch
    }
    seg_.choices[size_t(i)].explored = pid > 0;
  }
  // The parent plays no further. Finish releases its job slot, which the branches may be waiting
  // for, so even a single slot lets them go on.
  Finish(TSegmentEnd::Choice, {});
}

void TWorker::StartBranch(size_t choice) {
  shared_.TakeJobSlot();
  TSelectID& taken = *form_->Scene.SelectIDList[choice];
  TSegment next;
  // Choices are 1-based in the path: the first choice after "2" gives "2.1". The new segment is
  // built in full before it replaces seg_, whose path and page count it needs.
  next.path = seg_.path + (seg_.path.empty() ? "" : ".") + std::to_string(choice + 1);
  next.firstPage = seg_.firstPage + seg_.pages;
  seg_ = std::move(next);
  segRows_.clear();
  // ownStates_ is kept, unlike segRows_, so that a return to a state from before the choice is
  // still noticed; the greater depth tells it from a loop.
  ++depth_;
  // Time spent before the choice must not count towards the new segment's limits.
  lastRowTick_ = lastPageTick_ = host_.clock;
  form_->SelectLabel(taken);
}

void TWorker::Finish(TSegmentEnd end, const std::string& message) {
  seg_.end = end;
  seg_.message = message;
  if (end != TSegmentEnd::Choice)
    seg_.at = lastRow_;
  const std::string file = setup_.segmentDir + "/" + RouteName(seg_.path) + ".seg";
  if (!WriteSegment(seg_, file))
    std::cerr << "quillet-explore: " << InLocale(Say("Quillet", "%1 を書けません").arg(file))
              << "\n";
  // A choice does not complete a route, because its branches go on; they report their own ends.
  if (end != TSegmentEnd::Choice)
    shared_.RouteDone();
  shared_.ReleaseJobSlot();
  // _exit runs no destructors and flushes no streams, so the output has to be flushed by hand.
  std::cout.flush();
  std::cerr.flush();
  _exit(0); // the game's copy lives in memory: nothing is left to close
}

void TWorker::Drive() {
  // Runs whichever handler the host has active, the timer before the idle hook. When neither can
  // run, nothing would move the story on, so the loop ends and bRunEnded tells a finished script
  // from a stopped one.
  for (;;) {
    if (host_.timerEnabled && !form_->SystemRun.bRunning)
      form_->Timer1Timer();
    else if (host_.idleHook && !form_->SystemRun.bRunning)
      form_->FormIdle();
    else
      break;
    const bool waiting = form_->key_wait && form_->Scene.SelectIDList.empty() &&
                         (host_.timerEnabled || host_.idleHook);
    // While FinishTyping returns true the loop goes round again, so the page is taken after the
    // text is done.
    if (!waiting || form_->FinishTyping())
      continue;
    // The page is recorded before the click, which moves the story on from it.
    TakePage();
    lastRowTick_ = host_.clock;
    form_->FormMouseDown(form_->Window_Left, form_->Window_Top);
    form_->FormClick();
  }
  Finish(form_->bRunEnded ? TSegmentEnd::Ended : TSegmentEnd::Stopped,
         form_->bRunEnded ? std::string()
                          : Say("Quillet", "実行が %1 で止まりました").arg(lastRow_.Text()).str());
}

void TWorker::Run() {
  shared_.TakeJobSlot();
  // Set before the program is built, so a message shown while it starts also ends the route as an
  // error.
  host_.onMessage = [this](const std::string& text) { Finish(TSegmentEnd::Error, text); };
  host_.onPump = [this] { OnPump(); };
  try {
    TProgramOptions options;
    options.root = setup_.root;
    options.bCorvina = setup_.bCorvina;
    options.silent = true;
    options.trial = true;
    TProgram program(host_, options);
    form_ = &program.MainForm();
    form_->TraceRow = [this](const TScriptRow& row) { OnRow(row); };
    if (!form_->FormShow())
      Finish(TSegmentEnd::Error, Say("Quillet", "ゲームが始まりません"));
    if (!setup_.table.empty())
      form_->SwitchScript(setup_.table, 0);
    else if (setup_.bCorvina)
      form_->btnExecClick();
    Drive();
  } catch (const std::exception& e) {
    Finish(TSegmentEnd::Error, e.what());
  }
}
} // namespace

void RunExploreWorker(const TExploreSetup& setup, TExploreShared& shared) {
  TWorker(setup, shared).Run();
}
