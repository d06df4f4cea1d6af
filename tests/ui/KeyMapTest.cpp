// Keys and the wheel on the game screen: the mapping as the settings choose it, and the real
// window delivering them to the core.

#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

#include "WindowGame.h"
#include "ui/KeyMap.h"

// Tests the mapping functions on their own first, with settings made up for each case, and then
// sends key and wheel events to a running game window. There the signs are the form's own state:
// key_wait is true while the game stands at a click wait and false once something has advanced it,
// Flag[1] shows that the script has got past its first wait, and ForcedSkip() follows the held
// key. Settings are handed over at Start, so a test that needs others starts another game.
TEST(KeyMap, KeysAsTheSettingsChoose) {
  TPlayerSettings plain, noKeyboard, spaceSkips;
  // A 1 here turns the keyboard off.
  noKeyboard.CBox_KyeBd = 1;
  spaceSkips.ComBox_FSkipBtn = int32_t(TSkipKey::Space);
  // Holds its settings by reference, which is fine as the three objects above outlive the table.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const TPlayerSettings& s;
    TKeyCommand command;
  };
  // The modifier decides between keys with the same code: Up with the keypad modifier rolls back
  // while the plain arrow moves through the choices, and 8 counts with the keypad modifier but not
  // from the top row. Space stops advancing once it is chosen as the skip key.
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, plain, TKeyCommand::Advance},
      {Qt::Key_Enter, Qt::KeypadModifier, plain, TKeyCommand::Advance},
      {Qt::Key_Space, Qt::NoModifier, plain, TKeyCommand::Advance},
      {Qt::Key_Space, Qt::NoModifier, spaceSkips, TKeyCommand::None},
      {Qt::Key_Down, Qt::NoModifier, plain, TKeyCommand::ChoiceNext},
      {Qt::Key_Right, Qt::NoModifier, plain, TKeyCommand::ChoiceNext},
      {Qt::Key_Up, Qt::NoModifier, plain, TKeyCommand::ChoicePrev},
      {Qt::Key_Left, Qt::NoModifier, plain, TKeyCommand::ChoicePrev},
      {Qt::Key_Escape, Qt::NoModifier, plain, TKeyCommand::Popup},
      {Qt::Key_F11, Qt::NoModifier, plain, TKeyCommand::FullScreen},
      {Qt::Key_Return, Qt::AltModifier, plain, TKeyCommand::FullScreen},
      {Qt::Key_Comma, Qt::ControlModifier, plain, TKeyCommand::None},
      {Qt::Key_A, Qt::NoModifier, plain, TKeyCommand::None},
      {Qt::Key_Return, Qt::NoModifier, noKeyboard, TKeyCommand::None},
      {Qt::Key_Escape, Qt::NoModifier, noKeyboard, TKeyCommand::Popup}, // the menu stays reachable
      {Qt::Key_PageUp, Qt::NoModifier, plain, TKeyCommand::Rollback},
      {Qt::Key_Up, Qt::KeypadModifier, plain, TKeyCommand::Rollback},
      {Qt::Key_8, Qt::KeypadModifier, plain, TKeyCommand::Rollback},
      {Qt::Key_8, Qt::NoModifier, plain, TKeyCommand::None},
      {Qt::Key_PageDown, Qt::NoModifier, plain, TKeyCommand::Forward},
      {Qt::Key_PageUp, Qt::NoModifier, noKeyboard, TKeyCommand::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyCommandFor(c.key, c.modifiers, c.s), c.command) << std::hex << c.key;
}

TEST(KeyMap, ForcedSkipKeysAndWheelItems) {
  TPlayerSettings s;
  EXPECT_TRUE(IsForcedSkipKey(Qt::Key_Control, s)); // CTRL by default
  EXPECT_FALSE(IsForcedSkipKey(Qt::Key_Shift, s));
  // The chosen key replaces Control rather than joining it.
  s.ComBox_FSkipBtn = int32_t(TSkipKey::Shift);
  EXPECT_TRUE(IsForcedSkipKey(Qt::Key_Shift, s));
  EXPECT_FALSE(IsForcedSkipKey(Qt::Key_Control, s));

  TPlayerSettings wheel;
  // Qt counts 120 for one notch of a common wheel, negative when turned towards the user.
  EXPECT_EQ(WheelAction(-120, wheel), TButtonAction::Advance); // down advances
  EXPECT_EQ(WheelAction(120, wheel), TButtonAction::History);  // up is kept for the backlog
  EXPECT_EQ(WheelAction(0, wheel), TButtonAction::None);
  wheel.ComBox_BtnU = int32_t(TButtonAction::Load);
  wheel.ComBox_BtnD = int32_t(TButtonAction::None);
  EXPECT_EQ(WheelAction(120, wheel), TButtonAction::Load);
  EXPECT_EQ(WheelAction(-120, wheel), TButtonAction::None);
  wheel.ComBox_BtnU = int32_t(TButtonAction::Rollback); // the last item of the button page
  EXPECT_EQ(WheelAction(120, wheel), TButtonAction::Rollback);
  // One past the last item: a number that stands for no action gives None instead of being used as
  // it is.
  wheel.ComBox_BtnU = int32_t(TButtonAction::Rollback) + 1;
  EXPECT_EQ(WheelAction(120, wheel), TButtonAction::None);
}

namespace {
// Sent to the window itself: Qt propagates only the window system's own wheel events from the
// screen up to it.
void Wheel(QWidget* w, int dy) {
  // The turn goes in as the angle delta; the pixel delta is left empty.
  QWheelEvent e(QPointF(100, 100), w->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, dy),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // Delivered before the call returns, so a test can check the form right after it.
  QApplication::sendEvent(w, &e);
}
} // namespace

TEST(KeyMapWindow, EnterSpaceAndKeypadEnterAdvanceOthersDoNot) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool advances;
  };
  for (const Case& c :
       {Case{Qt::Key_Return, Qt::NoModifier, true}, Case{Qt::Key_Enter, Qt::KeypadModifier, true},
        Case{Qt::Key_Space, Qt::NoModifier, true}, Case{Qt::Key_A, Qt::NoModifier, false}}) {
    // A fresh game for each key, because an advance uses up the wait that the next key has to be
    // tried on.
    TWindowGame game;
    game.Start();
    // Without a wait at the start, the check after the key would prove nothing.
    ASSERT_TRUE(game.form->key_wait);
    QTest::keyClick(game.Screen(), Qt::Key(c.key), c.modifiers);
    EXPECT_EQ(!game.form->key_wait, c.advances) << std::hex << c.key;
  }
}

TEST(KeyMapWindow, TheForcedSkipKeyHoldsTheSkipUntilReleased) {
  TWindowGame game;
  game.Start();
  // Pressed and not released, as the skip lasts while the key is down.
  QTest::keyPress(game.Screen(), Qt::Key_Control, Qt::ControlModifier);
  EXPECT_TRUE(game.form->ForcedSkip());
  // Stops as soon as the flag is set, and after 100 passes at the latest, so a skip that does not
  // work fails instead of hanging.
  for (int i = 0; i < 100 && game.form->Flag[1] == 0; ++i)
    game.form->Timer1Timer();       // real time: not every pass is due
  EXPECT_EQ(game.form->Flag[1], 1); // the click wait at row 1 was skipped
  QTest::keyRelease(game.Screen(), Qt::Key_Control);
  EXPECT_FALSE(game.form->ForcedSkip());
}

TEST(KeyMapWindow, TheKeyboardCanBeTurnedOff) {
  TWindowGame game;
  TPlayerSettings s;
  s.CBox_KyeBd = 1;
  game.Start(s);
  QTest::keyClick(game.Screen(), Qt::Key_Return);
  // The skip key is tried as well: with the keyboard off, neither an advance nor a forced skip may
  // come of it.
  QTest::keyPress(game.Screen(), Qt::Key_Control, Qt::ControlModifier);
  EXPECT_TRUE(game.form->key_wait);
  EXPECT_FALSE(game.form->ForcedSkip());
}

TEST(KeyMapWindow, WheelDownAdvancesByTheNotchAndUpFollowsTheButtonPage) {
  TWindowGame game;
  game.Start();
  Wheel(game.window.get(), 120); // up: the backlog, which does not advance
  EXPECT_TRUE(game.form->key_wait);
  // Two halves make the notch: -60 leaves the game waiting, and the second -60 brings the sum to
  // -120 and advances it. The 120 turned up before must not be carried over, or the sum would be
  // 0.
  Wheel(game.window.get(), -60); // half a notch of a touchpad
  EXPECT_TRUE(game.form->key_wait);
  Wheel(game.window.get(), -60);
  EXPECT_FALSE(game.form->key_wait);

  // A second game, since the first has already advanced and was started with the default button
  // page.
  TWindowGame upAdvances;
  TPlayerSettings s;
  s.ComBox_BtnU = int32_t(TButtonAction::Advance);
  upAdvances.Start(s);
  Wheel(upAdvances.window.get(), 120);
  EXPECT_FALSE(upAdvances.form->key_wait);
}
