#pragma once
// The values of one script row, read by column name at the start of ReadScript, under the names
// the commands use for them.

#include <cstdint>
#include <string>

struct TScriptRow {
  int32_t seq_no = 0;
  int32_t ExecTime = 0;
  int32_t w_id = 0; // Image_ID: layer number
  int32_t command = 0;
  int32_t Com_mode = 0; // command_mode
  int32_t ID1 = 0;
  std::string text_file{}; // text_exec, UTF-8
  std::string LabelName{}; // label
  int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0;
  int32_t Effect = 0;
  int32_t E_Time = 0;                     // e_time
  int32_t e0 = 0, e1 = 0, e2 = 0, e3 = 0; // e_mode, e_start, e_end, e_FileID
};
