// quillet-import: writes an old Jet 3 or Jet 4 quillet.dat as the SQLite file the program reads.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/CommandArgs.h"
#include "base/LocaleText.h"
#include "base/Saying.h"
#include "database/JetImport.h"

// Takes two file names, lets ImportJet do the whole conversion, and prints the row count it
// returns for each table.
int main(int argc, char** argv) {
  TCommandArgs cli(
      "quillet-import", Say("Quillet", "使い方: quillet-import OLD.dat NEW.dat\n"),
      Say("Quillet", "古いプログラムの Jet 3 または Jet 4 のファイル OLD.dat の全テーブルを行ごと、"
                     "新しい SQLite の\nファイル NEW.dat (まだないこと) に書き、テーブルごとの"
                     "行数を表示する。\n"));
  cli.Note(Say("Quillet", "終了ステータス: 0 変換した、1 変換しなかった (テーブルと行を示す。何も"
                          "残さない)、\n2 使い方の誤り。"));
  std::vector<std::string> files;
  // Passing files lets Parse collect the plain arguments, in order: the old file first, then the
  // new one.
  if (const std::optional<int> status = cli.Parse(argc, argv, &files))
    return *status;
  if (files.size() != 2)
    return cli.Refuse(Say("Quillet", "ファイルが二つ要ります: 古い OLD.dat と新しい NEW.dat"));
  try {
    // ImportJet runs to its end before the first pass of the loop, so a conversion that throws
    // prints no counts at all.
    for (const TJetTableCount& t : ImportJet(files[0], files[1]))
      std::cout << InLocale(Say("Quillet", "%1: %2 行").arg(t.name).arg(t.rows)) << "\n";
    return 0;
  } catch (const EJetImportError& e) {
    std::cerr << "quillet-import: " << InLocale(e.what()) << '\n';
    return 1;
  }
}
