// quillet-qda: lists, extracts and builds the QDA archives that released games keep their
// pictures and waves in.

#include <algorithm>
#include <cstdint>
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
#include "base/CommandArgs.h"
#include "base/Encoding.h"

namespace fs = std::filesystem;

namespace {

// What a command line asks for: the command's operands and the options that go with them.
struct TRequest {
  std::vector<std::string> operands; // the command first
  std::optional<fs::path> output;    // -o FILE
  bool compress = false;             // --compress
};

std::ifstream OpenArchive(const std::string& path) {
  std::error_code ec;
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
  out.close();
  if (!out)
    throw std::runtime_error("cannot write '" + path.string() + "'");
}

// An entry name as a path below the current folder, or nullopt when it would leave it.
std::optional<fs::path> SafeRelativePath(std::string name) {
  for (char& c : name)
    if (c == '\\')
      c = '/';
  fs::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name())
    return std::nullopt;
  fs::path clean;
  for (const fs::path& part : path) {
    if (part == "..")
      return std::nullopt;
    if (!part.empty() && part != ".")
      clean /= part;
  }
  if (clean.empty())
    return std::nullopt;
  return clean;
}

void WriteEntry(std::istream& archive, const TQDADirectory& dir, const TQDADataHeader& entry,
                const fs::path& target) {
  std::vector<uint8_t> bytes = ReadQDAEntry(archive, dir, entry);
  if (target.has_parent_path())
    fs::create_directories(target.parent_path());
  WriteFile(target, bytes);
}

int List(const TRequest& r) {
  std::ifstream archive = OpenArchive(r.operands[1]);
  TQDADirectory dir = ReadQDADirectory(archive);
  for (const TQDADataHeader& e : dir.Entries) {
    uint32_t stored = dir.Compressed() ? e.Length : e.RestoredLength;
    std::cout << Cp932ToUtf8(e.ID) << '\t' << stored << '\t' << e.RestoredLength << '\n';
  }
  return 0;
}

int Extract(const TRequest& r) {
  std::optional<fs::path> output = r.output;
  std::ifstream archive = OpenArchive(r.operands[1]);
  TQDADirectory dir = ReadQDADirectory(archive);
  const TQDADataHeader& entry = LookUpQDAEntry(dir, r.operands[2]);
  if (!output) {
    output = SafeRelativePath(Cp932ToUtf8(entry.ID));
    if (!output)
      throw std::runtime_error("entry name '" + Cp932ToUtf8(entry.ID) +
                               "' would leave the current folder; use -o FILE");
  }
  WriteEntry(archive, dir, entry, *output);
  return 0;
}

int ExtractAll(const TRequest& r) {
  const std::vector<std::string> args(r.operands.begin() + 1, r.operands.end());
  std::ifstream archive = OpenArchive(args[0]);
  TQDADirectory dir = ReadQDADirectory(archive);
  fs::create_directories(args[1]);
  std::set<std::string> done;
  int status = 0;
  for (const TQDADataHeader& e : dir.Entries) {
    const std::string name = Cp932ToUtf8(e.ID);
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

int Pack(const TRequest& r) {
  const std::vector<std::string> positional(r.operands.begin() + 1, r.operands.end());
  std::vector<TQDAPackEntry> entries;
  std::set<std::string> names;
  for (size_t i = 1; i < positional.size(); ++i) {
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
  WriteFile(positional[0], PackQDA(entries, r.compress));
  return 0;
}

struct TCommand {
  const char* name;
  const char* operands; // as the usage names them
  size_t least, most;   // how many operands it takes
  int (*run)(const TRequest&);
};

constexpr size_t kAny = SIZE_MAX;
const TCommand kCommands[] = {
    {"list", "ARCHIVE", 1, 1, List},
    {"extract", "ARCHIVE NAME", 2, 2, Extract},
    {"extract-all", "ARCHIVE DIR", 2, 2, ExtractAll},
    {"pack", "ARCHIVE FILE...", 2, kAny, Pack},
};

TCommandArgs Options(TRequest& request) {
  TCommandArgs cli(
      "quillet-qda",
      "usage: quillet-qda list ARCHIVE\n"
      "       quillet-qda extract ARCHIVE NAME [-o FILE]\n"
      "       quillet-qda extract-all ARCHIVE DIR\n"
      "       quillet-qda pack [--compress] ARCHIVE FILE...\n",
      "Lists, extracts and builds the QDA archives released games keep their pictures and waves\n"
      "in. Entry names compare without regard to letter case.\n"
      "  list         prints each entry: its name, stored size and size when restored\n"
      "  extract      writes the entry NAME to its own name below the current folder\n"
      "  extract-all  writes every entry into DIR (entries whose names would leave it are "
      "skipped)\n"
      "  pack         makes ARCHIVE of the FILEs, each entry named after its file\n");
  cli.Value("-o", "FILE", "extract: write the entry to FILE instead",
            [&request](const std::string& v) { request.output = v; });
  cli.Flag("--compress", "pack: compress the entries", [&request] { request.compress = true; });
  cli.Note("Exit status: 0 done, 1 an archive or file could not be read or written (extract-all:");
  cli.Note("an entry was skipped), 2 bad usage.");
  return cli;
}

// Why the request cannot run, or empty when it names a command and fits it.
std::string Misfit(const TRequest& r, const TCommand*& command) {
  if (r.operands.empty())
    return "no command given (list, extract, extract-all or pack)";
  const std::string& name = r.operands[0];
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&name](const TCommand& c) { return name == c.name; });
  if (found == std::end(kCommands))
    return "'" + name + "': unknown command (list, extract, extract-all or pack)";
  const size_t n = r.operands.size() - 1;
  if (n < found->least || n > found->most)
    return name + ": expects " + found->operands;
  if (r.output && name != "extract")
    return "-o: only extract takes it";
  if (r.compress && name != "pack")
    return "--compress: only pack takes it";
  command = found;
  return {};
}

} // namespace

int main(int argc, char** argv) {
  TRequest request;
  const TCommandArgs cli = Options(request);
  if (const std::optional<int> status = cli.Parse(argc, argv, &request.operands))
    return *status;
  const TCommand* command = nullptr;
  if (const std::string why = Misfit(request, command); !why.empty())
    return cli.Refuse(why);
  try {
    return command->run(request);
  } catch (const std::exception& error) {
    std::cerr << "quillet-qda: " << error.what() << '\n';
    return 1;
  }
}
