// The commands that steer the script: jumps, flags, save-slot writes and the script switch.

#include <optional>
#include <stdexcept>

#include "base/Saying.h"
#include "database/DataModule.h"
#include "graphics/Bmp.h"
#include "interpreter/PictureLoader.h"
#include "interpreter/RunContext.h"
#include "interpreter/Script.h"
#include "interpreter/TableSwitchFault.h"

namespace {
// Both ends count, so 0 and 100 are valid flag numbers.
bool FlagInRange(int32_t n) { return n >= 0 && n <= 100; }

// Flag numbers outside the table touch nothing; the row is reported and the run goes on.
bool CheckFlag(TRunContext& F, const TScriptRow& r, int32_t n) {
  if (FlagInRange(n))
    return true;
  TScript::Report(F, r.seq_no, Say("Quillet", "フラグ番号%1は無効です (0～100)").arg(n));
  return false;
}

std::string BmpBytes(const TWImage& image) {
  const std::vector<uint8_t> bytes = WriteBmp(image);
  return std::string(bytes.begin(), bytes.end());
}
} // namespace

void TScript::cmdJump(TRunContext& F, int32_t target) {
  F.DataModule1->adoMAIN.Locate("seq_no", target);
}

void TScript::cmdJumpIfFlags(TRunContext& F, const TScriptRow& r) {
  const std::pair<int32_t, int32_t> conditions[3] = {{r.c1, r.c2}, {r.c3, r.c4}, {r.c5, r.c6}};
  // All numbers are checked before any flag is read, so one bad number cancels the whole jump. A
  // number of 0 or less marks an unused condition and is not reported.
  for (const auto& [n, v] : conditions)
    if (n > 0 && !CheckFlag(F, r, n))
      return;
  auto present = [](const std::pair<int32_t, int32_t>& c) { return c.first > 0; };
  auto holds = [&F](const std::pair<int32_t, int32_t>& c) { return F.Flag[c.first] == c.second; };
  bool pass = false;
  // Mode 0 needs the first condition present and every present one true; mode 1 needs just one.
  // With conditions (5, 1) and (7, 2), flag 5 at 1 and flag 7 at 3, mode 0 stays and mode 1 jumps
  // to c7. Other modes do not jump.
  if (r.Com_mode == 0) {
    pass = present(conditions[0]) && holds(conditions[0]);
    for (int i = 1; i < 3; ++i)
      if (present(conditions[i]) && !holds(conditions[i]))
        pass = false;
  } else if (r.Com_mode == 1) {
    for (const auto& c : conditions)
      if (present(c) && holds(c))
        pass = true;
  }
  if (pass)
    cmdJump(F, r.c7);
}

void TScript::cmdSetFlag(TRunContext& F, const TScriptRow& r) {
  if (r.Com_mode != 0 && r.Com_mode != 1)
    return;
  if (!CheckFlag(F, r, r.c1))
    return;
  // Flags are 32-bit and wrap as the old arithmetic did.
  const uint32_t base = r.Com_mode == 1 ? static_cast<uint32_t>(F.Flag[r.c1]) : 0u;
  // Mode 0 stores c2, mode 1 adds it. The sum is unsigned because signed overflow is undefined:
  // 2147483647 plus 1 gives −2147483648.
  F.Flag[r.c1] = static_cast<int32_t>(base + static_cast<uint32_t>(r.c2));
}

void TScript::cmdWriteSaveSlot(TRunContext& F, const TScriptRow& r, bool bCorvina) {
  if (F.bReplaying)
    return; // the slot was written when the row first ran
  TQuery& slots = F.DataModule1->adoSaveLoad;
  if (!slots.Locate("SaveNo", r.ID1)) {
    Report(F, r.seq_no, Say("Quillet", "セーブ番号%1の行が存在しません").arg(r.ID1));
    return;
  }
  slots.Edit();
  slots.SetField("seq_no", std::to_string(r.seq_no));
  slots.SetField("ScriptName", F.table_name);
  slots.SetField("memo", r.LabelName);
  slots.Post();

  std::optional<std::string> picture;
  TWImage* image = nullptr;
  switch (r.Com_mode) {
  case 0:
    picture = F.Scene.GetWImage(r.w_id, image) ? BmpBytes(*image) : std::string();
    break;
  case 1: {
    TWImage loaded = LoadPicture(F.strExecPath, r.text_file, r.LabelName, bCorvina);
    loaded.SetPixelFormat(TPixelFormat::pf32bit);
    picture = BmpBytes(loaded);
    break;
  }
  case 2:
    picture = BmpBytes(*F.Scene.FinalEfxID->SrcImage);
    break;
  default:
    return;
  }
  slots.Edit();
  slots.SetField("ScreanShot", std::monostate{});
  if (!picture->empty())
    slots.SetField("ScreanShot", TBlob{*picture});
  slots.Post();
}

void TScript::cmdSwitchScript(TRunContext& F, const TScriptRow& r) {
  // A table the game cannot switch to is the row's error, its cause worded as the check says it.
  if (!IsPlainIdentifier(r.text_file))
    throw std::runtime_error(TableSwitchNotPlain(r.text_file));
  try {
    F.SwitchScript(r.text_file, r.ID1);
  } catch (const EDatabaseError& e) {
    if (e.Fault().kind == TDatabaseFault::TKind::NoTable)
      throw std::runtime_error(TableSwitchMissing(r.text_file));
    throw;
  }
}
