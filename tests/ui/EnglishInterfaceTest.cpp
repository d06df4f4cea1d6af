// The interface language: which one the desktop and the user's choice show, the choice kept in
// the program's settings file through the settings dialog, and the player's window, a dialog and
// the boxes that show core messages in English once the translation is installed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ConfigFolder.h"
#include "shell/PlayerSettings.h"
#include "ui/ErrorReport.h"
#include "ui/MainWindow.h"
#include "ui/Menus.h"
#include "ui/Translation.h"
#include "ui/player/CFGForm.h"
#include "ui/player/ConfirmBox.h"

namespace {

// Checks the interface language in three stages. A table is run through ShownLanguage, then the
// kept choice goes through a real settings dialog and back out of the settings file, and last a
// TTranslation is installed on the application and windows, dialogs and message boxes are read for
// their English captions. The dialog tests share one TConfigFolder, and StoredLanguage is asked
// after each button to see what reached the file. Message boxes block their caller, so ShownBox
// answers them from a timer.
TEST(ShownLanguageTest, TheDesktopDecidesUnlessTheUserChose) {
  const struct {
    TLanguage setting;
    const char* locale;
    TLanguage shown;
  } cases[] = {
      {TLanguage::Automatic, "ja_JP", TLanguage::Japanese},
      {TLanguage::Automatic, "C", TLanguage::Japanese},
      {TLanguage::Automatic, "en_US", TLanguage::English},
      {TLanguage::Automatic, "de_DE", TLanguage::English},
      {TLanguage::Japanese, "en_GB", TLanguage::Japanese},
      {TLanguage::English, "ja_JP", TLanguage::English},
      {TLanguage::English, "C", TLanguage::English},
  };
  // Under Automatic, ja_JP and the C locale, which names no language, give Japanese, and the other
  // locales listed give English, so de_DE does not fall back to Japanese. An explicit choice
  // ignores the locale.
  for (const auto& c : cases)
    EXPECT_EQ(ShownLanguage(c.setting, QLocale(QString::fromLatin1(c.locale))), c.shown)
        << int(c.setting) << " on " << c.locale;
}

// Put together by hand rather than asked of the program, so the tests can read and write the file
// without going through StoredLanguage.
QString ProgramSettingsFile(const TConfigFolder& config) {
  return config.Path() + QStringLiteral("/quillet/quillet.ini");
}

// The folder is declared before the form, so it is there before a dialog opens and is destroyed
// after the last one.
struct LanguageSetting : ::testing::Test {
  TConfigFolder config;
  std::unique_ptr<TCFGForm> form;

  // Needs Open() first, as form starts out null. It goes through form at every call, so after a
  // second Open() it gives the new dialog's box.
  QComboBox* Combo() { return form->ComBox_Language; }
  // The new dialog is built before the assignment destroys the old one. It has no parent, so form
  // is its sole owner.
  void Open() { form = std::make_unique<TCFGForm>(nullptr, TPlayerSettings{}, TMachineInfo{}); }
};

TEST_F(LanguageSetting, TheDialogShowsTheChoiceAndOkKeepsItForTheNextStart) {
  Open();
  ASSERT_EQ(Combo()->objectName(), QStringLiteral("ComBox_Language"));
  EXPECT_EQ(Combo()->accessibleName(), QStringLiteral("表示言語"));
  ASSERT_EQ(Combo()->count(), 3);
  EXPECT_EQ(Combo()->itemText(0), QStringLiteral("自動（デスクトップに合わせる）"));
  EXPECT_EQ(Combo()->itemText(1), QStringLiteral("日本語"));
  EXPECT_EQ(Combo()->itemText(2), QStringLiteral("English"));
  // The box's index is used as the TLanguage value throughout these tests, so the order of its
  // items and of the enumerators must stay in step.
  EXPECT_EQ(Combo()->currentIndex(), int(TLanguage::Automatic)); // nothing kept yet
  auto* note = form->findChild<QLabel*>(QStringLiteral("Label_Language"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("次回の起動から切り替わります"));

  Combo()->setCurrentIndex(int(TLanguage::English));
  QTest::mouseClick(form->Button_OK, Qt::LeftButton);
  EXPECT_EQ(StoredLanguage(), TLanguage::English);
  // Reads the file apart from the program's own reader, which pins the key and the stored word: a
  // language code, not the box's index.
  EXPECT_EQ(QSettings(ProgramSettingsFile(config), QSettings::IniFormat)
                .value(QStringLiteral("interface/Language")),
            QStringLiteral("en"));

  // Cancel leaves the file as it was; the next visit shows what the file holds.
  Open();
  EXPECT_EQ(Combo()->currentIndex(), int(TLanguage::English));
  Combo()->setCurrentIndex(int(TLanguage::Japanese));
  // The click does not destroy the dialog, since form still owns it; the same one is used again
  // for Apply below.
  QTest::mouseClick(form->Button_Cancl, Qt::LeftButton);
  EXPECT_EQ(StoredLanguage(), TLanguage::English);

  // Chosen again so that the Apply check does not rest on what Cancel left in the box.
  Combo()->setCurrentIndex(int(TLanguage::Japanese));
  QTest::mouseClick(form->Button_Apply, Qt::LeftButton);
  EXPECT_EQ(StoredLanguage(), TLanguage::Japanese);
}

TEST_F(LanguageSetting, AHandWrittenFileIsReadAndThePageDefaultIsAutomatic) {
  // QFile creates a missing file but not a missing folder.
  QDir().mkpath(config.Path() + QStringLiteral("/quillet"));
  QFile file(ProgramSettingsFile(config));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[interface]\nLanguage=en\n");
  // Closing flushes the text; without it StoredLanguage could read an empty file.
  file.close();
  EXPECT_EQ(StoredLanguage(), TLanguage::English);
  Open();
  EXPECT_EQ(Combo()->currentIndex(), int(TLanguage::English));

  // デフォルトに戻す on another page leaves the language; on its own page it goes back to
  // following the desktop.
  form->CFGPageControl->setCurrentIndex(1);
  QTest::mouseClick(form->Button_First, Qt::LeftButton);
  EXPECT_EQ(Combo()->currentIndex(), int(TLanguage::English));
  // The page is found by its object name, so moving tabs around does not matter here.
  form->CFGPageControl->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("System2Sheet")));
  QTest::mouseClick(form->Button_First, Qt::LeftButton);
  EXPECT_EQ(Combo()->currentIndex(), int(TLanguage::Automatic));
  QTest::mouseClick(form->Button_OK, Qt::LeftButton);
  // The file held "en" until now, so this shows that going back to Automatic replaces an earlier
  // choice.
  EXPECT_EQ(StoredLanguage(), TLanguage::Automatic);

  // A value the program never writes counts as no choice.
  QSettings(ProgramSettingsFile(config), QSettings::IniFormat)
      .setValue(QStringLiteral("interface/Language"), QStringLiteral("xx"));
  // The QSettings above is a temporary: it writes its value out when destroyed at the end of its
  // statement, so the file is already changed here.
  EXPECT_EQ(StoredLanguage(), TLanguage::Automatic);
}

// The interface in English for the test's length, as main() installs it.
struct English : ::testing::Test {
  // A member, so it outlives the windows and dialogs that the test bodies make as locals.
  TTranslation translation;
  // Runs before a test body builds its first widget. If the translation cannot be installed, the
  // failed assertion keeps the body from running.
  void SetUp() override { ASSERT_TRUE(translation.Install(*qApp, TLanguage::English)); }
};

TEST_F(English, TheWindowsMenusAndTheSettingsDialogReadInEnglish) {
  TMainWindow window(false);
  const struct {
    const char* name;
    const char* english;
  } entries[] = {
      {"MI_Game", "&Game"},           {"MN_SkipToStart", "Restart the story"},
      {"MN_QuickSave", "Quick save"}, {"MI_GameSave", "&Save"},
      {"MI_SysExit", "E&xit"},        {"MI_History", "History (F5)"},
      {"pm_Exit", "E&xit the game"},  {"pm_ReturnOpenin", "Return to the main menu"},
  };
  for (const auto& e : entries) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(e.name));
    ASSERT_NE(action, nullptr) << e.name;
    EXPECT_EQ(action->text().toStdString(), e.english) << e.name;
  }
  // The two numbers are filled into the translated caption: 3 and 27 give "3/27".
  EXPECT_EQ(GraphicCaption(3, 27), QStringLiteral("&Gallery  3/27"));

  TCFGForm form(nullptr, TPlayerSettings{}, TMachineInfo{});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Settings"));
  EXPECT_EQ(form.CFGPageControl->tabText(1), QStringLiteral("Game"));
  EXPECT_EQ(form.Button_Cancl->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(form.ComBox_Language->accessibleName(), QStringLiteral("Interface language"));
  auto* overwrite = form.findChild<QWidget*>(QStringLiteral("CBox_Write"));
  ASSERT_NE(overwrite, nullptr);
  EXPECT_EQ(overwrite->accessibleName(), QStringLiteral("Don't ask before overwriting"));
}

// What the message box opened by `show` says and its buttons' captions; the box is then
// answered with its escape button, or its only one.
struct TShownBox {
  QString text;
  QString details;
  QStringList buttons;
};
// Expects show to block in the box's own event loop, where the timer still fires. If show returns
// without opening a message box, the result stays empty. Another kind of modal window is left
// alone, and show would go on waiting for it.
TShownBox ShownBox(const std::function<void()>& show) {
  TShownBox shown;
  // Declared after shown, so the timer is gone before the result its handler writes to.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    // Copied before the click below, which ends the box.
    shown.text = box->text();
    shown.details = box->detailedText();
    for (QAbstractButton* b : box->buttons())
      shown.buttons << b->text();
    QAbstractButton* answer = box->escapeButton();
    (answer ? answer : box->buttons().front())->click();
  });
  poll.start(10);
  show();
  return shown;
}

TEST_F(English, BoxesShowTheCoresMessagesAndTheirAnswersInEnglish) {
  const TShownBox error = ShownBox(
      [] { ShowMessageBox(nullptr, "bg.bmp: ゲームフォルダの中にファイルが見つかりません"); });
  // The file name before the colon is kept while the message after it is translated.
  EXPECT_EQ(error.text.toStdString(), "bg.bmp: the file is not in the game folder");

  const TShownBox question =
      ShownBox([] { EXPECT_FALSE(Confirm(nullptr, TConfirm::Exit, TPlayerSettings{})); });
  EXPECT_EQ(question.text.toStdString(), "Quit the game?");
  // Counted and then looked up by caption, because the order of a message box's buttons depends on
  // the platform's style.
  EXPECT_EQ(question.buttons.size(), 2);
  EXPECT_TRUE(question.buttons.contains(QStringLiteral("Yes")));
  EXPECT_TRUE(question.buttons.contains(QStringLiteral("No")));
}

TEST_F(English, ARowErrorKeepsItsCauseInTheBoxsDetails) {
  const TShownBox error = ShownBox([] {
    ShowMessageBox(nullptr, "seq_no :7 実行中にError!",
                   "table switch to 'elsewhere': no such table");
  });
  // The number is carried over into another place in the sentence: "seq_no :7" at the front
  // becomes "seq_no 7" at the end.
  EXPECT_EQ(error.text.toStdString(), "Error while running seq_no 7!");
  EXPECT_EQ(error.details.toStdString(), "table switch to 'elsewhere': no such table");
}

} // namespace
