// The five output routines of a layer: each picks the blend kernel for the layer's effect and
// draws the layer's rectangle from its picture into its destination layer's picture.

#include <stdexcept>
#include <string>

#include "scene/ImageID.h"
#include "scene/Scene.h"

namespace {
// The layer's rectangle in whole pixels (stored values are 1/1024 pixel, truncated toward 0).
struct Rect {
  int sx, sy, w, h, dx, dy;
};

Rect PixelRect(const TImageID& layer) {
  return {layer.hor_scroll / 1024, layer.ver_scroll / 1024, layer.width / 1024,
          layer.height / 1024,     layer.left / 1024,       layer.top / 1024};
}

// The kernels take the level as an unsigned alpha; a negative level wraps on purpose, and the
// kernels' 16-bit rules decide what it draws.
uint32_t Alpha(const TImageID& layer) { return static_cast<uint32_t>(layer.E_Now / 1024); }

void Require32Bit(const TImageID& layer, const TWImage& image, const char* role) {
  if (image.PixelFormat() != TPixelFormat::pf32bit)
    throw std::runtime_error("layer " + std::to_string(layer.ID()) + ": its " + role + " picture " +
                             std::to_string(image.ID) +
                             " is not 32 bits per pixel and cannot be drawn");
}

// Source and destination of a layer that draws its own picture; false when either is missing,
// so a layer whose picture was never found or was released draws nothing.
bool Surfaces(const TImageID& layer, TWImage* target, const TWImage*& S, TWImage*& D) {
  S = layer.SrcImage;
  D = target;
  if (S == nullptr || D == nullptr)
    return false;
  Require32Bit(layer, *S, "source");
  return true;
}

// Mask wipe. A missing mask skips the wipe. The kernel turns the mask into 8 bits, so a mask that
// is the source or destination itself cannot be used; a mask too small for the rectangle is
// refused by the kernel.
void MaskWipe(const TImageID& layer, const TWImage& S, TWImage& D, const Rect& r) {
  TWImage* mask = nullptr;
  if (!layer.Scene().GetWImage(layer.E_FileId, mask))
    return;
  if (mask == &S || mask == &D)
    throw std::runtime_error("layer " + std::to_string(layer.ID()) + ": mask picture " +
                             std::to_string(mask->ID) + " is the picture being wiped");
  S.ScrollTransMMX(Alpha(layer), r.sx, r.sy, r.w, r.h, r.dx, r.dy, D, *mask);
}
} // namespace

TWImage* TImageID::DrawTarget() const {
  if (DstImage == nullptr || DstImage->SrcImage == nullptr)
    return nullptr;
  TWImage* D = DstImage->SrcImage;
  Require32Bit(*this, *D, "destination");
  return D;
}

void TImageID::Scroll_Output() {
  const TWImage* S;
  TWImage* D;
  if (!Surfaces(*this, DrawTarget(), S, D))
    return;
  const Rect r = PixelRect(*this);
  const uint32_t a = Alpha(*this);
  switch (EFX) {
  case 0:
  case 20:
    if (Fvisible)
      S->BlockCopy(r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 1:
    S->ScrollAlphaMMX(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 2:
    MaskWipe(*this, *S, *D, r);
    break;
  case 3:
    S->ScrollDark(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 5:
    S->ScrollAddMMX(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 6:
    S->ScrollSubMMX(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 10:
    S->BlockCopy(r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  default:
    break;
  }
}

void TImageID::ColorKey_Output() {
  const TWImage* S;
  TWImage* D;
  if (!Surfaces(*this, DrawTarget(), S, D))
    return;
  const Rect r = PixelRect(*this);
  const uint32_t a = Alpha(*this);
  switch (EFX) {
  case 0:
  case 20:
    if (Fvisible)
      S->ColorKeyDraw(r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 1:
    S->ColorKeyAlphaMMX(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 3:
    S->ColorKeyDark(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 5:
    S->ColorKeyAddMMX(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 6:
    S->ColorKeySubMMX(a, r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 99:
    S->ColorKeyDraw(r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  default:
    break;
  }
}

void TImageID::Stretch_Output() {
  const TWImage* S;
  TWImage* D;
  if (!Surfaces(*this, DrawTarget(), S, D))
    return;
  switch (EFX) {
  case 0:
  case 20:
    if (Fvisible) {
      // The far corner is the sum divided, not the sum of the divided values.
      const auto corner = [](int32_t origin, int32_t size) {
        return static_cast<int>((static_cast<int64_t>(origin) + size) / 1024);
      };
      S->StretchDraw(*D, left / 1024, top / 1024, corner(left, width), corner(top, height));
    }
    break;
  case 99: {
    const Rect r = PixelRect(*this);
    S->ColorKeyDraw(r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  }
  default:
    break;
  }
}

void TImageID::AlphaCh_Output() {
  const TWImage* S;
  TWImage* D;
  if (!Surfaces(*this, DrawTarget(), S, D))
    return;
  const Rect r = PixelRect(*this);
  switch (EFX) {
  case 0:
  case 20:
    if (Fvisible)
      S->AlphaChMMX(r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  case 1:
    S->AlphaChAlphaMMX(Alpha(*this), r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
    break;
  default:
    break;
  }
}

void TImageID::EFX_Individual_Output() {
  if (EFX != 3)
    return;
  TWImage* D = DrawTarget();
  if (D == nullptr)
    return;
  const Rect r = PixelRect(*this);
  // The destination is its own source: the region is darkened where it lies in the frame.
  D->ScrollDark(Alpha(*this), r.sx, r.sy, r.w, r.h, r.dx, r.dy, *D);
}
