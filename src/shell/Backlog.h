#pragma once
// TBacklog: the pages of text the player has been shown, for reading back. It follows the rows
// the interpreter executes: text rows add lines to the open page in their window's colour and
// size, choice rows add the choices offered, clearing a window closes the page, and the row a
// choice continues at marks that choice as taken. Only the newest lines are kept.
// A wave played on one of the game's voice channels is the voice of the next text line.
// Each change carries the number of the row that made it, so that what rows from some number on
// did can be taken back (when the player returns to an earlier page), and each line the number
// of the page of the player's history it appeared on.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "sound/DDSD.h"
#include "sound/WaveSource.h"

struct TScriptRow;

struct TBacklogLine {
  std::string text;      // UTF-8
  int32_t FontColor = 0; // colour code 0–6 or a literal colour, as the row gave it
  int32_t FontSize = 0;
  int32_t window = 0; // the text window (ID1)
  int32_t lineBreaks = 0;
  bool choice = false;              // a choice offered
  bool taken = false;               // the choice the player took
  int32_t go_Label = 0;             // the row a choice continues at
  std::optional<TWaveSource> voice; // the voice that went with a text line
  uint64_t row = 0;                 // the row that added it
  uint64_t page = 0;                // the page of the history it appeared on
  uint64_t takenRow = 0;            // the row that marked the choice taken
};

struct TBacklogPage {
  std::vector<TBacklogLine> lines;
  uint64_t closedRow = 0; // the row that closed it
};

/// The row a change comes from, and the history's page showing then.
struct TBacklogMark {
  uint64_t row = 0, page = 0;
};

class TBacklog {
public:
  static constexpr size_t kDefaultLines = 100;

  explicit TBacklog(size_t maxLines = kDefaultLines) : maxLines_(maxLines) {}

  /// Keeps at most `lines` lines (whole pages are dropped, oldest first; the open page stays).
  void SetMaxLines(size_t lines);
  /// The wave channels that carry voices (bit n for channel n) and whether wave rows name
  /// loose files (development mode) rather than archive entries.
  void SetVoiceChannels(uint32_t channels, bool looseWaves);
  /// One executed row.
  void Row(const TScriptRow& r, TBacklogMark mark = {});
  /// Forgets everything (a load or a restart).
  void Clear();
  /// Takes back what rows numbered `row` and later did: their lines go, pages they closed open
  /// again, choices they marked are untaken.
  void TruncateFrom(uint64_t row);

  /// The closed pages, oldest first, then the open page when it has lines.
  std::vector<const TBacklogPage*> Pages() const;
  bool Empty() const { return pages_.empty() && open_.lines.empty(); }
  /// The page being shown: the lines since a window was last cleared.
  const TBacklogPage& OpenPage() const { return open_; }

private:
  void ClosePage(uint64_t row);
  void Trim();
  size_t Lines() const;
  void WaveRow(const TScriptRow& r);

  size_t maxLines_;
  std::deque<TBacklogPage> pages_;
  TBacklogPage open_;
  uint32_t voiceChannels_ = 0;
  bool looseWaves_ = false;
  // The wave each voice channel was last given (a load row plays it later), and the voice
  // waiting for the text it goes with.
  std::array<std::optional<TWaveSource>, TDDSD::ChannelCount> loaded_;
  std::optional<TWaveSource> pendingVoice_;
};
