/*
 * Tracks one running byte total: a change first takes out what a picture held, then adds what it
 * holds now.
 */
#include "scene/PictureBudget.h"

#include <algorithm>

bool TPictureBudget::Fits(uint64_t held, uint64_t wanted) const {
  const uint64_t others = used_ - std::min(held, used_);
  // The limit is tested against wanted first, so the unsigned subtraction cannot wrap.
  return wanted <= limit_ && others <= limit_ - wanted;
}

void TPictureBudget::Change(uint64_t held, uint64_t now) {
  used_ = used_ - std::min(held, used_) + now;
}

uint64_t PictureBytes(const TWImage& picture) {
  return PictureBytes(picture.Width(), picture.Height(), picture.PixelFormat());
}

uint64_t PictureBytes(int64_t width, int64_t height, TPixelFormat format) {
  if (width <= 0 || height <= 0)
    return 0;
  return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) *
         (format == TPixelFormat::pf32bit ? 4u : 1u);
}
