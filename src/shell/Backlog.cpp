#include "shell/Backlog.h"

#include <algorithm>

#include "database/ScriptRow.h"
#include "interpreter/CommandCodes.h"

void TBacklog::SetMaxLines(size_t lines) {
  maxLines_ = std::max<size_t>(lines, 1);
  Trim();
}

void TBacklog::Row(const TScriptRow& r) {
  switch (r.command) {
  case Code::cmdShowText:
    // The empty row that ends a page only waits for the click.
    if (!r.text_file.empty()) {
      open_.lines.push_back({r.text_file, r.c4, r.c5, r.ID1, r.c1, false, false, 0});
      Trim();
    }
    return;
  case Code::cmdAddChoice:
    open_.lines.push_back({r.text_file, r.c4, r.c5, r.ID1, 1, true, false, r.c3});
    Trim();
    return;
  case Code::cmdClearTextWindow:
    ClosePage();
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
    if (offered(line) && line.go_Label == r.seq_no && !matched)
      line.taken = matched = true;
  if (matched)
    ClosePage();
}

void TBacklog::Clear() {
  pages_.clear();
  open_.lines.clear();
}

std::vector<const TBacklogPage*> TBacklog::Pages() const {
  std::vector<const TBacklogPage*> pages;
  for (const TBacklogPage& p : pages_)
    pages.push_back(&p);
  if (!open_.lines.empty())
    pages.push_back(&open_);
  return pages;
}

void TBacklog::ClosePage() {
  if (open_.lines.empty())
    return;
  pages_.push_back(std::move(open_));
  open_.lines.clear();
  Trim();
}

size_t TBacklog::Lines() const {
  size_t n = open_.lines.size();
  for (const TBacklogPage& p : pages_)
    n += p.lines.size();
  return n;
}

void TBacklog::Trim() {
  while (!pages_.empty() && Lines() > maxLines_)
    pages_.pop_front();
}
