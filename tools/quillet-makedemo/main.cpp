// quillet-makedemo SRC OUT: builds the bundled demo game folder. Every picture, wave and the
// music are generated here, with fixed seeds, and packed into compressed QDA archives; the
// same bytes are also laid out as loose files beside them, so development mode (which reads
// loose files) runs the demo too. The scenario rows of SRC/script.sql go into OUT/quillet.dat.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Archives.h"
#include "Database.h"
#include "Pictures.h"
#include "Sounds.h"
#include "base/CommandArgs.h"
#include "base/LocaleText.h"
#include "base/Saying.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {
std::vector<TQDAPackEntry> AsEntries(std::vector<TNamedPicture> pictures) {
  std::vector<TQDAPackEntry> entries;
  for (TNamedPicture& p : pictures)
    entries.push_back({p.Name, WriteBmp(p.Image)});
  return entries;
}

std::vector<TQDAPackEntry> AsEntries(std::vector<TNamedSound> sounds) {
  std::vector<TQDAPackEntry> entries;
  for (TNamedSound& s : sounds)
    entries.push_back({s.Name, WaveFileBytes(s.Sound)});
  return entries;
}

void BuildAssets(const fs::path& out) {
  fs::create_directories(out / "CD");
  WriteFileAtomically(out / "CD" / "track02.wav", WaveFileBytes(MakeMusic()));
  std::vector<TArchivePlan> plans{
      {out / "bg.qda", AsEntries(MakeBackgrounds())},
      {out / "chara.qda", AsEntries(MakeFigures())},
      {out / "fx.qda", AsEntries(MakeEffectPictures())},
      {out / "se.qda", AsEntries(MakeSoundEffects())},
  };
  WriteLooseFiles(out, plans);
  WriteArchives(std::move(plans));
}
} // namespace

int main(int argc, char** argv) {
  TCommandArgs cli(
      "quillet-makedemo", Say("Quillet", "使い方: quillet-makedemo SRC_DIR OUT_DIR\n"),
      Say("Quillet",
          "デモのソース SRC_DIR (ソースツリーの demo/) からデモのゲームフォルダ OUT_DIR を作る: "
          "生成した\n画像・音・音楽をアーカイブに詰め、ばらのファイルとしても置き、quillet.dat に "
          "SRC_DIR/script.sql の\n行を入れる。\n残っている行のセーブと既読は作り直しても残る。\n"));
  cli.Note(
      Say("Quillet", "終了ステータス: 0 作った、1 失敗した (理由を表示する)、2 使い方の誤り。"));
  std::vector<std::string> folders;
  if (const std::optional<int> status = cli.Parse(argc, argv, &folders))
    return *status;
  if (folders.size() != 2)
    return cli.Refuse(Say("Quillet", "フォルダが二つ要ります: SRC_DIR と OUT_DIR"));
  try {
    const fs::path src = folders[0], out = folders[1];
    fs::create_directories(out);
    fs::create_directories(out / "Movie");
    BuildAssets(out);
    BuildDatabase(src, out);
    // The game's own declarations (its voice channels) travel with it.
    fs::copy_file(src / "game.ini", out / "game.ini", fs::copy_options::overwrite_existing);
  } catch (const std::exception& e) {
    std::cerr << "quillet-makedemo: " << InLocale(e.what()) << "\n";
    return 1;
  }
  return 0;
}
