#pragma once
// The 23 stored columns of a script table, in creation order, and which of them hold text.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 23> kScriptColumns = {
    "seq_no",    "ExecTime",  "TickCount", "label",  "Image_ID", "command", "command_mode", "ID1",
    "text_exec", "text_view", "c1",        "c2",     "c3",       "c4",      "c5",           "c6",
    "c7",        "Effect",    "e_time",    "e_mode", "e_start",  "e_end",   "e_FileID"};

/// label, text_exec and text_view; every other stored column is an integer.
bool IsTextColumn(std::string_view column);
