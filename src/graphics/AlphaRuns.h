#pragma once
// TAlphaRuns: for each row of a four-channel picture, its runs of clear, opaque and partly
// transparent pixels, so the alpha-channel kernel copies the opaque runs, skips the clear ones and
// blends only the pixels between. Worked out once when a picture is loaded; a picture whose rows
// break into too many short runs to gain from this keeps none.

#include <cstdint>
#include <vector>

class TWImage;

class TAlphaRuns {
public:
  enum class TKind : uint8_t { Clear, Opaque, Partial };
  struct TRun {
    int32_t start = 0, length = 0;
    TKind kind = TKind::Clear;
  };

  /// The runs of a 32-bit picture, or nothing when it has too many of them: runs of fewer than
  /// kMinAverageRun pixels on average cost more to walk than the plain kernel, and the runs'
  /// memory stays below a fifth of the picture's.
  static std::vector<TRun> Find(const TWImage& picture, std::vector<int32_t>& rowStarts);
  static constexpr int kMinAverageRun = 16;

  explicit TAlphaRuns(const TWImage& picture);
  bool Empty() const { return runs_.empty(); }
  /// The runs of row y, left to right, covering the whole row.
  const TRun* RowBegin(int y) const { return runs_.data() + rowStarts_[y]; }
  const TRun* RowEnd(int y) const { return runs_.data() + rowStarts_[y + 1]; }

private:
  std::vector<TRun> runs_;
  std::vector<int32_t> rowStarts_; // index of each row's first run, then the end
};
