// quillet-qda: lists, extracts and builds the QDA archives that released games keep their
// pictures and waves in.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "archive/QDAPack.h"
#include "archive/QDArc.h"
#include "base/Encoding.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = "usage: quillet-qda list ARCHIVE\n"
                               "       quillet-qda extract ARCHIVE NAME [-o FILE]\n"
                               "       quillet-qda extract-all ARCHIVE DIR\n"
                               "       quillet-qda pack [--compress] ARCHIVE FILE...\n";

// Thrown by the commands for a bad argument list. It carries no text because main answers it with
// the whole usage and exit code 2, while other exceptions exit with 1.
struct UsageError {};

std::ifstream OpenArchive(const std::string& path) {
  std::error_code ec;
  // Tested before opening, since some platforms open a folder as a stream and fail only on
  // reading. The error_code overload keeps a missing path from throwing here, so the open below
  // reports the reason.
  if (fs::is_directory(path, ec))
    throw std::runtime_error("'" + path + "' is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot open '" + path + "': " + std::strerror(errno));
  return in;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in = OpenArchive(path);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad())
    throw std::runtime_error("cannot read '" + path + "'");
  return bytes;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing before the check flushes the buffer, so a full disk shows up in the stream state; the
  // destructor would drop that error silently.
  out.close();
  if (!out)
    throw std::runtime_error("cannot write '" + path.string() + "'");
}

// An entry name as a path below the current folder, or nullopt when it would leave it.
std::optional<fs::path> SafeRelativePath(std::string name) {
  // Backslashes become separators first, or on POSIX the checks below would take "..\a.bmp" for
  // one plain file name.
  for (char& c : name)
    if (c == '\\')
      c = '/';
  fs::path path(name);
  // The root name is tested too because "C:a.bmp" on Windows has a drive yet is not absolute.
  if (name.empty() || path.is_absolute() || path.has_root_name())
    return std::nullopt;
  fs::path clean;
  for (const fs::path& part : path) {
    // Refused wherever it stands, even in "a/../b", which would stay inside.
    if (part == "..")
      return std::nullopt;
    // Rebuilds the path without empty and "." parts: "./a//b/" becomes "a/b", and "." alone ends
    // up empty and is refused below.
    if (!part.empty() && part != ".")
      clean /= part;
  }
  if (clean.empty())
    return std::nullopt;
  return clean;
}

void WriteEntry(std::istream& archive, const TQDADirectory& dir, const TQDADataHeader& entry,
                const fs::path& target) {
  // The entry is read in full before the disk is touched, so one that fails to read leaves no new
  // folder and no truncated file.
  std::vector<uint8_t> bytes = ReadQDAEntry(archive, dir, entry);
  // A bare file name has an empty parent, which create_directories would not accept.
  if (target.has_parent_path())
    fs::create_directories(target.parent_path());
  WriteFile(target, bytes);
}

int List(const std::vector<std::string>& args) {
  if (args.size() != 1)
    throw UsageError{};
  std::ifstream archive = OpenArchive(args[0]);
  TQDADirectory dir = ReadQDADirectory(archive);
  for (const TQDADataHeader& e : dir.Entries) {
    // In an uncompressed archive the stored size is taken from RestoredLength, so both columns
    // show the same number.
    uint32_t stored = dir.Compressed() ? e.Length : e.RestoredLength;
    std::cout << Cp932ToUtf8(e.ID) << '\t' << stored << '\t' << e.RestoredLength << '\n';
  }
  return 0;
}

int Extract(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  std::optional<fs::path> output;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o") {
      // A second -o, or one with nothing after it, is a usage error. The option may stand before,
      // between or after the two positional arguments.
      if (i + 1 == args.size() || output)
        throw UsageError{};
      output = args[++i];
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2)
    throw UsageError{};
  std::ifstream archive = OpenArchive(positional[0]);
  TQDADirectory dir = ReadQDADirectory(archive);
  const TQDADataHeader& entry = LookUpQDAEntry(dir, positional[1]);
  if (!output) {
    // Only a name that comes from the archive is checked; a path given with -o is used as it
    // stands.
    output = SafeRelativePath(Cp932ToUtf8(entry.ID));
    if (!output)
      throw std::runtime_error("entry name '" + Cp932ToUtf8(entry.ID) +
                               "' would leave the current folder; use -o FILE");
  }
  WriteEntry(archive, dir, entry, *output);
  return 0;
}

// Carries on past entries that cannot be written and returns 1 at the end if there were any; a
// skipped duplicate leaves the status at 0.
int ExtractAll(const std::vector<std::string>& args) {
  if (args.size() != 2)
    throw UsageError{};
  std::ifstream archive = OpenArchive(args[0]);
  TQDADirectory dir = ReadQDADirectory(archive);
  fs::create_directories(args[1]);
  std::set<std::string> done;
  int status = 0;
  for (const TQDADataHeader& e : dir.Entries) {
    const std::string name = Cp932ToUtf8(e.ID);
    // The key ignores letter case, so after "A.BMP" an entry "a.bmp" is skipped and cannot
    // overwrite the first on a case-insensitive file system.
    if (!done.insert(QDALowerCase(e.ID)).second) {
      std::cerr << "quillet-qda: skipping '" << name << "': an earlier entry has that name\n";
      continue;
    }
    std::optional<fs::path> relative = SafeRelativePath(name);
    if (!relative) {
      std::cerr << "quillet-qda: skipping '" << name << "': the name would leave " << args[1]
                << '\n';
      status = 1;
      continue;
    }
    try {
      WriteEntry(archive, dir, e, fs::path(args[1]) / *relative);
    } catch (const std::exception& error) {
      std::cerr << "quillet-qda: " << error.what() << '\n';
      status = 1;
    }
  }
  return status;
}

int Pack(const std::vector<std::string>& args) {
  bool compress = false;
  std::vector<std::string> positional;
  // The option is recognised in any position, so a file of that very name has to be given as
  // "./--compress".
  for (const std::string& a : args) {
    if (a == "--compress")
      compress = true;
    else
      positional.push_back(a);
  }
  if (positional.size() < 2)
    throw UsageError{};
  std::vector<TQDAPackEntry> entries;
  std::set<std::string> names;
  for (size_t i = 1; i < positional.size(); ++i) {
    // Folders are dropped: "x/a.bmp" and "y/A.bmp" both reduce to one key and are rejected below.
    std::string name = fs::path(positional[i]).filename().string();
    std::string key;
    try {
      key = QDALowerCase(Utf8ToCp932(name));
    } catch (const EEncodingError&) {
      throw std::runtime_error("file name '" + name + "' has no Shift-JIS form");
    }
    if (!names.insert(key).second)
      throw std::runtime_error("two files are named '" + name + "' (letter case aside)");
    entries.push_back({name, ReadFile(positional[i])});
  }
  // The archive is built in memory before the target is opened, so an unreadable input leaves an
  // existing archive untouched.
  WriteFile(positional[0], PackQDA(entries, compress));
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty())
    throw UsageError{};
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "list")
    return List(rest);
  if (args[0] == "extract")
    return Extract(rest);
  if (args[0] == "extract-all")
    return ExtractAll(rest);
  if (args[0] == "pack")
    return Pack(rest);
  throw UsageError{};
}

} // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError&) {
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "quillet-qda: " << error.what() << '\n';
    return 1;
  }
}
