// Fuzzes whole games: the input becomes a small quillet.dat — a handful of script rows with
// chosen commands and any values — that runs headless on a virtual clock for a bounded virtual
// time and within a bounded picture memory. A row may be refused with a message or stop the run,
// but nothing may crash, hang, overflow, leak or run past the bounds.

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/MainForm.h"
#include "app/VirtualClockHost.h"
#include "archive/QDAPack.h"
#include "database/DataModule.h"
#include "database/Database.h"
#include "graphics/Bmp.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"

namespace {
namespace fs = std::filesystem;

constexpr uint32_t kVirtualTimeMs = 30000; // of script time per input
constexpr int kMaxPasses = 2000;
constexpr int kMaxEntries = 400; // timer ticks and idle calls
// A jump onto the label above it runs many rows per pass without moving the clock.
constexpr int kMaxRows = 20000;
constexpr uint64_t kPictureMemory = uint64_t{64} << 20;

// The test host's virtual clock: a pass begins d_time + 1 ms after the previous one, waits
// advance it by what they wait. Past the bounds the run is stopped from the message pump.
class TFuzzHost : public TVirtualClockHost {
public:
  TFuzzHost() : TVirtualClockHost(1000) {}
  TMainForm* form = nullptr;

  bool OutOfBounds() const { return clock - 1000 > kVirtualTimeMs || passes > kMaxPasses; }
  void Present(const TWImage&) override {}
  bool trace = false; // QUILLET_FUZZ_TRACE set: rows and messages go to standard error
  void Message(std::string_view text) override {
    if (trace)
      std::fprintf(stderr, "message: %.*s\n", int(text.size()), text.data());
  }
  void PumpMessages() override {
    if (form && OutOfBounds())
      form->SequenceStop();
  }
  void Close() override {}
};

std::vector<uint8_t> Wave() {
  std::vector<uint8_t> w = {'R', 'I', 'F',  'F',  0,   0,   0,    0,    'W', 'A', 'V',
                            'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,   1,   0,
                            1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58, 1,   0,   2,
                            0,   16,  0,    'd',  'a', 't', 'a',  64,   0,   0,   0};
  w.resize(w.size() + 64, 0x10);
  return w;
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The game folder, made once: pictures, a wave and an archive of both; no CD tracks.
const fs::path& GameFolder() {
  static const fs::path folder = [] {
    std::string templ = (fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string()) +
                        std::string("/quillet-fuzz-XXXXXX");
    if (!mkdtemp(templ.data()))
      std::abort();
    const fs::path dir = templ;
    TWImage picture(16, 12);
    picture.Fill(0x3366CC);
    const std::vector<uint8_t> bmp = WriteBmp(picture);
    Write(dir / "a.bmp", bmp);
    TWImage mask(16, 12, TPixelFormat::pf8bit);
    mask.Fill(0x808080);
    Write(dir / "m.bmp", WriteBmp(mask));
    Write(dir / "w.wav", Wave());
    Write(dir / "a.qda",
          PackQDA({{"a.bmp", bmp}, {"w.wav", Wave()}, {"m.bmp", WriteBmp(mask)}}, true));
    fs::create_directory(dir / "CD");
    return dir;
  }();
  return folder;
}

TGlyphRenderer* Glyphs() {
  static const std::unique_ptr<TGlyphRenderer> glyphs = [] {
    try {
      return TGlyphRenderer::Create();
    } catch (const std::exception&) {
      return std::unique_ptr<TGlyphRenderer>();
    }
  }();
  return glyphs.get();
}

using TCell = std::variant<int64_t, double, std::string>;

// Reads the input as choices; past its end every choice is 0.
class TChoices {
public:
  TChoices(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool Done() const { return p_ == end_; }
  uint8_t Byte() { return p_ == end_ ? 0 : *p_++; }
  // The next `count` bytes as a little-endian number.
  uint32_t Little(int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i)
      v |= uint32_t{Byte()} << (8 * i);
    return v;
  }
  template <typename T, size_t N> const T& Pick(const std::array<T, N>& from) {
    return from[Byte() % N];
  }
  TCell Value() {
    static constexpr std::array<int64_t, 20> kPlain = {
        0, 1, 2, 3, 4, 8, 10, 12, 16, 50, 100, 255, 256, 480, 500, 640, 1000, 1024, 8192, 10000};
    static constexpr std::array<int64_t, 7> kExtreme = {
        INT32_MAX, INT32_MIN, INT32_MIN + 1, -1, int64_t{1} << 40, -(int64_t{1} << 40), 0};
    const uint8_t kind = Byte();
    if (kind < 112)
      return int64_t{kind % 64} - 8;
    if (kind < 160)
      return kPlain[kind % kPlain.size()];
    if (kind < 184)
      return kExtreme[kind % kExtreme.size()];
    if (kind < 192)
      return kind % 2 ? 1e300 : -1e300;
    if (kind < 224)
      return int64_t{static_cast<int16_t>(Little(2))};
    return int64_t{static_cast<int32_t>(Little(4))};
  }

private:
  const uint8_t* p_;
  const uint8_t* end_;
};

constexpr std::array<int64_t, 30> kCommands = {0,  1,  11, 12, 13, 14, 19, 21, 22, 23,
                                               24, 29, 71, 72, 73, 74, 75, 76, 77, 78,
                                               80, 81, 82, 83, 85, 86, 87, 91, 12, 22};
const std::array<std::string, 12> kTexts = {
    "a.bmp", "m.bmp",  "w.wav",  "b.jpg", "あいう", "はい",
    "Sub",   "Script", "NoSuch", "",      "CD",     "いろはにほへと\r\nちりぬるを"};
const std::array<std::string, 4> kLabels = {"", "a.qda", "none.qda", "w.wav"};
const char* const kNumericColumns[] = {
    "ExecTime", "Image_ID", "command_mode", "ID1",    "c1",     "c2",      "c3",    "c4",      "c5",
    "c6",       "c7",       "Effect",       "e_time", "e_mode", "e_start", "e_end", "e_FileID"};

void Bind(sqlite3_stmt* stmt, int i, const TCell& cell) {
  if (const auto* n = std::get_if<int64_t>(&cell))
    sqlite3_bind_int64(stmt, i, *n);
  else if (const auto* d = std::get_if<double>(&cell))
    sqlite3_bind_double(stmt, i, *d);
  else
    sqlite3_bind_text(stmt, i, std::get<std::string>(cell).c_str(), -1, SQLITE_TRANSIENT);
}

// A fresh quillet.dat with the rows the input chooses, in Script and in a second table Sub.
void MakeDatabase(const std::string& path, TChoices& in) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    fs::remove(path + suffix);
  std::unique_ptr<TDatabase> db = TDatabase::CreateNew(path);
  db->CreateScriptTable("Sub");
  std::string names = "seq_no, command, text_exec, label", marks = "?, ?, ?, ?";
  for (const char* column : kNumericColumns) {
    names += std::string(", ") + column;
    marks += ", ?";
  }
  const int rows = 1 + in.Byte() % 24;
  for (int i = 0; i < rows; ++i) {
    const uint8_t how = in.Byte();
    const std::string table = how % 8 == 0 ? "Sub" : "Script";
    sqlite3_stmt* stmt =
        db->Prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
    Bind(stmt, 1, how % 16 == 1 ? in.Value() : TCell{int64_t{(i + 1) * 10}});
    Bind(stmt, 2, in.Pick(kCommands));
    Bind(stmt, 3, in.Pick(kTexts));
    Bind(stmt, 4, in.Pick(kLabels));
    int column = 5;
    // Rows mostly start at once; the rest of the columns take any value.
    Bind(stmt, column++, how % 4 == 2 ? in.Value() : TCell{int64_t{0}});
    for (size_t c = 1; c < std::size(kNumericColumns); ++c)
      Bind(stmt, column++, in.Value());
    if (sqlite3_step(stmt) != SQLITE_DONE)
      db->Fail("insert");
    sqlite3_reset(stmt);
  }
}

// Timer ticks (or idle calls) until the run ends or the bounds are reached, answering click
// waits with clicks the input places.
void Drive(TMainForm& form, TFuzzHost& host, TChoices& in) {
  for (int entry = 0; entry < kMaxEntries && !host.OutOfBounds(); ++entry) {
    if (host.timerEnabled && !form.SystemRun.bRunning)
      form.Timer1Timer();
    else if (host.idleHook && !form.SystemRun.bRunning)
      form.FormIdle();
    else
      break;
    if (form.key_wait || !form.Scene.SelectIDList.empty()) {
      const int x = in.Byte() * 640 / 256, y = in.Byte() * 480 / 256;
      form.FormMouseMove(x, y);
      form.FormMouseDown(x, y);
      form.FormClick();
    }
  }
  form.SequenceStop();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 0); // mixed, never heard
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = GameFolder();
  fs::current_path(folder);
  TChoices in(data, size);
  const bool development = in.Byte() % 2 == 1;
  static constexpr std::array<const char*, 7> kTicks = {"50", "50", "16",        "1",
                                                        "0",  "-1", "2147483647"};
  const char* d_time = in.Pick(kTicks);
  const std::string database = (folder / "quillet.dat").string();
  try {
    MakeDatabase(database, in);
  } catch (const std::exception&) {
    return 0;
  }

  // One sound device for every input: opening and closing it would take most of a run. Each
  // game's end stops its channels and frees its waves.
  static TSoundSystem sound(folder.string() + "/", [](const std::string&) {});
  TFuzzHost host;
  TMainForm form(host, &sound, Glyphs(), TMainForm::Options{folder.string() + "/", development});
  host.form = &form;
  host.trace = std::getenv("QUILLET_FUZZ_TRACE") != nullptr;
  int rows = 0;
  form.TraceRow = [&form, &host, &rows](const TScriptRow& r) {
    if (host.trace)
      std::fprintf(stderr, "row %d %d\n", int(r.seq_no), int(r.command));
    if (++rows > kMaxRows)
      form.SequenceStop(); // the row still runs; the pass ends after it
  };
  form.RunPanel.edtDTime = d_time;
  form.FormCreate();
  form.Scene.PictureBudget.SetLimit(kPictureMemory);
  TDataModule1 module(database);
  form.SetDataModule(&module);
  if (development)
    form.btnExecClick();
  Drive(form, host, in);
  form.FormClose();
  host.form = nullptr;
  return 0;
}
