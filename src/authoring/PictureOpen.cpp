/*
 * Reads picture files by their leading bytes and turns a failure into data instead of an
 * exception. OpenPictureFile gives an empty picture with the error text, ReadPreviewPicture just
 * the empty picture.
 */
#include "authoring/PictureOpen.h"

#include <exception>
#include <stdexcept>

#include "base/Saying.h"
#include "graphics/Bmp.h"
#include "graphics/FileBytes.h"
#include "graphics/Jpeg.h"

namespace {

TWImage ReadByContent(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  // The size is tested before the bytes, so a file too short for either signature falls through to
  // the refusal below.
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return ReadJpeg(bytes.data(), bytes.size());
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
    return ReadBmp(bytes.data(), bytes.size());
  throw std::runtime_error(
      Say("Quillet", "%1: JPEG でも BMP でもないので読み込めません").arg(path));
}

} // namespace

TOpenedPicture OpenPictureFile(const std::string& path, TPictureKind kind,
                               const std::string& strExecPath) {
  TOpenedPicture opened;
  opened.window_mode = static_cast<int>(kind);
  opened.Caption = path;
  if (!strExecPath.empty())
    if (const size_t at = opened.Caption.find(strExecPath); at != std::string::npos)
      opened.Caption.erase(at, strExecPath.size());
  try {
    opened.Picture = ReadByContent(path);
    if (kind == TPictureKind::Alpha)
      opened.Picture.SetPixelFormat(TPixelFormat::pf32bit);
  } catch (const std::exception& e) {
    // The pixel format change can throw after Picture was filled, so it is emptied here to keep
    // Picture and Error in agreement.
    opened.Picture = TWImage();
    opened.Error = e.what();
  }
  return opened;
}

TWImage ReadPreviewPicture(const std::string& path) {
  try {
    return ReadByContent(path);
  } catch (const std::exception&) {
    return TWImage();
  }
}
