// The game check's dialog: the findings as lines, the summary, a re-check after a fix, and a
// chosen line naming its row.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include "GameFolder.h"
#include "ui/workbench/GameCheckDialog.h"

// Opens the dialog on a script whose second row is faulty, follows that finding from the list to
// the signal naming its row, then repairs the row and checks again. The constructor runs the first
// check, so the rows must be added before it.
TEST(GameCheckDialog, ListsTheFindingsAndNamesTheRowOfAChosenOne) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 83}});
  folder.AddScriptRow({{"seq_no", 7}, {"command", 82}, {"c3", 99}});
  TGameCheckDialog dialog(nullptr, folder.Path(), false);
  auto* list = dialog.findChild<QTreeWidget*>("lvFindings");
  auto* summary = dialog.findChild<QLabel*>("lblSummary");
  ASSERT_TRUE(list && summary && dialog.findChild<QPushButton*>("btnRecheck") &&
              dialog.findChild<QPushButton*>("btnClose"));
  ASSERT_EQ(list->topLevelItemCount(), 1);
  const QTreeWidgetItem* line = list->topLevelItem(0);
  EXPECT_EQ(line->text(1), "Script");
  EXPECT_EQ(line->text(2), "7");
  EXPECT_TRUE(line->text(3).contains("99"));
  EXPECT_TRUE(summary->text().contains("1"));

  QSignalSpy chosen(&dialog, &TGameCheckDialog::findingActivated);
  // Emitting the signal directly avoids depending on which mouse or key gesture the platform uses
  // to activate an item.
  emit list->itemActivated(list->topLevelItem(0), 0);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen[0][0].toString(), "quillet.dat");
  EXPECT_EQ(chosen[0][1].toString(), "Script");
  EXPECT_EQ(chosen[0][2].toLongLong(), 7);

  // Only c3 changes, from 99 to 1, so the emptied list is due to that value.
  folder.Exec("UPDATE Script SET c3 = 1 WHERE seq_no = 7");
  dialog.findChild<QPushButton*>("btnRecheck")->click();
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_EQ(summary->text(), QStringLiteral("問題は見つかりませんでした"));
}
