// The questions before progress is lost, on the real window: each action goes ahead on "はい",
// leaves everything as it was on "いいえ", and is not asked at all once the settings' save page
// turns its question off.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "WindowGame.h"
#include "WorkbenchFixture.h"
#include "shell/SaveLoad.h"
#include "ui/player/SaveLoadDialog.h"

namespace {

// Answers every question box that opens while `act` runs and until every box and dialog it
// opened is closed again; counts them and keeps the last text.
struct TAnswers {
  explicit TAnswers(bool yes = true) : yes(yes) {}
  bool yes;
  int asked = 0;
  QString text;
  // With a dialog open, `onDialog` runs once on it (a question it asks is answered too).
  std::function<void(TSaveLoadForm&)> onDialog;

  void During(const std::function<void()>& act) {
    bool dialogSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal);
          box && box->objectName() == QStringLiteral("ConfirmBox")) {
        ++asked;
        text = box->text();
        box->findChild<QPushButton*>(yes ? "Yes" : "No")->click();
      } else if (auto* dialog = qobject_cast<TSaveLoadForm*>(modal); dialog && onDialog) {
        if (!dialogSeen) {
          dialogSeen = true;
          // Later: a question the click asks needs this poll free to answer it.
          QTimer::singleShot(0, dialog, [this, dialog] { onDialog(*dialog); });
        } else {
          dialog->close();
        }
      }
    });
    poll.start(10);
    act();
    EXPECT_TRUE(WaitFor([&] {
      return (!onDialog || dialogSeen) && !QApplication::activeModalWidget();
    })) << "a box or dialog stayed open";
  }
};

struct ConfirmWindow : ::testing::Test {
  TWindowGame game;
  void Start(const TPlayerSettings& s = {}) {
    game.Start(s);
    game.form->FormClick(); // on to row 3: flag 1 set, waiting again
    for (int i = 0; i < 5; ++i)
      game.form->Timer1Timer();
    ASSERT_EQ(game.form->Flag[1], 1);
  }
  QAction* Entry(const char* name) { return game.window->findChild<QAction*>(name); }
  // The game went back to its start: the flags are cleared.
  bool Restarted() { return game.form->Flag[1] == 0; }
  // Clicks slot k's button with the action chosen (0 save, 1 load, 2 erase).
  static void Run(TSaveLoadForm& d, int k, int action) {
    d.findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(k + 1))->setCurrentIndex(action);
    d.findChild<QPushButton*>(QStringLiteral("Button%1").arg(k + 1))->click();
  }
};
} // namespace

TEST_F(ConfirmWindow, RestartAndReturnToTheOpeningGoAheadOnlyOnYes) {
  for (const char* entry : {"MN_SkipToStart", "MN_ReturnOpenning"})
    for (bool yes : {false, true}) {
      Start();
      TAnswers answers(yes);
      answers.During([&] { Entry(entry)->trigger(); });
      EXPECT_EQ(answers.asked, 1) << entry;
      EXPECT_EQ(Restarted(), yes) << entry << " yes " << yes;
      game.Stop();
    }
}

TEST_F(ConfirmWindow, ExitAsksFirst) {
  Start();
  TAnswers no(false);
  no.During([&] { Entry("MI_SysExit")->trigger(); });
  EXPECT_EQ(no.asked, 1);
  EXPECT_EQ(no.text, QStringLiteral("ゲームを終了しますか？"));
  EXPECT_TRUE(game.window->isVisible());
  TAnswers yes(true);
  yes.During([&] { Entry("MI_SysExit")->trigger(); });
  EXPECT_EQ(yes.asked, 1);
  EXPECT_FALSE(game.window->isVisible());
}

// In the dialog: overwriting a saved slot, erasing it, and loading it or an empty slot.
TEST_F(ConfirmWindow, TheDialogAsksBeforeOverwriteEraseAndLoad) {
  struct Case {
    int slot, action;
    const char* question; // nullptr: no question
  };
  const Case cases[] = {
      {0, 0, "このスロットに上書きしますか？"},
      {1, 0, nullptr}, // saving into an empty slot loses nothing
      {0, 2, "このスロットのセーブを消去しますか？"},
      {0, 1, "ロードしますか？\n今のゲームの進み具合は失われます。"},
      {1, 1, "このスロットにはセーブがありません。\n新しくゲームを始めますか？"},
  };
  for (const Case& c : cases)
    for (bool yes : {false, true}) {
      Start();
      TSaveLoad saveLoad(*game.form);
      ASSERT_TRUE(saveLoad.SaveData(0, "first"));
      ASSERT_TRUE(saveLoad.EraseData(1)); // the folder lives on from the case before
      game.form->Flag[1] = 5;             // changed since the save
      TAnswers answers(yes);
      answers.onDialog = [&](TSaveLoadForm& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(c.slot + 1))->setText("second");
        Run(d, c.slot, c.action);
      };
      answers.During([&] { QTimer::singleShot(0, [&] { Entry("MI_GameSave")->trigger(); }); });
      const std::string what =
          std::to_string(c.slot) + "/" + std::to_string(c.action) + (yes ? " yes" : " no");
      EXPECT_EQ(answers.asked, c.question ? 1 : 0) << what;
      if (c.question) {
        EXPECT_EQ(answers.text, QString::fromUtf8(c.question)) << what;
      }
      const bool done = yes || !c.question;
      const std::string memo = game.folder.QueryInt("select memo = 'second' from SaveLoad where "
                                                    "SaveNo = " +
                                                    std::to_string(c.slot + 1))
                                   ? "second"
                                   : "other";
      if (c.action == 0) {
        EXPECT_EQ(memo == "second", done) << what;
      } else if (c.action == 2) {
        EXPECT_EQ(saveLoad.SlotUsed(c.slot), !done) << what;
      } else {
        EXPECT_EQ(game.form->Flag[1] == 5, !done) << what; // a load sets the flags again
      }
      game.Stop();
    }
}

// Each question can be turned off on the settings' save page.
TEST_F(ConfirmWindow, TheSettingsTurnTheQuestionsOff) {
  TPlayerSettings s;
  s.CBox_NoRestartConfirm = 1;
  s.CBox_NoExitConfirm = 1;
  Start(s);
  TAnswers answers;
  answers.During([&] { Entry("MN_SkipToStart")->trigger(); });
  EXPECT_EQ(answers.asked, 0);
  EXPECT_TRUE(Restarted());
  answers.During([&] { Entry("MI_SysExit")->trigger(); });
  EXPECT_EQ(answers.asked, 0);
  EXPECT_FALSE(game.window->isVisible());
  EXPECT_EQ(ConfirmQuestion(TConfirm::Overwrite,
                            [] {
                              TPlayerSettings t;
                              t.CBox_Write = 1;
                              return t;
                            }()),
            std::nullopt);
}
