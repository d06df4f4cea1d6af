#pragma once
// Calls from the program into the page's JavaScript (web/host/library.js).

#include <cstdint>
#include <string>

extern "C" {
/// Shows 640 × 480 BGRX pixels on the canvas.
void qw_present(const uint32_t* pixels, int width, int height);
/// Fills ints[0..3] and text (at most cap bytes, NUL-terminated) with the next queued event;
/// 0 when the queue is empty.
int qw_next_event(int32_t* ints, char* text, int cap);
/// Drops the presses and clicks still queued.
void qw_drop_clicks(void);
/// Opens the page's message box; qw_message_open tells whether it is still open.
void qw_message(const char* text);
int qw_message_open(void);
/// Hands the page what it asked for, as JSON: the slots, the backlog, the settings, a note.
void qw_deliver(const char* kind, const char* json);
/// Writes the game's storage folder to IndexedDB (again after the write under way, if any).
void qw_sync(void);
/// Full screen through the Fullscreen API, and the menu strip over it.
void qw_fullscreen(int on);
void qw_menu_strip(int shown);
/// What the game now waits for: 0 nothing, 1 a click on a typed page, 2 a choice.
void qw_waiting(int waiting);
}
