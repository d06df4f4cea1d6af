#pragma once
// The script's text-window and choice commands (21 open, 22 text, 23 choice, 24 position,
// 29 clear) and the readiness tests the interpreter asks before running them.

#include <cstdint>
#include <functional>
#include <string>

class TScene;
struct TScriptRow;

/// Shows a script error; the caller puts "Script Error: seq" + seq_no in front of the reason.
using TReport = std::function<void(const std::string& reason)>;

/// Readiness of commands 22, 23 and 24: ready, not yet (ask again next pass), or the window or
/// its layer is missing (the interpreter stops the run with its message).
enum class TTextReadiness { Ready, NotReady, WindowMissing, LayerMissing };

/// 21: creates or reuses window ID1 on layer w_id with a blank picture c7 (c3 high, c4 wide).
/// False, with nothing changed, when the picture would pass the game's picture memory.
bool cmdCreateTextWindow(TScene& scene, const TScriptRow& row, const TReport& report);
/// 22: queues text_file and c1 line breaks into window ID1. True when the script must wait for a
/// click (c2 = 0) after the row.
bool cmdShowText(TScene& scene, const TScriptRow& row, const TReport& report);
/// 23: queues text_file as a choice line into window ID1 and makes the choice.
void cmdAddChoice(TScene& scene, const TScriptRow& row, const TReport& report);
/// 24: moves the writing position of window ID1 (mode 0 cells, 1 relative, 2 absolute pixels).
void cmdSetTextPos(TScene& scene, const TScriptRow& row, const TReport& report);
/// 29: empties window ID1, drops its choices and hides it. Throws std::runtime_error when the
/// window's layer or picture no longer exists.
void cmdClearTextWindow(TScene& scene, const TScriptRow& row);

/// 21: ready when window ID1 does not exist or is not typing.
bool TextWindowOpenReady(TScene& scene, int32_t ID1);
/// 22, 23: makes the window's layer visible; ready when the window is not typing and its layer
/// was already visible.
TTextReadiness TextShowReady(TScene& scene, int32_t ID1);
/// 24: ready when the window is not typing.
TTextReadiness TextPosReady(TScene& scene, int32_t ID1);
