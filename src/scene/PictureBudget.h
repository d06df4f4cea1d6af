#pragma once
// TPictureBudget: a total for the memory that a game's pictures and text-window surfaces hold
// together. Each picture is capped on its own, but not how many there are; with the budget no
// script can make the player claim memory without end. A load or window that would pass it is
// refused and the run goes on.

#include <cstdint>

#include "graphics/WImage.h"

/// What the pictures of the image registry may hold together.
inline constexpr uint64_t kPictureBudgetBytes = uint64_t{1} << 30;

class TPictureBudget {
public:
  explicit TPictureBudget(uint64_t limit = kPictureBudgetBytes) : limit_(limit) {}

  uint64_t Limit() const { return limit_; }
  void SetLimit(uint64_t limit) { limit_ = limit; }
  uint64_t Used() const { return used_; }

  /// Whether a picture that holds `held` bytes now may hold `wanted` bytes instead.
  bool Fits(uint64_t held, uint64_t wanted) const;
  /// Records that a registered picture went from `held` to `now` bytes (0 for a new or a
  /// released one).
  void Change(uint64_t held, uint64_t now);
  /// Every picture was released.
  void Clear() { used_ = 0; }

private:
  uint64_t limit_;
  uint64_t used_ = 0;
};

/// The bytes of a picture's pixels.
uint64_t PictureBytes(const TWImage& picture);
/// The bytes a picture of this size and format would hold (0 for a negative size).
uint64_t PictureBytes(int64_t width, int64_t height, TPixelFormat format);
