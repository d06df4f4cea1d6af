/*
 * Words the two reasons a table switch can fail, passing the table's name through Excerpt before
 * quoting it.
 */
#include "interpreter/TableSwitchFault.h"

#include "base/Excerpt.h"
#include "base/Saying.h"

std::string TableSwitchNotPlain(const std::string& table) {
  return Say("Quillet", "テーブル '%1' への切り替え: 名前は英数字と _ だけで書きます")
      .arg(Excerpt(table));
}

std::string TableSwitchMissing(const std::string& table) {
  return Say("Quillet", "テーブル '%1' への切り替え: そのテーブルはありません").arg(Excerpt(table));
}
