// The story map's window: a run of the explorer in the background on a new game, its map shown
// with a box per scene, a click on a box naming its row, and the unreachable rows handed on.

#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "GameFolder.h"
#include "WorkbenchFixture.h"
#include "authoring/NewGame.h"
#include "database/Database.h"
#include "ui/workbench/StoryMapDialog.h"

TEST(StoryMapDialog, ShowsTheMapAndAClickOnASceneNamesItsRow) {
  TGameFolder scratch;
  const std::filesystem::path game = CreateNewGame(scratch.Path() / "game").folder;
  TDatabase((game / "quillet.dat").string())
      .Exec("INSERT INTO Script (seq_no, command, label) VALUES (1500, 83, 'secret')");
  TStoryMapDialog dialog(nullptr, QString::fromStdString(game.string()),
                         QStringLiteral(QUILLET_BINARY_DIR "/quillet-explore"));
  dialog.resize(800, 600);
  dialog.show();
  QSignalSpy unreached(&dialog, &TStoryMapDialog::unreachedRows);
  QSignalSpy activated(&dialog, &TStoryMapDialog::sceneActivated);
  dialog.Run();
  ASSERT_TRUE(WaitFor([&] { return !dialog.Running() && unreached.count() == 1; }, 20000));
  const auto rows = unreached[0][0].value<QMap<QString, QSet<qint64>>>();
  EXPECT_EQ(rows.value("Script"), QSet<qint64>{1500});
  EXPECT_EQ(dialog.Scenes().size(), 4); // the starter's three labels and the one added
  auto* view = dialog.findChild<QGraphicsView*>("gvMap");
  ASSERT_TRUE(view);
  const QString hill = QStringLiteral("scene-Script-1000");
  const QRectF box = dialog.SceneBox(hill);
  ASSERT_FALSE(box.isEmpty());
  view->centerOn(box.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(box.center()));
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated[0][0].toString(), "Script");
  EXPECT_EQ(activated[0][1].toLongLong(), 1000);
  // Beside the boxes nothing is picked.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->mapFromScene(box.topLeft() - QPointF(40, 40)));
  EXPECT_EQ(activated.count(), 1);
  EXPECT_EQ(dialog.findChild<QProgressBar*>("pbExplore")->value(), 1);
}

// The tool speaks the interface's language; its progress reads the same either way.
TEST(StoryMapDialog, ReadsTheToolsProgressInEitherLanguage) {
  const struct {
    const char* line;
    QList<int> numbers; // done, started, states, covered, rows
  } cases[] = {
      {"explore: 1 of 2 routes done, 27 states, 30 of 241 rows covered", {1, 2, 27, 30, 241}},
      {"explore: ルート 2 本のうち 1 本が終わり、状態 27 個、241 行のうち 30 行を通りました",
       {1, 2, 27, 30, 241}},
      {"2 routes, 353 states, 241 of 241 rows covered", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExploreProgressOf(QString::fromUtf8(c.line)), c.numbers) << c.line;
}
