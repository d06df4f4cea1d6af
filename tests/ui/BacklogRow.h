#pragma once
// A text row as the backlog takes it: window 1, 16-point text in a colour, a label in c3.

#include <string>

#include "database/ScriptRow.h"

inline TScriptRow BacklogRow(int seq, int command, const std::string& text = {}, int colour = 0,
                             int c3 = 0) {
  TScriptRow r;
  r.seq_no = seq;
  r.command = command;
  r.ID1 = 1;
  r.text_file = text;
  r.c4 = colour;
  r.c5 = 16;
  r.c3 = c3;
  return r;
}
