#include "shell/Backlog.h"

#include <algorithm>
#include <utility>

#include "database/ScriptRow.h"
#include "interpreter/CommandCodes.h"
#include "interpreter/SoundCommands.h"

void TBacklog::SetMaxLines(size_t lines) {
  maxLines_ = std::max<size_t>(lines, 1);
  Trim();
}

void TBacklog::SetVoiceChannels(uint32_t channels, bool looseWaves) {
  voiceChannels_ = channels;
  looseWaves_ = looseWaves;
}

void TBacklog::Row(const TScriptRow& r, TBacklogMark mark) {
  WaveRow(r);
  switch (r.command) {
  case Code::cmdShowText:
    // The empty row that ends a page only waits for the click.
    if (!r.text_file.empty()) {
      open_.lines.push_back({r.text_file, r.c4, r.c5, r.ID1, r.c1, false, false, 0,
                             std::exchange(pendingVoice_, std::nullopt), mark.row, mark.page});
      Trim();
    }
    return;
  case Code::cmdAddChoice:
    open_.lines.push_back(
        {r.text_file, r.c4, r.c5, r.ID1, 1, true, false, r.c3, std::nullopt, mark.row, mark.page});
    Trim();
    return;
  case Code::cmdClearTextWindow:
    pendingVoice_.reset(); // a voice never reaches across pages
    ClosePage(mark.row);
    return;
  default:
    break;
  }
  // A choice continues at its row: the first row run after the choices tells which was taken.
  auto offered = [](const TBacklogLine& l) { return l.choice && !l.taken; };
  if (std::none_of(open_.lines.begin(), open_.lines.end(), offered))
    return;
  bool matched = false;
  for (TBacklogLine& line : open_.lines)
    if (offered(line) && line.go_Label == r.seq_no && !matched) {
      line.taken = matched = true;
      line.takenRow = mark.row;
    }
  if (matched)
    ClosePage(mark.row);
}

// Voices are played from a channel either at once (73) or after loading (75, then 77).
void TBacklog::WaveRow(const TScriptRow& r) {
  // The range test comes before the shift, which needs a valid bit number. With channels 6 and 7
  // declared the mask is 192, so ID1 6 passes and ID1 5 is ignored.
  if (r.ID1 < 0 || r.ID1 >= TDDSD::ChannelCount || (voiceChannels_ >> r.ID1 & 1u) == 0)
    return;
  std::optional<TWaveSource>& loaded = loaded_[size_t(r.ID1)];
  switch (r.command) {
  case Code::cmdPlayWave:
    loaded = WaveSourceOf(r, looseWaves_);
    pendingVoice_ = loaded;
    break;
  case Code::cmdLoadWave:
    loaded = WaveSourceOf(r, looseWaves_);
    break;
  case Code::cmdReplayWave:
    if (loaded)
      pendingVoice_ = loaded;
    break;
  case Code::cmdStopFreeWave:
  case Code::cmdFreeIdleWave:
    // A voice already waiting in pendingVoice_ stays, as it is a copy.
    loaded.reset();
    break;
  default:
    break;
  }
}

void TBacklog::Clear() {
  pages_.clear();
  open_.lines.clear();
  pendingVoice_.reset();
  loaded_.fill(std::nullopt);
}

// The pointers lead into pages_ and open_, so use them before the next Row, SetMaxLines or Clear.
std::vector<const TBacklogPage*> TBacklog::Pages() const {
  std::vector<const TBacklogPage*> pages;
  for (const TBacklogPage& p : pages_)
    pages.push_back(&p);
  if (!open_.lines.empty())
    pages.push_back(&open_);
  return pages;
}

void TBacklog::ClosePage(uint64_t row) {
  if (open_.lines.empty())
    return;
  open_.closedRow = row;
  pages_.push_back(std::move(open_));
  open_.lines.clear();
  Trim();
}

void TBacklog::TruncateFrom(uint64_t row) {
  // Pages close in row order, so those closed from `row` on are the last ones; the lines of
  // the page open after them all came later.
  while (!pages_.empty() && pages_.back().closedRow >= row) {
    open_ = std::move(pages_.back());
    pages_.pop_back();
    std::erase_if(open_.lines, [row](const TBacklogLine& l) { return l.row >= row; });
  }
  std::erase_if(open_.lines, [row](const TBacklogLine& l) { return l.row >= row; });
  for (TBacklogLine& line : open_.lines)
    if (line.taken && line.takenRow >= row)
      line.taken = false;
  pendingVoice_.reset();
}

size_t TBacklog::Lines() const {
  size_t n = open_.lines.size();
  for (const TBacklogPage& p : pages_)
    n += p.lines.size();
  return n;
}

void TBacklog::Trim() {
  // With a limit of 100, closed pages of 40 and 50 lines and 20 open lines make 110; dropping the
  // first leaves 70.
  while (!pages_.empty() && Lines() > maxLines_)
    pages_.pop_front();
}
