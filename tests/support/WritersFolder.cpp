/*
 * Builds the game folder the publishing tests start from and reads files back for comparison.
 * MakeWritersFolder writes the loose files first, then the script rows that name them, and last
 * runs SQL over those rows and the save slots. That SQL must come last, since its updates only
 * touch rows already present.
 */
#include "WritersFolder.h"

#include <algorithm>
#include <fstream>

#include "JpegSamples.h"
#include "RunTool.h"
#include "SoundTestFiles.h"
#include "database/Database.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Picture(int size, uint32_t colour) {
  TWImage p(size, size);
  p.Fill(colour);
  return WriteBmp(p);
}

// Puts seq_no and command ahead of the other columns; `more` is taken by value, so the caller's
// list is not changed.
TRowSpec Row(int64_t seq, int64_t command, TRowSpec more = {}) {
  more.insert(more.begin(), {{"seq_no", seq}, {"command", command}});
  return more;
}
} // namespace

void MakeWritersFolder(TGameFolder& g) {
  const fs::path root = g.Path();
  PutFile(root / "bg.bmp", Picture(8, 0x336699));
  PutFile(root / "Pics" / "face.bmp", Picture(4, 0x00FF00));
  PutFile(root / "mask.bmp", Picture(8, 0x808080));
  // The 12 bytes are 2 × 2 pixels of 3 components, all 200.
  PutFile(root / "photo.JPG", EncodeJpeg(2, 2, JCS_RGB, 3, std::vector<uint8_t>(12, 200)));
  PutFile(root / "se" / "knock.wav", ToneWave({.Seconds = 0.05}));
  PutFile(root / "CD" / "track02.wav", ToneWave({.Seconds = 0.05}));
  std::ofstream(root / "game.ini") << "[game]\nName=Publish test\n";
  // Never for players: the writer's frames, working database, spare pictures, an old archive.
  PutFile(root / "Movie" / "run_00000.bmp", Picture(2, 0));
  PutFile(root / "unused.bmp", Picture(2, 0));
  PutFile(root / "chara.qda", {'o', 'l', 'd'});
  TDatabase::CreateNew((root / "db.mdb").string());

  // The names differ on purpose from those on disk: "Pics\\Face.BMP" and "pics/FACE.bmp" both mean
  // Pics/face.bmp, so a lookup has to cope with case and with either separator. The label column
  // varies too: absent, an archive name in two cases, a single space, and a name with a folder.
  const std::vector<TRowSpec> script{
      Row(10, 83, {{"label", "start"}}),
      Row(20, 1, {{"ID1", 1}, {"Image_ID", 10}, {"text_exec", "bg.bmp"}}),
      Row(30, 12, {{"ID1", 1}, {"Image_ID", 10}, {"c3", 8}, {"c4", 8}}),
      Row(40, 1,
          {{"ID1", 2}, {"Image_ID", 20}, {"text_exec", "Pics\\Face.BMP"}, {"label", "chara.qda"}}),
      // The same file spelt with '/', which the archive would not find under the first name.
      Row(50, 1,
          {{"ID1", 3}, {"Image_ID", 21}, {"text_exec", "pics/FACE.bmp"}, {"label", "CHARA.QDA"}}),
      Row(60, 1, {{"ID1", 4}, {"command_mode", 3}, {"text_exec", "mask.bmp"}, {"label", " "}}),
      Row(70, 1,
          {{"ID1", 5},
           {"Image_ID", 30},
           {"text_exec", "photo.JPG"},
           {"label", "data\\photos.qda"}}),
      Row(80, 73, {{"ID1", 0}, {"command_mode", 1}, {"text_exec", "se/knock.wav"}}),
      Row(90, 75, {{"ID1", 1}, {"text_exec", "SE/KNOCK.WAV"}}), // one entry, found in any case
      Row(100, 87, {{"ID1", 100}, {"command_mode", 1}, {"text_exec", "bg.bmp"}}),
      Row(110, 71, {{"ID1", 2}}),
      Row(120, 80),
      Row(130, 91, {{"text_exec", "chapter2"}}),
  };
  g.AddRows("Script", script);
  g.AddRows("chapter2",
            {Row(1, 83), // a switch goes on after the table's first row
             Row(10, 1, {{"ID1", 6}, {"Image_ID", 40}, {"text_exec", "BG.BMP"}}), Row(20, 80)});
  // The updates of TickCount have no WHERE, so every row of both tables carries a mark. Slots 3
  // and 100 are updated and so must exist already, as an UPDATE that matches nothing passes
  // silently; slot 50 is inserted. The three blobs differ in their last byte, which tells them
  // apart after a copy.
  g.Exec("BEGIN; UPDATE Script SET TickCount = 7; UPDATE chapter2 SET TickCount = 3;"
         "UPDATE SaveLoad SET seq_no = '10', ScriptName = 'Script', memo = 'saved', "
         "ScreanShot = x'424d00', flag0 = 5 WHERE SaveNo = 3;"
         "UPDATE SaveLoad SET memo = 'found', ScreanShot = x'424d01' WHERE SaveNo = 100;"
         "INSERT INTO SaveLoad (SaveNo, seq_no, ScriptName, memo, ScreanShot) "
         "VALUES (50, '10', 'Script', ' ', x'424d02'); COMMIT");
}

// A missing file gives an empty vector rather than an error, so a test comparing against it should
// know the name exists.
std::vector<uint8_t> WritersFile(const TGameFolder& g, const std::string& name) {
  return ReadFileBytes(g.Path() / name);
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> names;
  // Folders themselves are skipped, so an empty one leaves no trace in the list.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    if (!e.is_directory())
      names.push_back(e.path().lexically_relative(folder).generic_string());
  // Directory iteration has no fixed order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}
