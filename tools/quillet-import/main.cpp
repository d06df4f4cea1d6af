// quillet-import: writes an old Jet 3 or Jet 4 quillet.dat as the SQLite file the program reads.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/CommandArgs.h"
#include "database/JetImport.h"

int main(int argc, char** argv) {
  TCommandArgs cli(
      "quillet-import", "usage: quillet-import OLD.dat NEW.dat\n",
      "Writes every table of the old program's Jet 3 or Jet 4 file OLD.dat, with its rows, into\n"
      "the new SQLite file NEW.dat (which must not exist yet) and prints each table's row "
      "count.\n");
  cli.Note("Exit status: 0 imported, 1 not imported (the message names the table and row; nothing");
  cli.Note("is left behind), 2 bad usage.");
  std::vector<std::string> files;
  if (const std::optional<int> status = cli.Parse(argc, argv, &files))
    return *status;
  if (files.size() != 2)
    return cli.Refuse("two files are needed: the old OLD.dat and the new NEW.dat");
  try {
    for (const TJetTableCount& t : ImportJet(files[0], files[1]))
      std::cout << t.name << ": " << t.rows << " rows\n";
    return 0;
  } catch (const EJetImportError& e) {
    std::cerr << "quillet-import: " << e.what() << '\n';
    return 1;
  }
}
