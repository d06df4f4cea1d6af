// quillet-test-reader DB SQL: another program reading a game's database, as sqlite3 would:
// it opens the file read-write, prints the first column of each result row and closes it.
// Exit status 0 on success, 1 when the database could not be read.

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillet-test-reader DB SQL\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, argv[2], -1, &st, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      std::printf("%s\n", reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  const bool ok = rc == SQLITE_DONE;
  if (!ok)
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
  sqlite3_finalize(st);
  // Closing as the last connection it can see checkpoints and deletes the WAL: exactly what
  // must not happen while the game holds the database open.
  sqlite3_close(db);
  return ok ? 0 : 1;
}
