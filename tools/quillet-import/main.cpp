// quillet-import: writes an old Jet 3 or Jet 4 quillet.dat as the SQLite file the program reads.

#include <iostream>
#include <string>

#include "database/JetImport.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]).rfind("-", 0) == 0) {
    std::cerr << "usage: quillet-import OLD.dat NEW.dat\n";
    return 2;
  }
  try {
    for (const TJetTableCount& t : ImportJet(argv[1], argv[2]))
      std::cout << t.name << ": " << t.rows << " rows\n";
    return 0;
  } catch (const EJetImportError& e) {
    std::cerr << "quillet-import: " << e.what() << '\n';
    return 1;
  }
}
