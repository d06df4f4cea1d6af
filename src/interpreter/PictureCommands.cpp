// Picture and layer commands: loading, assigning, placing, moving, fitting and showing layers.

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/Excerpt.h"
#include "base/Saying.h"
#include "base/WrapInt.h"
#include "interpreter/EfxSetup.h"
#include "interpreter/PictureLoader.h"
#include "interpreter/RunContext.h"
#include "interpreter/Script.h"
#include "scene/PictureBudget.h"

namespace {
void Efx(TRunContext& F, const TScriptRow& r, TImageID& layer) {
  EFX_Setup(F.Scene, r.Effect, r.E_Time, r.e0, r.e1, r.e2, r.e3, layer);
}

// The image a placing command shows: ID1 for a new layer, else the layer's own File_id. A
// missing image is an error that ends in the row error.
TWImage& RequireImage(TRunContext& F, int32_t id) {
  TWImage* image = nullptr;
  if (!F.Scene.GetWImage(id, image))
    throw std::runtime_error("image " + std::to_string(id) + " is not loaded");
  return *image;
}

// Step 1 of the place and fit commands.
TImageID& BindLayer(TRunContext& F, const TScriptRow& r) {
  TImageID* layer = nullptr;
  if (F.Scene.CreateImageID(r.w_id, layer)) {
    layer->win_mode = r.Com_mode;
    layer->Bind(r.ID1, layer->SrcImage);
    TWImage& image = RequireImage(F, r.ID1);
    layer->Settext(image.FileName());
    layer->Bind(r.ID1, &image);
  } else {
    if (r.Com_mode == 8) {
      layer->win_mode = 8;
      layer->Bind(r.ID1, nullptr);
    }
    layer->Settext(RequireImage(F, layer->File_id).FileName());
  }
  return *layer;
}

// Step 4 of the place command: c7 names the layer drawn into, 0 the screen.
void SetTarget(TRunContext& F, const TScriptRow& r, TImageID& layer) {
  if (r.c7 == 0) {
    layer.DstImage = F.Scene.FinalEfxID.get();
    return;
  }
  TImageID* target = nullptr;
  if (F.Scene.GetImageID(r.c7, target))
    layer.DstImage = target;
  else
    TScript::Report(F, r.seq_no, Say("Quillet", "出力先ImageID[%1]が存在しません").arg(r.c7));
}

void ShowAndWait(TImageID& layer) {
  layer.Setvisible(true);
  layer.Setwait(true);
}
} // namespace

void TScript::cmdFreeImage(TRunContext& F, const TScriptRow& r) {
  if (r.Com_mode == 0) {
    F.Scene.FreeWImage(r.ID1);
  } else if (r.Com_mode == 1) {
    // The old program repeated the free of ID1 once per loaded image, which frees ID1 alone;
    // scripts rely on that (freeing everything would take the text windows' pictures too).
    if (!F.Scene.ImageFileList.empty())
      F.Scene.FreeWImage(r.ID1);
  }
}

void TScript::cmdLoadImage(TRunContext& F, const TScriptRow& r, bool bCorvina) {
  TWImage* image = nullptr;
  if (!F.Scene.CreateWImage(r.ID1, image))
    throw std::runtime_error("cannot create image");
  image->SetFileName(r.text_file);
  image->Transparent = r.c7 != 0;
  TPictureBudget& budget = F.Scene.PictureBudget;
  const TPixelFormat format = r.Com_mode == 3 ? TPixelFormat::pf8bit : TPixelFormat::pf32bit;
  const auto fits = [&](int64_t width, int64_t height) {
    return budget.Fits(PictureBytes(*image), PictureBytes(width, height, format));
  };
  std::optional<TWImage> loaded;
  try {
    // Its header is checked against the budget before its pixels are read.
    loaded = LoadPicture(F.strExecPath, r.text_file, r.LabelName, bCorvina, fits);
  } catch (const EPictureOverBudget&) {
    // Refused from its header; any other fault is the row's error.
  }
  if (!loaded || !fits(loaded->Width(), loaded->Height())) {
    // Past the game's picture memory: refused like a picture that cannot be loaded.
    F.ShowMessage(Say("Quillet", "%1がみつかりません").arg(Excerpt(r.text_file)));
    F.Scene.FreeWImage(r.ID1);
    return;
  }
  loaded->ID = image->ID;
  loaded->SetFileName(image->FileName());
  loaded->Transparent = image->Transparent;
  budget.Change(PictureBytes(*image), PictureBytes(*loaded));
  *image = std::move(*loaded);
  try {
    image->TransparentFixed = false;
    const uint64_t loadedBytes = PictureBytes(*image);
    image->SetPixelFormat(format);
    budget.Change(loadedBytes, PictureBytes(*image));
    if (r.Com_mode == 3)
      return;
    image->FindAlphaRuns();
    TImageID* layer = nullptr;
    F.Scene.CreateImageID(r.w_id, layer);
    layer->Settext(image->FileName());
    layer->Bind(r.ID1, image);
    layer->win_mode = r.Com_mode;
    if (layer->visible())
      layer->Setwait(true);
    layer->Transparent = r.c7 != 0;
  } catch (const std::exception&) {
    F.ShowMessage(Say("Quillet", "%1がみつかりません").arg(Excerpt(r.text_file)));
    F.Scene.FreeWImage(r.ID1);
  }
}

void TScript::cmdAssignImage(TRunContext& F, const TScriptRow& r) {
  TWImage* image = nullptr;
  if (!F.Scene.GetWImage(r.ID1, image)) {
    F.ShowMessage(Say("Quillet", "AssignすべきImageFileが存在しません"));
    return;
  }
  TImageID* layer = nullptr;
  F.Scene.CreateImageID(r.w_id, layer);
  layer->Settext(image->FileName());
  layer->Bind(r.ID1, image);
  if (layer->visible())
    layer->Setwait(true);
  if (r.Com_mode != 10) {
    layer->win_mode = r.Com_mode;
    layer->Transparent = image->Transparent = r.c7 != 0;
  }
  Efx(F, r, *layer);
}

void TScript::cmdPlaceLayer(TRunContext& F, const TScriptRow& r) {
  TImageID& layer = BindLayer(F, r);
  layer.time = r.ExecTime;
  layer.top = ToFixed(r.c1);
  layer.left = ToFixed(r.c2);
  layer.height = ToFixed(r.c3);
  layer.width = ToFixed(r.c4);
  layer.ver_scroll = ToFixed(r.c5);
  layer.hor_scroll = ToFixed(r.c6);
  Efx(F, r, layer);
  ShowAndWait(layer);
  SetTarget(F, r, layer);
}

void TScript::cmdMoveLayer(TRunContext& F, const TScriptRow& r) {
  TImageID* found = nullptr;
  if (!F.Scene.GetImageID(r.w_id, found)) {
    Report(F, r.seq_no, Say("Quillet", "描画すべきImageID[%1]が存在しません").arg(r.w_id));
    return;
  }
  TImageID& layer = *found;
  layer.time = r.ExecTime;
  ShowAndWait(layer);
  Efx(F, r, layer);
  const int32_t duration = AddWrap(r.c7, -int64_t{layer.time});
  struct Move {
    int32_t* field;
    int32_t target;
  };
  // The order in which the animated values are added.
  const Move moves[6] = {{&layer.top, r.c1},        {&layer.left, r.c2},
                         {&layer.height, r.c3},     {&layer.width, r.c4},
                         {&layer.hor_scroll, r.c6}, {&layer.ver_scroll, r.c5}};
  // A tick of no length (a writer may type 0 or less) cannot pace a move: it jumps, as one
  // shorter than a tick does.
  if (duration <= F.d_time || F.d_time <= 0) {
    for (const Move& m : moves)
      *m.field = ToFixed(m.target);
    return;
  }
  const int32_t frames = duration / F.d_time; // at least 1
  for (const Move& m : moves) {
    const int32_t step = AddWrap(ToFixed(m.target), -int64_t{*m.field}) / frames;
    if (step == 0)
      continue;
    auto var = std::make_unique<TVarData>();
    var->CalcType = 1;
    var->LoopMode = 1;
    var->EndTime = duration;
    var->dData1 = step;
    var->PData1 = m.field;
    layer.VarList.push_back(std::move(var));
  }
}

void TScript::cmdFitLayer(TRunContext& F, const TScriptRow& r) {
  TImageID& layer = BindLayer(F, r);
  TWImage& picture = RequireImage(F, layer.File_id);
  layer.time = r.ExecTime;
  const TRect& screen = F.Scene.WinRect_x1;
  const int32_t height = std::min(screen.Bottom - screen.Top, picture.Height());
  const int32_t width = std::min(screen.Right - screen.Left, picture.Width());
  int32_t top = 0, left = 0, ver = 0, hor = 0;
  if (layer.win_mode == 2) {
    static constexpr int32_t centres[5] = {120, 200, 320, 440, 520};
    top = 480 - height;
    left = width / 2;
    if (r.c1 >= 0 && r.c1 <= 4)
      left = centres[r.c1] - left;
  } else {
    ver = (picture.Height() - height) / 2;
    hor = (picture.Width() - width) / 2;
  }
  layer.top = ToFixed(top);
  layer.left = ToFixed(left);
  layer.height = ToFixed(height);
  layer.width = ToFixed(width);
  layer.ver_scroll = ToFixed(ver); // a picture 2^26 pixels tall scrolls beyond 32 bits
  layer.hor_scroll = ToFixed(hor);
  Efx(F, r, layer);
  ShowAndWait(layer);
  SetTarget(F, r, layer);
}

void TScript::cmdShowLayer(TRunContext& F, const TScriptRow& r) {
  if (r.Com_mode == 0) {
    for (const auto& layer : F.Scene.ImageIDList) {
      layer->Setvisible(false);
      layer->Setwait(true);
    }
    return;
  }
  if (r.Com_mode != 1)
    return;
  TImageID* layer = nullptr;
  if (!F.Scene.GetImageID(r.w_id, layer))
    return;
  Efx(F, r, *layer);
  layer->Setwait(true);
  switch (r.Effect) {
  case 0:
  case 1:
  case 3:
    layer->Setvisible(false);
    break;
  case 2:
  case 4:
    layer->Setvisible(true);
    break;
  default:
    break;
  }
}
