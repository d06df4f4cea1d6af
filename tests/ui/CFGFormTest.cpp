// The settings dialog: every setting has a control that shows and returns it, the easy page's
// controls follow their settings' own, the buttons, the tooltips of settings not yet used, and
// settings kept from one start of the program to the next and in effect.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "ChangedSettings.h"
#include "WindowGame.h"
#include "ui/player/CFGForm.h"

namespace {

// Google Test builds the fixture anew for each test, so every test starts with a form on default
// settings, with no window or settings store behind it.
struct Dialog : ::testing::Test {
  TCFGForm form{nullptr, TPlayerSettings{}, TMachineInfo{}};
  // Looks a control up by object name and type. A wrong name or type is reported with the name,
  // but the test goes on with null.
  template <class W> W* Control(const char* name) {
    W* w = form.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Clicks a button that must send applied exactly once and returns the settings it carried. The
  // spy has to exist before the click to catch the signal; if none comes, defaults are returned so
  // that the empty list is not read.
  TPlayerSettings Applied(QPushButton* button) {
    QSignalSpy spy(&form, &TCFGForm::applied);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    return spy.isEmpty() ? TPlayerSettings{} : spy.front().front().value<TPlayerSettings>();
  }
};
} // namespace

TEST_F(Dialog, ElevenPagesOpeningOnTheGamePage) {
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.CFGPageControl->count(), 11);
  EXPECT_EQ(form.CFGPageControl->currentWidget()->objectName(), "GameSheet");
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(form.windowTitle(), "設定");
}

TEST_F(Dialog, EverySettingShowsAndReturnsThroughItsControl) {
  const TPlayerSettings changed = ChangedSettings();
  form.SetSettings(changed);
  EXPECT_EQ(form.Settings(), changed);
  // Going back to the defaults shows that the controls can also leave the changed values, not just
  // take them on.
  form.SetSettings(TPlayerSettings{});
  EXPECT_EQ(form.Settings(), TPlayerSettings{});
}

TEST_F(Dialog, TheEasyPageFollowsTheSettingsOwnControls) {
  // The link is tried in both directions: here an easy page control moves the setting's own, and
  // below the setting's own slider moves the easy page's.
  Control<QCheckBox>("CBox_E_MSkip")->setChecked(true);
  EXPECT_TRUE(Control<QCheckBox>("CBox_FastMove")->isChecked());
  Control<QSlider>("TrBar_EffectSpeed")->setValue(40);
  EXPECT_EQ(Control<QSlider>("TrBar_E_ESpeed")->value(), 40);
  EXPECT_EQ(form.Settings().TrBar_EffectSpeed, 40);
}

TEST_F(Dialog, OkAndApplyHandOverTheValuesCancelDoesNot) {
  form.show();
  Control<QSlider>("TrBar_WaitTime")->setValue(0);
  EXPECT_EQ(Applied(form.Button_Apply).TrBar_WaitTime, 0);
  EXPECT_TRUE(form.isVisible());

  Control<QSlider>("TrBar_Music")->setValue(300);
  QSignalSpy spy(&form, &TCFGForm::applied);
  QTest::mouseClick(form.Button_Cancl, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_FALSE(form.isVisible());

  // The form does not undo its controls on cancel: shown again without SetSettings, it still holds
  // 300, and OK hands that over. Bringing back the old values is the window's part, tested further
  // down.
  form.show();
  EXPECT_EQ(Applied(form.Button_OK).TrBar_Music, 300);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Dialog, RestoringDefaultsActsOnThePageShownOrTheGroup) {
  const TPlayerSettings changed = ChangedSettings();
  form.SetSettings(changed);
  QTest::mouseClick(form.Button_First, Qt::LeftButton); // the ゲーム page
  TPlayerSettings s = form.Settings();
  EXPECT_EQ(s.TrBar_WaitTime, TPlayerSettings{}.TrBar_WaitTime);
  EXPECT_EQ(s.CBox_AutoPilot, 0);
  EXPECT_EQ(s.TrBar_Music, changed.TrBar_Music); // another page's

  // This button restores one group only: the music volume and its switch go back, while the sound
  // volume on the same page keeps its changed value.
  QTest::mouseClick(Control<QPushButton>("MSCBtn"), Qt::LeftButton);
  s = form.Settings();
  EXPECT_EQ(s.TrBar_Music, TPlayerSettings{}.TrBar_Music);
  EXPECT_EQ(s.CBox_MusicPlay, TPlayerSettings{}.CBox_MusicPlay);
  EXPECT_EQ(s.TrBar_Sound, changed.TrBar_Sound); // the next row keeps its own
}

TEST_F(Dialog, ControlsCarryTheirCaptionAndSayWhenNotYetUsed) {
  // Each entry of the field table must name a widget of the form, so a setting added there without
  // a control fails here.
  for (const TSettingField& f : PlayerSettingFields()) {
    auto* w = form.findChild<QWidget*>(f.Name);
    ASSERT_NE(w, nullptr) << f.Name;
    // A control may lack an accessible name only if it holds child widgets.
    EXPECT_FALSE(w->accessibleName().isEmpty() && w->findChildren<QWidget*>().isEmpty()) << f.Name;
    // The tooltip has to be there exactly while Used is false, so the flag and the tooltip must
    // change together.
    EXPECT_EQ(w->toolTip().isEmpty(), f.Used) << f.Name;
  }
}

TEST(DialogInTheWindow, SettingsAreKeptFromOneStartToTheNextAndInEffect) {
  TWindowGame game;
  game.Start();
  auto* entry = game.window->findChild<QAction*>("MI_CFGEasy");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
  entry->trigger();
  auto* dialog = game.window->findChild<TCFGForm*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  dialog->findChild<QSlider*>("TrBar_WaitTime")->setValue(0);
  dialog->findChild<QCheckBox*>("CBox_AutoPilot")->setChecked(true);
  // The slider counts seconds: 3 comes back after the restart as an AutoAdvanceMs of 3000.
  dialog->findChild<QSlider*>("TrBar_AutoNext")->setValue(3);
  QTest::mouseClick(dialog->Button_OK, Qt::LeftButton);
  EXPECT_TRUE(game.form->Scene.Pace.AtOnce);
  EXPECT_TRUE(game.form->Pace.AutoAdvance);

  game.Stop();              // the program ends …
  game.Start(std::nullopt); // … and starts again on the settings the store kept
  EXPECT_TRUE(game.form->Scene.Pace.AtOnce);
  EXPECT_TRUE(game.form->Pace.AutoAdvance);
  EXPECT_EQ(game.form->Pace.AutoAdvanceMs, 3000u);
  EXPECT_EQ(game.window->Settings().TrBar_WaitTime, 0);
}

TEST(DialogInTheWindow, CancelKeepsTheSettingsAndTheNextVisitShowsThem) {
  TWindowGame game;
  game.Start();
  auto* entry = game.window->findChild<QAction*>("MI_CFGEasy");
  entry->trigger();
  auto* dialog = game.window->findChild<TCFGForm*>();
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QSlider*>("TrBar_WaitTime")->setValue(0);
  QTest::mouseClick(dialog->Button_Cancl, Qt::LeftButton);
  EXPECT_FALSE(game.form->Scene.Pace.AtOnce);
  entry->trigger();
  // The dialog is looked up again instead of reusing the pointer, so the test holds whether the
  // window kept the old one or made another.
  dialog = game.window->findChild<TCFGForm*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QSlider*>("TrBar_WaitTime")->value(),
            TPlayerSettings{}.TrBar_WaitTime);
}

TEST(StartSettings, FullScreenAtStartAndTheWindowsPlaceKept) {
  TWindowGame game;
  TPlayerSettings s;
  s.CBox_FullScreen = 1;
  game.Start(s);
  QCoreApplication::processEvents(); // the switch waits for the window to be shown
  EXPECT_TRUE(game.form->bFullScreen);
  game.Stop();

  // Back to defaults first, or the second start would be full screen as well and have no window
  // place to keep.
  s = {};
  s.CBox_SaveWinPos = 1;
  game.Start(s);
  game.window->move(123, 77);
  // The position is read back because the window may not land exactly on 123, 77; what counts is
  // that the next start matches where it really was.
  const QPoint placed = game.window->pos();
  game.Stop();
  game.Start(std::nullopt);
  EXPECT_EQ(game.window->pos(), placed);
}

// The self-voicing controls follow what the desktop's speech service answered: nothing, or its
// voices, among which the voice chosen stays chosen.
TEST_F(Dialog, SelfVoicingSaysWhenThereIsNoSpeechServiceAndListsTheVoices) {
  auto* note = form.findChild<QLabel*>("Label_NoSpeech");
  auto* voices = Control<QComboBox>("ComBox_SpeechVoice");
  ASSERT_TRUE(note && voices);
  form.SetSpeech(false, {});
  EXPECT_FALSE(Control<QCheckBox>("CBox_SelfVoicing")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>("CBox_SpeakVoiced")->isEnabled());
  EXPECT_EQ(note->text(), QStringLiteral("読み上げに使える音声サービスがありません"));
  TPlayerSettings s;
  s.ComBox_SpeechVoice = 1;
  // The voice is chosen while the form has no voices to list, so the choice must outlast the empty
  // list until SetSpeech brings the names.
  form.SetSettings(s);
  form.SetSpeech(true, {QStringLiteral("a (Japanese)"), QStringLiteral("b (English)")});
  EXPECT_TRUE(Control<QCheckBox>("CBox_SelfVoicing")->isEnabled());
  // The form is never shown here, so isVisible would be false in either case; isHidden tells that
  // the note itself was hidden.
  EXPECT_TRUE(note->isHidden());
  // Two voices make three entries, so one entry is not a voice from the list. Setting 1 selects "b
  // (English)", the second voice handed over, so voices count from 0.
  EXPECT_EQ(voices->count(), 3);
  EXPECT_EQ(voices->currentText(), QStringLiteral("b (English)"));
  EXPECT_EQ(form.Settings().ComBox_SpeechVoice, 1);
}
