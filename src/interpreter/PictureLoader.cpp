#include "interpreter/PictureLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "archive/QDArc.h"
#include "base/GamePath.h"
#include "graphics/Bmp.h"
#include "graphics/Jpeg.h"

namespace {
bool IsJpegName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name.find(".JPG") != std::string::npos;
}

std::filesystem::path Resolve(const std::string& root, const std::string& name) {
  const auto path = ResolveGamePath(root, name);
  if (!path)
    throw std::runtime_error(name + ": ファイルが見つかりません");
  return *path;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(path.string() + ": ファイルを開けません");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TWImage LoadPicture(const std::string& strExecPath, const std::string& text_file,
                    const std::string& LabelName, bool bCorvina) {
  const std::vector<uint8_t> bytes =
      bCorvina ? ReadFile(Resolve(strExecPath, text_file))
               : ExtractFromQDAFile(Resolve(strExecPath, LabelName).string(), text_file);
  return IsJpegName(text_file) ? ReadJpeg(bytes.data(), bytes.size())
                               : ReadBmp(bytes.data(), bytes.size());
}
