// Publishing from the development window: the File menu's entry asks for the destination, the
// dialog shows the publisher's steps while the workbench keeps the writer's database open, and
// the writer is told what came of it.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "WorkbenchFixture.h"
#include "WritersFolder.h"
#include "authoring/GameCheck.h"
#include "ui/workbench/PublishDialog.h"

namespace fs = std::filesystem;

namespace {

TEST(PublishDialog, ShowsEachStepOnItsBarAndEndsFull) {
  TGameFolder writer, shelf;
  MakeWritersFolder(writer);
  TPublishDialog dialog(nullptr, writer.Path(), shelf.Path() / "dist");
  auto* bar = dialog.findChild<QProgressBar*>("pbPublish");
  auto* step = dialog.findChild<QLabel*>("lblStep");
  ASSERT_TRUE(bar && step && dialog.findChild<QPushButton*>("btnCancel"));
  EXPECT_EQ(bar->accessibleName(), "進み具合");

  EXPECT_TRUE(dialog.Run().Published());
  EXPECT_GT(bar->maximum(), 5);
  EXPECT_EQ(bar->value(), bar->maximum());
  TPublishProgress last;
  last.step = TPublishStep::CheckPublished;
  EXPECT_EQ(step->text(), TPublishDialog::StepText(last));
  EXPECT_TRUE(CheckGame(shelf.Path() / "dist").empty());
}

// Triggers the File menu's entry in the open workbench, choosing `dist` in the folder dialog
// (opened, or typed into its name box); the texts of the message boxes that follow.
std::vector<std::string> PublishFromMenu(TDevWindow& dev, const fs::path& dist, bool& asked,
                                         bool typed = false) {
  QAction* entry = dev.Find<QAction>("mnPublish");
  EXPECT_EQ(entry->text(), "配布用に書き出す…");
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* ask = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!ask || ask->objectName() != "PublishFolderDialog")
      return;
    asked = ask->testOption(QFileDialog::DontUseNativeDialog);
    if (typed)
      ask->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QString::fromStdString(dist.string()));
    else
      ask->setDirectory(QString::fromStdString(dist.string())); // opened, as the writer does
    QMetaObject::invokeMethod(ask, "accept");                   // a protected slot
  });
  answer.start();
  TMessageCatcher messages;
  entry->trigger();
  return messages.texts;
}

TEST(PublishDialog, TheFileMenuPublishesBesideTheOpenWorkbenchAndSaysHowItWent) {
  TGameFolder writer, shelf;
  MakeWritersFolder(writer);
  TDevWindow dev(writer);
  const fs::path dist = shelf.Path() / "dist";
  fs::create_directory(dist); // the dialog picks an existing folder, made empty for the game
  bool asked = false;
  const std::vector<std::string> said = PublishFromMenu(dev, dist, asked);
  EXPECT_TRUE(asked);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("書き出しました"), std::string::npos) << said[0];
  EXPECT_NE(said[0].find(dist.string()), std::string::npos) << said[0];
  EXPECT_TRUE(CheckGame(dist).empty());
  // The workbench still writes its database, which kept the writer's read marks.
  EXPECT_EQ(writer.QueryInt("SELECT min(TickCount) FROM Script"), 7);
  dev.Data().Database().Exec("UPDATE Script SET c1 = 44 WHERE seq_no = 10");
  EXPECT_EQ(writer.QueryInt("SELECT c1 FROM Script WHERE seq_no = 10"), 44);

  // The same folder again is no longer empty: refused, and said so.
  const std::vector<std::string> again = PublishFromMenu(dev, dist, asked);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], "書き出せませんでした");

  // A new folder's name typed in: the folder is made and the game published into it.
  const fs::path fresh = shelf.Path() / "fresh";
  const std::vector<std::string> typed = PublishFromMenu(dev, fresh, asked, true);
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_NE(typed[0].find("書き出しました"), std::string::npos) << typed[0];
  EXPECT_TRUE(CheckGame(fresh).empty());
}

} // namespace
