// The player's window under the offscreen platform: the exits, the screen-mode entries, dialogs
// asked for while the game loop runs, where dialogs go, and what the screen shows across a reset.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ConfigFolder.h"
#include "GameFolder.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "graphics/Bmp.h"
#include "ui/MainWindow.h"
#include "ui/PlayerSettingsStore.h"
#include "ui/player/GalleryDialog.h"
#include "ui/player/PhotoViewer.h"
#include "ui/player/SaveLoadDialog.h"
#include "ui/player/ScreenNote.h"
#include "ui/player/SlotPicture.h"
#include "ui/player/SubForm.h"

namespace {

// The window program as main() makes it, on a game folder the test fills first.
struct PlayerWindow : ::testing::Test {
  TConfigFolder config;
  TGameFolder folder;
  std::unique_ptr<TMainWindow> window;
  std::unique_ptr<TProgram> program;

  // The questions before progress is lost are tested on their own; here they stay out.
  void Start() {
    TPlayerSettings s;
    s.CBox_Write = s.CBox_NoExitConfirm = s.CBox_NoRestartConfirm = s.CBox_NoLoadConfirm =
        s.CBox_NoEraseConfirm = 1;
    TPlayerSettingsStore(QString::fromStdString(folder.Path().string())).Save(s);
    window = std::make_unique<TMainWindow>(false);
    program = std::make_unique<TProgram>(*window,
                                         TProgramOptions{folder.Path().string(), false, true, 0});
    window->Attach(&program->MainForm());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    if (window && window->isVisible())
      window->close();
    if (window)
      window->Attach(nullptr);
    program.reset();
    window.reset();
  }
  TMainForm& F() { return program->MainForm(); }
  QAction* Entry(const char* name) {
    QAction* a = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_TRUE(a) << name;
    return a;
  }
  // Waits (running events) until `done` holds or the time is up.
  bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    return QTest::qWaitFor(done, ms);
  }
  void EnterFullScreen() {
    Entry("MN_FullWindow")->trigger();
    ASSERT_TRUE(F().bFullScreen);
    QApplication::processEvents();
  }
  // The colour the screen shows at a game-screen point.
  QColor ScreenPixel(int x = 320, int y = 240) {
    auto* screen = window->findChild<TGameScreen*>();
    return screen->grab().toImage().pixelColor(x, y);
  }
  // Runs `check` on the first save/load dialog that opens, then closes it; with `arm`, the
  // watch starts first and `arm` runs inside it (so a dialog opened from within arm is seen).
  bool OnDialog(const std::function<void(TSaveLoadForm&)>& check,
                const std::function<void()>& arm = {}, int ms = 5000) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<TSaveLoadForm*>(QApplication::activeModalWidget()); d && !seen) {
        seen = true;
        check(*d);
        if (d->isVisible())
          d->close();
      }
    });
    poll.start(10);
    if (arm)
      arm();
    return QTest::qWaitFor([&] { return seen; }, ms);
  }
};

void WaitingScript(TGameFolder& folder) {
  folder.AddScriptRow({{"seq_no", 10}, {"command", 83}});
  folder.AddScriptRow({{"seq_no", 20}, {"command", 80}});
  folder.AddScriptRow({{"seq_no", 30}, {"command", 84}});
}

} // namespace

TEST_F(PlayerWindow, AltXAndAltF4CloseTheProgramInBothModes) {
  struct Case {
    bool fullScreen;
    Qt::Key key;
  };
  for (Case c : {Case{false, Qt::Key_X}, Case{true, Qt::Key_X}, Case{false, Qt::Key_F4},
                 Case{true, Qt::Key_F4}}) {
    WaitingScript(folder);
    Start();
    if (c.fullScreen)
      EnterFullScreen();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The question before the exit is answered "はい".
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget())
        if (auto* yes = box->findChild<QPushButton*>("Yes"))
          yes->click();
    });
    answer.start(10);
    QTest::keyClick(window.get(), c.key, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return !window->isVisible(); }, 1000))
        << "full screen " << c.fullScreen << " key " << c.key;
    TearDown();
    folder.Exec("delete from Script");
  }
}

TEST_F(PlayerWindow, FullScreenOffersAnExitInThePopupAndTheMenuWindow) {
  WaitingScript(folder);
  Start();
  EnterFullScreen();
  QAction* popupExit = Entry("pm_Exit");
  emit window->findChild<QMenu*>("PopupMainMenu")->aboutToShow();
  EXPECT_TRUE(popupExit->isVisible());

  F().FormMouseMove(100, 5); // the top strip opens the menu window
  auto* sub = window->findChild<TSubForm*>();
  ASSERT_TRUE(sub);
  QAction* exit = sub->findChild<QAction*>("Exit1");
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->text(), QStringLiteral("終了(&X)"));
  exit->trigger();
  EXPECT_TRUE(WaitFor([&] { return !window->isVisible(); }, 1000));
}

TEST_F(PlayerWindow, WindowModeEntryIsCheckedInWindowModeAndLeadsBackFromFullScreen) {
  WaitingScript(folder);
  Start();
  QAction* windowMode = Entry("MN_Window");
  emit window->findChild<QMenu*>("MI_Screen")->aboutToShow();
  EXPECT_TRUE(windowMode->isChecked());
  windowMode->trigger();
  EXPECT_FALSE(F().bFullScreen);
  EXPECT_TRUE(windowMode->isChecked());

  EnterFullScreen();
  emit window->findChild<QMenu*>("MI_Screen")->aboutToShow();
  EXPECT_FALSE(windowMode->isChecked());
  windowMode->trigger();
  EXPECT_FALSE(F().bFullScreen);
  EXPECT_TRUE(windowMode->isChecked());
}

// Row 20's time comes a second after the start, so the loop runs until then; the request made
// meanwhile (from inside the loop's message pump, as a menu click arrives) opens the dialog once
// the loop waits for the click at row 30.
TEST_F(PlayerWindow, SaveOrLoadChosenWhileTheLoopRunsOpensWhenItLeaves) {
  for (const char* entry : {"MI_GameSave", "MI_GameLoad"}) {
    folder.AddScriptRow({{"seq_no", 10}, {"command", 83}});
    folder.AddScriptRow({{"seq_no", 20}, {"command", 84}, {"ExecTime", 1000}});
    folder.AddScriptRow({{"seq_no", 30}, {"command", 80}});
    folder.AddScriptRow({{"seq_no", 40}, {"command", 84}});
    bool asked = false;
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, [&] {
      if (!asked && program && F().SystemRun.bRunning && !F().key_wait) {
        asked = true;
        Entry(entry)->trigger();
      }
    });
    ask.start(5);
    bool openedAtTheWait = false;
    // The loop may already run while the window is first shown, so the watches come first.
    EXPECT_TRUE(
        OnDialog([&](TSaveLoadForm&) { openedAtTheWait = !F().SystemRun.bRunning && F().key_wait; },
                 [&] { Start(); }))
        << entry;
    EXPECT_TRUE(asked) << entry;
    EXPECT_TRUE(openedAtTheWait) << entry;
    ask.stop();
    TearDown();
    folder.Exec("delete from Script");
  }
}

TEST_F(PlayerWindow, TheSaveDialogIsCentredOverTheGameScreenInBothModes) {
  for (bool fullScreen : {false, true}) {
    WaitingScript(folder);
    Start();
    ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));
    if (fullScreen) {
      EnterFullScreen();
      F().FormMouseMove(100, 5);
      ASSERT_TRUE(window->findChild<TSubForm*>());
    }
    auto* screen = window->findChild<TGameScreen*>();
    const QRect frame = screen->FrameRect();
    const QPoint centre = QRect(screen->mapToGlobal(frame.topLeft()), frame.size()).center();
    QTimer::singleShot(0, [&] { Entry("MI_GameSave")->trigger(); });
    EXPECT_TRUE(OnDialog([&](TSaveLoadForm& d) {
      EXPECT_LE((d.geometry().center() - centre).manhattanLength(), 2) << "full " << fullScreen;
      EXPECT_EQ(d.size(), QSize(TSaveLoadForm::kClientWidth, TSaveLoadForm::kClientHeight));
      if (fullScreen) { // the menu strip does not stay over the dialog
        EXPECT_FALSE(F().SubFormShown());
      }
    }));
    TearDown();
    folder.Exec("delete from Script");
  }
}

TEST_F(PlayerWindow, ABlankSlotShowsAnEmptyCommentAndKeepsWhatIsTyped) {
  WaitingScript(folder);
  folder.Exec("update SaveLoad set memo = 'kept' where SaveNo = 2");
  Start();
  ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));
  QTimer::singleShot(0, [&] { Entry("MI_GameSave")->trigger(); });
  EXPECT_TRUE(OnDialog([&](TSaveLoadForm& d) {
    auto* edit1 = d.findChild<QLineEdit*>("Edit1");
    ASSERT_TRUE(edit1);
    EXPECT_EQ(edit1->text(), QString());
    EXPECT_EQ(d.findChild<QLineEdit*>("Edit2")->text(), QStringLiteral("kept"));
    QTest::keyClicks(edit1, QStringLiteral("abc"));
    d.findChild<QPushButton*>("Button1")->click();
  }));
  EXPECT_EQ(folder.QueryInt("select memo = 'abc' from SaveLoad where SaveNo = 1"), 1);
}

// A reset fills the screen; the last frame stays until the game presents a frame of its own.
TEST_F(PlayerWindow, TheLastFrameStaysUntilTheRestartedScenePresents) {
  WaitingScript(folder);
  Start();
  TWImage red(640, 480), grey(640, 480), blue(640, 480);
  red.Fill(0x0000FF);
  grey.Fill(KeyColor);
  blue.Fill(0xFF0000);
  window->Present(red);
  window->FillScreen(KeyColor);
  window->Present(grey);
  EXPECT_EQ(ScreenPixel(), QColor(255, 0, 0));
  window->Present(blue);
  EXPECT_EQ(ScreenPixel(), QColor(0, 0, 255));
}

// Loading shows the slot's picture until the restarted scene draws (here: never before the
// time of row 20 comes): over the whole screen whatever its size; a damaged one leaves the
// frame shown before, and the slot loads all the same.
TEST_F(PlayerWindow, LoadingShowsTheSlotPictureUntilTheSceneDraws) {
  folder.AddScriptRow({{"seq_no", 10}, {"command", 83}});
  folder.AddScriptRow({{"seq_no", 15}, {"command", 80}});
  folder.AddScriptRow({{"seq_no", 20}, {"command", 84}, {"ExecTime", 100000}});
  const auto hexOf = [](const std::vector<uint8_t>& bytes) {
    std::string hex;
    for (uint8_t b : bytes) {
      static const char digits[] = "0123456789abcdef";
      hex += digits[b >> 4];
      hex += digits[b & 15];
    }
    return hex;
  };
  const auto green = [](int w, int h) {
    TWImage picture(w, h);
    picture.Fill(0x00FF00);
    return WriteBmp(picture);
  };
  std::vector<uint8_t> damaged = green(640, 480);
  damaged.resize(damaged.size() / 2);
  const struct {
    const char* what;
    std::vector<uint8_t> bmp;
    bool shown;
  } cases[] = {
      {"the screen's size", green(640, 480), true},
      {"a quarter of it", green(320, 240), true},
      {"cut short", damaged, false},
  };
  for (const auto& c : cases) {
    folder.Exec("update SaveLoad set seq_no = '10', ScriptName = 'Script', ScreanShot = x'" +
                hexOf(c.bmp) + "' where SaveNo = 1");
    Start();
    ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));
    const QColor before = ScreenPixel();
    ASSERT_NE(before, QColor(0, 255, 0));
    std::vector<int32_t> ran;
    F().TraceRow = [&ran, earlier = F().TraceRow](const TScriptRow& r) {
      earlier(r);
      ran.push_back(r.seq_no);
    };
    QTimer::singleShot(0, [&] { Entry("MI_GameLoad")->trigger(); });
    EXPECT_TRUE(OnDialog([&](TSaveLoadForm& d) { d.findChild<QPushButton*>("Button1")->click(); }));
    // The restarted scene reaches its click wait, and passes go on after it: nothing is drawn.
    ASSERT_TRUE(WaitFor([&] {
      return ran == std::vector<int32_t>{10, 15} && F().key_wait;
    })) << c.what;
    for (int pass = 0; pass < 3; ++pass) {
      const uint32_t at = F().Now_Tick;
      ASSERT_TRUE(WaitFor([&] { return F().Now_Tick != at; })) << "no pass after " << pass;
    }
    EXPECT_EQ(ran, (std::vector<int32_t>{10, 15})) << c.what;
    for (const QPoint p : {QPoint(320, 240), QPoint(1, 1), QPoint(638, 478)})
      EXPECT_EQ(ScreenPixel(p.x(), p.y()), c.shown ? QColor(0, 255, 0) : before) << c.what;
    TearDown();
  }
}

// F6 saves to the quick slot and F7 loads it, each with a note on the screen; the dialog shows
// the quick slot on its own page with its saving time, like the other slots.
TEST_F(PlayerWindow, QuickSaveAndLoadKeysWithANoteAndTheSlotInTheDialog) {
  WaitingScript(folder);
  Start();
  ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* note = window->findChild<QLabel*>("ScreenNote");
  ASSERT_TRUE(note);

  QTest::keyClick(window.get(), Qt::Key_F7); // nothing saved yet
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("クイックセーブがありません"));
  QTest::keyClick(window.get(), Qt::Key_F6);
  EXPECT_EQ(note->text(), QStringLiteral("クイックセーブしました"));
  EXPECT_EQ(folder.QueryInt("select seq_no from SaveLoad where SaveNo = 50"), 10);
  EXPECT_TRUE(WaitFor([&] { return !note->isVisible(); }, TScreenNote::kShownMs + 2000));

  QTest::keyClick(window.get(), Qt::Key_F7);
  EXPECT_EQ(note->text(), QStringLiteral("クイックロードしました"));
  ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));

  QTimer::singleShot(0, [&] { Entry("MI_GameLoad")->trigger(); });
  EXPECT_TRUE(OnDialog([&](TSaveLoadForm& d) {
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("クイックセーブ"));
    tabs->setCurrentIndex(3);
    EXPECT_EQ(d.findChild<QLabel*>("SavedAt25")->text().size(), 16);
    EXPECT_FALSE(d.findChild<TSlotPicture*>("Image25")->Picture().isNull());
    EXPECT_EQ(d.findChild<QLabel*>("SavedAt1")->text(), QString()); // never saved
  }));
}

// The gallery opens on the pictures of its rows, a page at a time under each row's memo, and a
// double click shows a picture in the viewer at its natural size until the viewer is clicked.
TEST_F(PlayerWindow, TheGalleryShowsItsPicturesAndTheViewerShowsOne) {
  WaitingScript(folder);
  const auto hexOf = [](int w, int h, TColor colour) {
    TWImage picture(w, h);
    picture.Fill(colour);
    std::string hex;
    for (uint8_t b : WriteBmp(picture)) {
      static const char digits[] = "0123456789abcdef";
      hex += digits[b >> 4];
      hex += digits[b & 15];
    }
    return hex;
  };
  folder.Exec("update SaveLoad set memo = '森の入口', ScreanShot = x'" + hexOf(640, 480, 0x00FF00) +
              "' where SaveNo = 101");
  folder.Exec("update SaveLoad set ScreanShot = x'" + hexOf(320, 240, 0xFF0000) +
              "' where SaveNo = 110");
  Start();
  ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));

  bool looked = false;
  QImage viewed;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* viewer = qobject_cast<TPhotoForm*>(modal)) {
      if (auto* photo = viewer->findChild<QLabel*>("PhotoImage"))
        viewed = photo->pixmap().toImage();
      QTest::mouseClick(viewer, Qt::LeftButton);
    } else if (auto* gallery = qobject_cast<TCGCollectForm*>(modal); gallery && !looked) {
      looked = true;
      // Later, so that this poll is free to close the viewer the double click opens.
      QTimer::singleShot(0, gallery, [&, gallery] {
        auto* first = gallery->findChild<TSlotPicture*>("Image1");
        auto* second = gallery->findChild<TSlotPicture*>("Image2");
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(first->Picture().isNull());
        EXPECT_EQ(gallery->findChild<QGroupBox*>("GroupBox2")->title(), "森の入口");
        EXPECT_EQ(second->accessibleName(), "森の入口");
        EXPECT_EQ(second->Picture().size(), QSize(640, 480));
        EXPECT_EQ(second->Shown().pixelColor(80, 60), QColor(0, 255, 0));
        QTest::mouseDClick(second, Qt::LeftButton, {}, QPoint(80, 60));
        EXPECT_EQ(viewed.size(), QSize(640, 480)) << "the viewer showed the picture";
        EXPECT_EQ(viewed.isNull() ? QColor() : viewed.pixelColor(320, 240), QColor(0, 255, 0));
        gallery->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        auto* tenth = gallery->findChild<TSlotPicture*>("Image11");
        ASSERT_TRUE(tenth);
        EXPECT_EQ(tenth->Picture().size(), QSize(320, 240));
        EXPECT_EQ(tenth->Shown().pixelColor(80, 60), QColor(0, 0, 255));
        gallery->close();
      });
    }
  });
  poll.start(10);
  QTimer::singleShot(0, [&] { Entry("MN_Graphic")->trigger(); });
  EXPECT_TRUE(WaitFor([&] { return looked && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(PlayerWindow, TheGalleryEntryShowsWithTheCountOfUnlockedPictures) {
  WaitingScript(folder);
  folder.Exec("update SaveLoad set ScreanShot = x'424d' where SaveNo in (101, 105, 120)");
  Start();
  ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));
  QAction* option = Entry("MI_Option");
  EXPECT_TRUE(option->isVisible());
  emit option->menu()->aboutToShow();
  EXPECT_EQ(Entry("MN_Graphic")->text(), QStringLiteral("グラフィック(&G)  3/27"));

  EnterFullScreen();
  F().FormMouseMove(100, 5);
  auto* sub = window->findChild<TSubForm*>();
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->MI_OPtion->menuAction()->isVisible());
  emit sub->MI_OPtion->aboutToShow();
  EXPECT_EQ(sub->MN_Graphic->text(), QStringLiteral("グラフィック(&G)  3/27"));
}

// Without a window manager nobody gives the keys back when a dialog closes: the game screen
// takes them again, so the next Enter goes on with the story.
TEST_F(PlayerWindow, KeysReachTheGameAgainAfterADialogCloses) {
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
      {"save dialog", [this] { Entry("MI_GameSave")->trigger(); }},
      {"message box", [this] { window->Message("箱"); }},
  };
  for (const auto& [what, open] : dialogs) {
    WaitingScript(folder);
    Start();
    ASSERT_TRUE(WaitFor([&] { return F().key_wait && !F().SystemRun.bRunning; }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    });
    close.start(50);
    open();
    close.stop();
    auto* screen = window->findChild<TGameScreen*>();
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == screen; }, 1000)) << what;
    if (QWidget* keys = QApplication::focusWidget())
      QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_TRUE(WaitFor([&] { return F().bRunEnded; }, 2000)) << what;
    TearDown();
    folder.Exec("delete from Script");
  }
}

// A box says which game it comes from, as the window's title does, not the program's name.
TEST_F(PlayerWindow, MessageBoxesCarryTheGamesName) {
  WaitingScript(folder);
  std::ofstream(folder.Path() / "game.ini") << "[game]\nName=霧の森\n";
  Start();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("霧の森"));
  QString title;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      title = box->windowTitle();
      box->close();
    }
  });
  answer.start(10);
  window->Message("箱");
  EXPECT_EQ(title, QStringLiteral("霧の森"));
}
