#include "authoring/DatabaseFaultText.h"

#include "base/Excerpt.h"

std::string FaultInEnglish(const EDatabaseError& e) {
  using TKind = TDatabaseFault::TKind;
  const TDatabaseFault& f = e.Fault();
  const std::string file = f.file.empty() ? std::string("the database") : f.file;
  const std::string table = "'" + Excerpt(f.table) + "'";
  switch (f.kind) {
  case TKind::Missing:
    return file + ": no such file";
  case TKind::OutsideFolder:
    return file + ": a link that leads out of the game folder";
  case TKind::NotAFile:
    return file + ": not a regular file";
  case TKind::PermissionDenied:
    return file + ": permission denied";
  case TKind::NotADatabase:
    return file + ": not a database";
  case TKind::Damaged:
    return file + ": the database is damaged";
  case TKind::Locked:
    return file + ": another program keeps the database locked";
  case TKind::NoTable:
    return file + ": the game has no table " + table + ", which the player reads";
  case TKind::NoColumn:
    return file + ": " + (f.table.empty() ? std::string("a table") : "table " + table) +
           " lacks the column '" + Excerpt(f.column) + "', which the player reads";
  case TKind::Other:
    break;
  }
  // Our own refusals carry their words; the engine's are named by its short description.
  return e.Code() == 0 ? e.what() : file + ": cannot be read (" + sqlite3_errstr(e.Code()) + ")";
}
