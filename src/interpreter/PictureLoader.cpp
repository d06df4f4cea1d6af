/*
 * Turns the picture name of a script row into a decoded image: the name is resolved to a path
 * under the game folder, the bytes come from that loose file or out of an archive, and the name's
 * text alone picks the decoder.
 */
#include "interpreter/PictureLoader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "archive/QDArc.h"
#include "base/GameFile.h"
#include "base/GamePath.h"
#include "base/Saying.h"
#include "graphics/Bmp.h"
#include "graphics/Jpeg.h"

namespace {
bool IsJpegName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A match anywhere counts: "a.jpg.bmp" goes to the JPEG reader, while "a.jpeg" does not match
  // and goes to the BMP reader.
  return name.find(".JPG") != std::string::npos;
}

std::filesystem::path Resolve(const std::string& root, const std::string& name) {
  const auto path = ResolveGamePath(root, name);
  if (!path)
    throw std::runtime_error(Say("Quillet", "%1: ファイルが見つかりません").arg(name));
  return *path;
}

} // namespace

TWImage LoadPicture(const std::string& strExecPath, const std::string& text_file,
                    const std::string& LabelName, bool bCorvina) {
  const std::vector<uint8_t> bytes =
      bCorvina ? ReadGameFile(Resolve(strExecPath, text_file))
               : ExtractFromQDAFile(Resolve(strExecPath, LabelName).string(), text_file);
  return IsJpegName(text_file) ? ReadJpeg(bytes.data(), bytes.size())
                               : ReadBmp(bytes.data(), bytes.size());
}
