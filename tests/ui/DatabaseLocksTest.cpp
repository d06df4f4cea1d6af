// The development window beside other programs: whatever the writer does in it, another program
// that reads quillet.dat afterwards finds the database in use (so it leaves the WAL alone) and
// sees every row the window has posted.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "RunTool.h"
#include "WorkbenchFixture.h"
#include "ui/workbench/GameCheckDialog.h"
#include "ui/workbench/PictureOpenDialog.h"

namespace {

/// Answers the next file dialog that opens: chooses `file`, or cancels when it is empty.
void AnswerNextFileDialog(const std::string& file = {}) {
  QTimer::singleShot(0, [file] {
    WaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); });
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    // Let it list, type and preview the folder as it would while a writer looks.
    QTest::qWait(300);
    if (file.empty()) {
      dialog->reject();
      return;
    }
    dialog->selectNameFilter(dialog->nameFilters().back()); // every file
    // Typed into the name box, as a writer would.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QString::fromStdString(file));
    QTest::qWait(100);
    QMetaObject::invokeMethod(dialog, "accept");
    if (!WaitFor([dialog] { return !dialog->isVisible(); }, 1000)) {
      ADD_FAILURE() << "the dialog did not take " << file << " but "
                    << dialog->selectedFiles().join(',').toStdString();
      dialog->reject();
    }
  });
}

struct TWriterAction {
  const char* what;
  std::function<void(TDevWindow&, const std::string& database)> run;
};

void PrintTo(const TWriterAction& action, std::ostream* os) { *os << action.what; }

void Trigger(TDevWindow& dev, const char* action) {
  QAction* a = dev.Window().findChild<QAction*>(action);
  ASSERT_NE(a, nullptr) << action;
  a->trigger();
}

void Click(TDevWindow& dev, const char* button) { dev.Find<QPushButton>(button)->click(); }

const TWriterAction kActions[] = {
    {"the picture dialog, cancelled",
     [](TDevWindow& dev, const std::string&) {
       AnswerNextFileDialog();
       Trigger(dev, "ScrollGrpOpen");
     }},
    {"quillet.dat opened as a picture",
     [](TDevWindow& dev, const std::string& db) {
       AnswerNextFileDialog(db);
       Trigger(dev, "AlphaGrpOpen");
     }},
    {"the picture dialog's preview of quillet.dat",
     [](TDevWindow& dev, const std::string& db) {
       TGrpOpenDialog dialog(QString::fromStdString(dev.Form().strExecPath), &dev.Window());
       emit dialog.currentChanged(QString::fromStdString(db));
     }},
    {"the sound-name dialog",
     [](TDevWindow& dev, const std::string&) {
       AnswerNextFileDialog();
       Click(dev, "btnSoundName_Get");
     }},
    {"the main query moved to quillet.dat itself",
     [](TDevWindow& dev, const std::string& db) {
       AnswerNextFileDialog(db);
       Trigger(dev, "mnLoadMainMDB");
     }},
    {"the sub query moved to db.mdb, a link to quillet.dat",
     [](TDevWindow& dev, const std::string& db) {
       const auto link = std::filesystem::path(db).parent_path() / "db.mdb";
       std::filesystem::create_symlink(db, link);
       AnswerNextFileDialog(link.string());
       Trigger(dev, "mnLoadSubMDB");
     }},
    {"the game check",
     [](TDevWindow& dev, const std::string&) {
       Trigger(dev, "mnGameCheck");
       if (auto* dialog = dev.Window().findChild<TGameCheckDialog*>())
         dialog->close();
     }},
    {"the table tools on db.mdb, a link to quillet.dat",
     [](TDevWindow& dev, const std::string& db) {
       std::filesystem::create_symlink(db, std::filesystem::path(db).parent_path() / "db.mdb");
       dev.Find<QComboBox>("cmbTable")->showPopup();
       dev.Find<QComboBox>("cmbTable")->hidePopup();
       dev.Find<QLineEdit>("edtDstScript")->setText("scratch");
       Click(dev, "btmNewTable");
       Click(dev, "btnCopyAllScript");
       Click(dev, "btnDestroyTable");
     }},
    {"the console",
     [](TDevWindow& dev, const std::string&) {
       dev.Find<QPlainTextEdit>("CMDMemo")->setPlainText("SELECT * FROM Script");
       Click(dev, "btnShow");
       dev.Find<QPlainTextEdit>("CMDMemo")->setPlainText("UPDATE Script SET c1 = 1");
       Click(dev, "btnScriptEdit");
     }},
    {"a run of a row that names quillet.dat as its picture",
     [](TDevWindow& dev, const std::string&) {
       TQuery& q = dev.Data().adoMAIN;
       q.Edit();
       q.SetField("command", int64_t{1});
       q.SetField("text_exec", std::string("quillet.dat"));
       q.Post();
       Click(dev, "btnExec");
       WaitFor([&dev] { return !dev.Form().RunPanel.btnExecRed; });
     }},
};

class DatabaseLocks : public ::testing::TestWithParam<TWriterAction> {
protected:
  std::filesystem::path Wal() const { return folder.DatabasePath() + "-wal"; }
  /// What another program reading the database now sees of `sql`'s first column.
  std::string Reader(const std::string& sql) {
    const TToolRun run =
        RunTool("quillet-test-reader", {folder.DatabasePath(), sql}, scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  }

  TGameFolder folder;
  TGameFolder scratch; // where the reader runs, away from the game
};

TEST_P(DatabaseLocks, AReaderAfterTheActionLeavesTheWalAndSeesANewRowAtOnce) {
  folder.AddScriptRow({{"seq_no", 10}, {"command", 84}});
  TDevWindow dev(folder);
  TMessageCatcher boxes;
  ASSERT_TRUE(std::filesystem::exists(Wal()));
  GetParam().run(dev, folder.DatabasePath());
  QTest::qWait(50);
  EXPECT_EQ(Reader("SELECT count(*) FROM Script"), "1\n");
  ASSERT_TRUE(std::filesystem::exists(Wal())) << "the reader took the database for unused";

  // A row the writer then posts reaches the other program at once, not at the window's exit.
  TQuery& q = dev.Data().adoMAIN;
  q.Append();
  q.SetField("seq_no", int64_t{20});
  q.SetField("command", int64_t{83});
  q.Post();
  EXPECT_EQ(Reader("SELECT seq_no FROM " + dev.Form().table_name + " WHERE command = 83"), "20\n");
  EXPECT_TRUE(std::filesystem::exists(Wal()));
}

// Each case by its description, in capitalised words ("ThePictureDialogCancelled").
std::string CaseName(const ::testing::TestParamInfo<TWriterAction>& info) {
  std::string name;
  bool wordStart = true;
  for (const char* c = info.param.what; *c; ++c) {
    const bool alnum = std::isalnum(static_cast<unsigned char>(*c));
    if (alnum)
      name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    wordStart = !alnum;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(WriterActions, DatabaseLocks, ::testing::ValuesIn(kActions), CaseName);

} // namespace
