/*
 * Turns the picture file a script row names into a decoded image. One TRowFile serves both reads:
 * first the leading bytes, whose declared size goes to the caller's limit, then the whole file for
 * the decoder. Decoding faults leave as ERowFileError, like the faults of finding and reading the
 * file.
 */
#include "interpreter/PictureLoader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Excerpt.h"
#include "base/Saying.h"
#include "graphics/Bmp.h"
#include "graphics/Jpeg.h"

namespace {
// Enough for any bitmap header and the frame header of nearly every JPEG file.
constexpr size_t kHeadBytes = 64 << 10;

bool IsJpegName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // Matches anywhere in the name, not just at its end, so "a.jpg.bmp" goes to the JPEG decoder.
  return name.find(".JPG") != std::string::npos;
}

std::optional<TPictureSize> DeclaredSize(const std::vector<uint8_t>& head, bool jpeg) {
  if (head.empty()) // the head cannot be had alone: the whole file decides
    return std::nullopt;
  if (jpeg)
    return JpegSize(head.data(), head.size());
  return BmpSize(head.data(), head.size());
}
} // namespace

TWImage LoadPicture(const std::string& strExecPath, const std::string& text_file,
                    const std::string& LabelName, bool bCorvina, const TPictureFits& fits) {
  TRowFile file(TRowFileKind::Picture, strExecPath, text_file, LabelName, bCorvina);
  const bool jpeg = IsJpegName(text_file);
  try {
    // When the head yields no size, the limit is not applied here and decoding goes ahead;
    // cmdLoadImage measures the decoded picture again.
    if (const auto size = DeclaredSize(file.Head(kHeadBytes), jpeg))
      if (fits && !fits(size->width, size->height))
        throw EPictureOverBudget(
            Say("Quillet", "画像 '%1' は画像用のメモリに収まりません").arg(Excerpt(text_file)));
    const std::vector<uint8_t> bytes = file.All();
    return jpeg ? ReadJpeg(bytes.data(), bytes.size()) : ReadBmp(bytes.data(), bytes.size());
  } catch (const EImageError& e) {
    file.Fail(TRowFileUse::Load, e.what());
  }
}
