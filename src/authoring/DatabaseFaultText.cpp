/*
 * Turns a database error into one sentence for the user, choosing it by the kind of fault and
 * falling back on the error code when no kind fits.
 */
#include "authoring/DatabaseFaultText.h"

#include "base/Excerpt.h"
#include "base/Saying.h"

std::string FaultInWords(const EDatabaseError& e) {
  using TKind = TDatabaseFault::TKind;
  const TDatabaseFault& f = e.Fault();
  // A fault without a file still needs a subject for its sentence, so a general word takes the
  // name's place.
  const std::string file = f.file.empty() ? Say("Quillet", "データベース") : f.file;
  const std::string table = Excerpt(f.table);
  switch (f.kind) {
  case TKind::Missing:
    return Say("Quillet", "%1: ファイルがありません").arg(file);
  case TKind::OutsideFolder:
    return Say("Quillet", "%1: ゲームフォルダの外を指すリンクです").arg(file);
  case TKind::NotAFile:
    return Say("Quillet", "%1: 普通のファイルではありません").arg(file);
  case TKind::PermissionDenied:
    return Say("Quillet", "%1: 読む権限がありません").arg(file);
  case TKind::NotADatabase:
    return Say("Quillet", "%1: データベースではありません").arg(file);
  case TKind::Damaged:
    return Say("Quillet", "%1: データベースが壊れています").arg(file);
  case TKind::Locked:
    return Say("Quillet", "%1: ほかのプログラムがデータベースをロックしています").arg(file);
  case TKind::NoTable:
    return Say("Quillet", "%1: プレイヤーが読むテーブル '%2' がありません").arg(file).arg(table);
  case TKind::NoColumn:
    // The table is not known for each missing column; without this case the sentence would quote
    // an empty name.
    if (f.table.empty())
      return Say("Quillet", "%1: テーブルにプレイヤーが読む列 '%2' がありません")
          .arg(file)
          .arg(Excerpt(f.column));
    return Say("Quillet", "%1: テーブル '%2' にプレイヤーが読む列 '%3' がありません")
        .arg(file)
        .arg(table)
        .arg(Excerpt(f.column));
  case TKind::Other:
    break;
  }
  // Our own refusals carry their words; the engine's are named by its short description.
  if (e.Code() == 0)
    return e.what();
  // sqlite3_errstr describes the code alone, for example "disk I/O error" for 10, so no SQL text
  // gets into the message.
  return Say("Quillet", "%1: 読めません (%2)").arg(file).arg(sqlite3_errstr(e.Code()));
}
