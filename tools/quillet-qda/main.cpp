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
#include "base/LocaleText.h"
#include "base/Saying.h"

namespace fs = std::filesystem;

namespace {

// What a command line asks for: the command's operands and the options that go with them.
struct TRequest {
  // Misfit checks the number of operands before a command runs, so the commands index operands[1]
  // and operands[2] without testing the size.
  std::vector<std::string> operands; // the command first
  // No value means -o was not given, and Extract then derives the path from the entry's name.
  std::optional<fs::path> output;    // -o FILE
  bool compress = false;             // --compress
};

// Opens a file for binary reading or throws with the reason, so callers get a usable stream.
std::ifstream OpenArchive(const std::string& path) {
  std::error_code ec;
  // Folders are ruled out first because on some systems opening one for reading succeeds and only
  // the reads fail. The error_code overload does not throw; if the query fails, the open below
  // reports the problem.
  if (fs::is_directory(path, ec))
    throw std::runtime_error(Say("Quillet", "'%1' はフォルダです").arg(path));
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(
        Say("Quillet", "'%1' を開けません: %2").arg(path).arg(std::strerror(errno)));
  return in;
}

// Loads the whole file into memory, so Pack holds the contents of all its input files at once.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in = OpenArchive(path);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad())
    throw std::runtime_error(Say("Quillet", "'%1' を読めません").arg(path));
  return bytes;
}

// Replaces an existing file. When writing fails, it throws and whatever was written so far stays
// on disk.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so an error that shows only then, such as a full disk, is caught
  // by the test below.
  out.close();
  if (!out)
    throw std::runtime_error(Say("Quillet", "'%1' に書けません").arg(path.string()));
}

// An entry name as a path below the current folder, or nullopt when it would leave it.
std::optional<fs::path> SafeRelativePath(std::string name) {
  // Backslashes separate folders in entry names, so "a\b.bmp" becomes "a/b.bmp". The name must
  // already be UTF-8: in Shift-JIS the backslash byte can also be the second half of a character,
  // and replacing it there would corrupt the name.
  for (char& c : name)
    if (c == '\\')
      c = '/';
  fs::path path(name);
  // The root name test also refuses a drive-relative name such as "C:x" on Windows, which is not
  // absolute.
  if (name.empty() || path.is_absolute() || path.has_root_name())
    return std::nullopt;
  fs::path clean;
  for (const fs::path& part : path) {
    // Any parent step is refused, even one that would stay inside, such as "a/../b".
    if (part == "..")
      return std::nullopt;
    // Drops "." and empty parts, so "./a//b" becomes "a/b".
    if (!part.empty() && part != ".")
      clean /= part;
  }
  // A name such as "." has no parts left and names no file.
  if (clean.empty())
    return std::nullopt;
  return clean;
}

void WriteEntry(std::istream& archive, const TQDADirectory& dir, const TQDADataHeader& entry,
                const fs::path& target) {
  // The entry is read before anything is created, so a failed read leaves neither a new folder nor
  // an empty file.
  std::vector<uint8_t> bytes = ReadQDAEntry(archive, dir, entry);
  if (target.has_parent_path())
    fs::create_directories(target.parent_path());
  WriteFile(target, bytes);
}

int List(const TRequest& r) {
  std::ifstream archive = OpenArchive(r.operands[1]);
  TQDADirectory dir = ReadQDADirectory(archive);
  for (const TQDADataHeader& e : dir.Entries) {
    // Without compression the restored length is also the stored one, and Length is not consulted.
    // With Length 400 and RestoredLength 1000, a compressed archive lists 400 and 1000, an
    // uncompressed one 1000 twice.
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
  // A path given with -o is used as it stands, since the user chose it. A name from the archive
  // must first pass SafeRelativePath.
  if (!output) {
    output = SafeRelativePath(Cp932ToUtf8(entry.ID));
    if (!output)
      throw std::runtime_error(
          Say("Quillet", "項目名 '%1' は今のフォルダの外を指します。-o FILE で書き出し先を指定して"
                         "ください")
              .arg(Cp932ToUtf8(entry.ID)));
  }
  WriteEntry(archive, dir, entry, *output);
  return 0;
}

// Goes on after a bad entry and returns 1 at the end if one could not be written. Failing to open
// the archive, read its directory or create the target folder throws to main and ends the run.
int ExtractAll(const TRequest& r) {
  const std::vector<std::string> args(r.operands.begin() + 1, r.operands.end());
  std::ifstream archive = OpenArchive(args[0]);
  TQDADirectory dir = ReadQDADirectory(archive);
  fs::create_directories(args[1]);
  std::set<std::string> done;
  int status = 0;
  for (const TQDADataHeader& e : dir.Entries) {
    const std::string name = Cp932ToUtf8(e.ID);
    // The first entry of a name wins. "A.bmp" and "a.bmp" count as the same, as they would
    // overwrite each other on a file system that ignores case. Skipping a duplicate leaves the
    // status at 0, unlike the failures below.
    if (!done.insert(QDALowerCase(e.ID)).second) {
      std::cerr << "quillet-qda: "
                << InLocale(Say("Quillet", "'%1' を飛ばします: 前の項目が同じ名前です").arg(name))
                << "\n";
      continue;
    }
    std::optional<fs::path> relative = SafeRelativePath(name);
    if (!relative) {
      std::cerr << "quillet-qda: "
                << InLocale(Say("Quillet", "'%1' を飛ばします: 名前が %2 の外を指します")
                                .arg(name)
                                .arg(args[1]))
                << '\n';
      status = 1;
      continue;
    }
    // Caught for each entry, so one that is damaged or cannot be written does not stop the others.
    try {
      WriteEntry(archive, dir, e, fs::path(args[1]) / *relative);
    } catch (const std::exception& error) {
      std::cerr << "quillet-qda: " << InLocale(error.what()) << '\n';
      status = 1;
    }
  }
  return status;
}

int Pack(const TRequest& r) {
  const std::vector<std::string> positional(r.operands.begin() + 1, r.operands.end());
  std::vector<TQDAPackEntry> entries;
  std::set<std::string> names;
  // Starts at 1 because positional[0] is the archive to be written.
  for (size_t i = 1; i < positional.size(); ++i) {
    // Only the last part of the path becomes the entry name, so "bg/a.bmp" and "fx/a.bmp" clash
    // and are refused below.
    std::string name = fs::path(positional[i]).filename().string();
    std::string key;
    try {
      // The key is folded in Shift-JIS, the same form ExtractAll uses to recognise duplicates. It
      // serves only for comparing; the entry keeps its own spelling.
      key = QDALowerCase(Utf8ToCp932(name));
    } catch (const EEncodingError&) {
      throw std::runtime_error(
          Say("Quillet", "ファイル名 '%1' は Shift-JIS で書けません").arg(name));
    }
    if (!names.insert(key).second)
      throw std::runtime_error(
          Say("Quillet", "'%1' という名前のファイルが二つあります (大文字と小文字の違いは見ません)")
              .arg(name));
    entries.push_back({name, ReadFile(positional[i])});
  }
  // The archive is opened only after every input has been read and packed, so an error before this
  // point leaves an existing archive untouched.
  WriteFile(positional[0], PackQDA(entries, r.compress));
  return 0;
}

struct TCommand {
  const char* name;
  const char* operands; // as the usage names them
  // The command name itself is not counted.
  size_t least, most;   // how many operands it takes
  // The result becomes the exit status; failures may also be thrown, which main turns into 1.
  int (*run)(const TRequest&);
};

// No operand count can exceed this, so the upper check in Misfit never fails for pack.
constexpr size_t kAny = SIZE_MAX;
const TCommand kCommands[] = {
    {"list", "ARCHIVE", 1, 1, List},
    {"extract", "ARCHIVE NAME", 2, 2, Extract},
    {"extract-all", "ARCHIVE DIR", 2, 2, ExtractAll},
    {"pack", "ARCHIVE FILE...", 2, kAny, Pack},
};

// The callbacks write into request, which must outlive the returned object. The parser accepts
// both options with any command; Misfit refuses the wrong combinations afterwards.
TCommandArgs Options(TRequest& request) {
  TCommandArgs cli(
      "quillet-qda",
      Say("Quillet", "使い方: quillet-qda list ARCHIVE\n"
                     "       quillet-qda extract ARCHIVE NAME [-o FILE]\n"
                     "       quillet-qda extract-all ARCHIVE DIR\n"
                     "       quillet-qda pack [--compress] ARCHIVE FILE...\n"),
      Say("Quillet",
          "配布されたゲームが画像と音を収める QDA アーカイブを一覧し、取り出し、作る。項目名は\n"
          "大文字と小文字を区別せずに比べる。\n"
          "  list         項目ごとに名前、格納された大きさ、元に戻した大きさを表示する\n"
          "  extract      項目 NAME を今のフォルダの下へ、項目自身の名前で書き出す\n"
          "  extract-all  全項目を DIR へ書き出す (名前が DIR の外を指す項目は飛ばす)\n"
          "  pack         FILE から ARCHIVE を作る。項目の名前はファイルの名前\n"));
  cli.Value("-o", "FILE", Say("Quillet", "extract: 項目をこの FILE に書き出す"),
            [&request](const std::string& v) { request.output = v; });
  cli.Flag("--compress", Say("Quillet", "pack: 項目を圧縮する"),
           [&request] { request.compress = true; });
  cli.Note(Say("Quillet",
               "終了ステータス: 0 完了、1 アーカイブかファイルを読めなかった、または書けなかった\n"
               "(extract-all: 飛ばした項目がある)、2 使い方の誤り。"));
  return cli;
}

// Why the request cannot run, or empty when it names a command and fits it.
std::string Misfit(const TRequest& r, const TCommand*& command) {
  if (r.operands.empty())
    return Say("Quillet", "コマンドがありません (list、extract、extract-all、pack のどれか)");
  const std::string& name = r.operands[0];
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&name](const TCommand& c) { return name == c.name; });
  if (found == std::end(kCommands))
    return Say("Quillet", "'%1': 知らないコマンドです (list、extract、extract-all、pack のどれか)")
        .arg(name);
  // For "pack x.qda" this is 1, below the minimum of 2, so an archive without files is refused.
  const size_t n = r.operands.size() - 1;
  if (n < found->least || n > found->most)
    return Say("Quillet", "%1: 引数は %2 です").arg(name).arg(found->operands);
  if (r.output && name != "extract")
    return Say("Quillet", "-o: extract だけが取ります");
  if (r.compress && name != "pack")
    return Say("Quillet", "--compress: pack だけが取ります");
  // Set only when everything fits. It points into the static table, so it stays valid after the
  // return.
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
  // An empty reason guarantees that command is set, so the call below needs no null check.
  if (const std::string why = Misfit(request, command); !why.empty())
    return cli.Refuse(why);
  try {
    return command->run(request);
  } catch (const std::exception& error) {
    std::cerr << "quillet-qda: " << InLocale(error.what()) << '\n';
    return 1;
  }
}
