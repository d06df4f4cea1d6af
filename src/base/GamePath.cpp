#include "base/GamePath.h"

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i]))
      return false;
  return true;
}

// Splits at '/' and '\', dropping empty and "." parts; nullopt when ".." climbs above the start.
std::optional<std::vector<std::string>> SplitRelative(std::string_view name) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos)
      end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part == "..") {
      if (parts.empty())
        return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    start = end + 1;
  }
  return parts;
}

// The entry of `dir` called `part`: the exact name if it exists, else the smallest name that
// differs only in ASCII letter case.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  if (fs::exists(dir / part, ec))
    return part;
  std::optional<std::string> best;
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (EqualIgnoringAsciiCase(candidate, part) && (!best || candidate < *best))
      best = candidate;
  }
  return best;
}

} // namespace

bool IsInsideFolder(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p)
    if (p == path.end() || *p != *r)
      return false;
  return true;
}

std::optional<fs::path> ResolveGamePath(const fs::path& root, std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos)
    return std::nullopt;
  if (name.front() == '/' || name.front() == '\\')
    return std::nullopt;
  auto parts = SplitRelative(name);
  if (!parts || parts->empty())
    return std::nullopt;

  fs::path found = root;
  for (const std::string& part : *parts) {
    auto entry = FindEntry(found, part);
    if (!entry)
      return std::nullopt;
    found /= *entry;
  }

  // Symbolic links may point anywhere; only what really lies inside the folder counts.
  std::error_code ec;
  fs::path realRoot = fs::canonical(root, ec);
  if (ec)
    return std::nullopt;
  fs::path realFound = fs::canonical(found, ec);
  if (ec || !IsInsideFolder(realFound, realRoot))
    return std::nullopt;
  return found;
}
