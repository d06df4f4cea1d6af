/*
 * Builds the bar and the popup through which the player and the developer give commands, and hands
 * back structs of pointers to their entries. BuildMainMenu1 adds the File and Edit menus first and
 * then calls BuildGameMenus, which also works alone on a bar that has neither. Captions and tips
 * are looked up through QCoreApplication::translate while the menus are built. The menus and
 * actions are children of the bar or of the popup's owner, so the structs own nothing and their
 * pointers last only as long as those widgets. No action is connected to a handler here.
 */
#include "ui/Menus.h"

#include <type_traits>

#include <QCoreApplication>
#include <QMenuBar>

namespace {

// Hands the same action back, so a call can wrap addAction inside an assignment. The action starts
// unchecked.
QAction* Checkable(QAction* action) {
  action->setCheckable(true);
  return action;
}

// Adds one File menu entry. The tip is set twice because Qt shows the two in different places: the
// tool tip beside the pointer, the status tip in a status bar. `name` goes through fromLatin1, so
// it must stay plain ASCII, while caption and tip arrive already translated.
QAction* Entry(QMenu& menu, const char* name, const QString& caption, const QString& tip) {
  QAction* a = menu.addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  a->setToolTip(tip);
  a->setStatusTip(tip);
  return a;
}

// Needs m.MI_File to be set, since it is dereferenced at once. The entries appear in the order of
// the calls, so moving a block moves the entry on screen.
void BuildFileMenu(TMainMenu1& m) {
  QMenu& f = *m.MI_File;
  // QMenu does not show its actions' tool tips unless asked, so without this the tips given to
  // Entry would reach a status bar only.
  f.setToolTipsVisible(true);
  m.mnNewGame =
      Entry(f, "mnNewGame", QCoreApplication::translate("TMainMenu1", "新しいゲーム…"),
            QCoreApplication::translate(
                "TMainMenu1", "すぐに遊べる短い場面の入った新しいゲームのフォルダを作って開く"));
  f.addSeparator();
  m.ScrollGrpOpen = Entry(
      f, "ScrollGrpOpen", QCoreApplication::translate("TMainMenu1", "スクロール画像として読込"),
      QCoreApplication::translate("TMainMenu1", "画像をスクロール画像として開く"));
  m.StretchGrpOpen = Entry(
      f, "StretchGrpOpen", QCoreApplication::translate("TMainMenu1", "拡大縮小画像として読込"),
      QCoreApplication::translate("TMainMenu1", "画像を拡大縮小画像として開く"));
  m.AlphaGrpOpen =
      Entry(f, "AlphaGrpOpen", QCoreApplication::translate("TMainMenu1", "α付画像として読込"),
            QCoreApplication::translate("TMainMenu1", "画像を 32 ビットの α付画像として開く"));
  m.EFXGrpOpen =
      Entry(f, "EFXGrpOpen", QCoreApplication::translate("TMainMenu1", "エフェクト範囲指定"),
            QCoreApplication::translate("TMainMenu1", "画像を開いてエフェクトの範囲を指定する"));
  m.EditFormOpen = Entry(f, "EditFormOpen",
                         QCoreApplication::translate("TMainMenu1", "エディットフォームを開く"),
                         QCoreApplication::translate("TMainMenu1", "空の配置エディタを開く"));
  m.EditFormOpen->setEnabled(false); // until the workbench has its data module
  f.addSeparator();
  m.mnLoadMainMDB = Entry(
      f, "mnLoadMainMDB", QCoreApplication::translate("TMainMenu1", "実行スクリプトファイルを指定"),
      QCoreApplication::translate("TMainMenu1",
                                  "実行スクリプトのクエリを別のデータベースファイルで開く"));
  m.mnLoadSubMDB = Entry(
      f, "mnLoadSubMDB", QCoreApplication::translate("TMainMenu1", "補助スクリプトファイルを指定"),
      QCoreApplication::translate("TMainMenu1",
                                  "補助スクリプトのクエリを別のデータベースファイルで開く"));
  f.addSeparator();
  m.mnGameCheck =
      Entry(f, "mnGameCheck", QCoreApplication::translate("TMainMenu1", "ゲームフォルダのチェック"),
            QCoreApplication::translate("TMainMenu1",
                                        "実行時に失敗する画像・音・ジャンプ先などを一覧する"));
  m.mnStoryMap =
      Entry(f, "mnStoryMap", QCoreApplication::translate("TMainMenu1", "ストーリーマップ"),
            QCoreApplication::translate("TMainMenu1",
                                        "すべてのルートを遊んで、物語の地図と届かない行を示す"));
  m.mnPublish = Entry(
      f, "mnPublish", QCoreApplication::translate("TMainMenu1", "配布用に書き出す…"),
      QCoreApplication::translate("TMainMenu1", "画像と音をアーカイブにまとめ、プレイヤーが遊べる"
                                                "フォルダを作る"));
}

// Needs m.MI_Edit to be set. Its entries get no tips, so they use a local helper with shortcuts in
// place of Entry.
void BuildEditMenu(TMainMenu1& m) {
  QMenu& e = *m.MI_Edit;
  // Takes the caption untranslated and looks it up inside, unlike Entry. The list may hold several
  // keys: all of them trigger the action, and the first is the one shown beside the caption.
  auto entry = [&e](const char* name, const char* caption, QList<QKeySequence> keys) {
    QAction* a = e.addAction(QCoreApplication::translate("TMainMenu1", caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    // A disabled action ignores its shortcut as well as clicks, so Ctrl+Z, Ctrl+F and the others
    // do nothing through these entries until someone enables them.
    a->setEnabled(false); // until the workbench has its grids
    return a;
  };
  m.mnUndo = entry("mnUndo", "元に戻す", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  // Both common redo keys work; the menu shows Ctrl+Y because it comes first in the list.
  m.mnRedo =
      entry("mnRedo", "やり直し",
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  e.addSeparator();
  m.mnFind = entry("mnFind", "検索", {QKeySequence(Qt::CTRL | Qt::Key_F)});
  m.mnFindNext = entry("mnFindNext", "次を検索", {QKeySequence(Qt::Key_F3)});
}

// Each entry carries its control name, so tests and accessibility tools can find it.
template <class Entry> void Name(Entry* entry, const char* name) {
  // A menu's header on the bar is a separate QAction, so a QMenu passes its name to both objects:
  // Name(m.MI_File, "MI_File") names the menu and its header alike. The test has to be `if
  // constexpr`, because a QAction has no menuAction() and the branch would not compile for it.
  if constexpr (std::is_same_v<Entry, QMenu>)
    entry->menuAction()->setObjectName(QString::fromLatin1(name));
  entry->setObjectName(QString::fromLatin1(name));
}

} // namespace

// Numbers go in by argument order: GraphicCaption(3, 20) ends in "3/20". The ampersand stays in
// the text, so G remains the entry's mnemonic after a caption change. Neither number is checked
// against the other.
QString GraphicCaption(int unlocked, int rows) {
  return QCoreApplication::translate("TMainMenu1", "グラフィック(&G)  %1/%2")
      .arg(unlocked)
      .arg(rows);
}

// Each addMenu must come before its fill function, which dereferences the new pointer. The order
// of the calls is also the order on the bar: File, Edit, then the game's menus.
TMainMenu1 BuildMainMenu1(QMenuBar& bar, bool bCorvina) {
  TMainMenu1 m;
  m.MI_File = bar.addMenu(QCoreApplication::translate("TMainMenu1", "ファイル(&F)"));
  // The menu is built in either mode and only its header is hidden, so the fields of `m` are set
  // even when bCorvina is false and callers need no null check for a bar made here.
  m.MI_File->menuAction()->setVisible(bCorvina);
  BuildFileMenu(m);
  Name(m.MI_File, "MI_File");
  m.MI_Edit = bar.addMenu(QCoreApplication::translate("TMainMenu1", "編集(&M)"));
  m.MI_Edit->menuAction()->setVisible(bCorvina);
  BuildEditMenu(m);
  Name(m.MI_Edit, "MI_Edit");
  BuildGameMenus(bar, m);
  return m;
}

// Appends to whatever the bar already holds and writes only the game fields of `m`; the File and
// Edit fields keep the values they came with. Calling it twice on one bar would add a second set
// of entries.
void BuildGameMenus(QMenuBar& bar, TMainMenu1& m) {
  m.MI_Game = bar.addMenu(QCoreApplication::translate("TMainMenu1", "実行(&E)"));
  m.MN_ReadSkip = Checkable(
      m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "既読部分は早送り")));
  m.MN_SkipToStart =
      m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "お話の最初に戻る"));
  m.MN_BeforeSkip = m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "前へ戻る(&B)"));
  m.MN_NextSkip =
      m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "次へスキップ(&N)"));
  m.MN_ReturnOpenning =
      m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "メインメニューへ戻る"));
  m.MI_Game->addSeparator();
  // The keys live on the window (see TMainWindow), so they work with the bar hidden too; the
  // entries only show them.
  m.MN_QuickSave =
      m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "クイックセーブ"));
  m.MN_QuickLoad =
      m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "クイックロード"));
  // Setting the keys here puts F6 and F7 beside the captions.
  m.MN_QuickSave->setShortcut(QKeySequence(Qt::Key_F6));
  m.MN_QuickLoad->setShortcut(QKeySequence(Qt::Key_F7));
  m.MI_CFGEasy = m.MI_Game->addAction(QCoreApplication::translate("TMainMenu1", "設定(&O)…"));
  m.MI_CFGEasy->setObjectName(QStringLiteral("MI_CFGEasy"));
  // The window carries the shortcut too (see TMainWindow), so it works while the bar is hidden.
  m.MI_CFGEasy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));

  m.MI_Screen = bar.addMenu(QCoreApplication::translate("TMainMenu1", "画面(&D)"));
  // No action group joins the two screen modes, so checking one does not uncheck the other.
  // Whoever changes the mode has to set both marks.
  m.MN_Window = Checkable(
      m.MI_Screen->addAction(QCoreApplication::translate("TMainMenu1", "ウィンドウモード")));
  m.MN_FullWindow = Checkable(
      m.MI_Screen->addAction(QCoreApplication::translate("TMainMenu1", "フルスクリーンモード")));

  // Entries of the bar itself, clicked like buttons.
  m.MI_GameSave = bar.addAction(QCoreApplication::translate("TMainMenu1", "セーブ(&S)"));
  m.MI_GameLoad = bar.addAction(QCoreApplication::translate("TMainMenu1", "ロード(&L)"));

  m.MI_Option = bar.addMenu(QCoreApplication::translate("TMainMenu1", "オプション(&O)"));
  // Starts without numbers; GraphicCaption makes the same caption with the count added.
  m.MN_Graphic =
      m.MI_Option->addAction(QCoreApplication::translate("TMainMenu1", "グラフィック(&G)"));

  // Alt+X reaches this entry through its mnemonic; a separate shortcut on the same keys would
  // make the two ambiguous, and Qt then triggers neither every other time.
  m.MI_SysExit = bar.addAction(QCoreApplication::translate("TMainMenu1", "終了(&X)"));

  // The key in this caption and in that of MI_About is plain text: no shortcut is set on either
  // action here, whereas MI_History gets a real F5.
  m.MI_GameNext =
      bar.addAction(QCoreApplication::translate("TMainMenu1", "メッセージスキップ(F4)"));
  m.MI_History = bar.addAction(QCoreApplication::translate("TMainMenu1", "履歴(F5)"));
  m.MI_History->setShortcut(QKeySequence(Qt::Key_F5));
  m.MI_About = bar.addAction(QCoreApplication::translate("TMainMenu1", "ソフトウェア情報(F1)"));
  // Hidden rather than left out, so both fields stay non-null and keep their places in
  // GameEntries.
  for (QAction* never : {m.MI_GameNext, m.MI_About})
    never->setVisible(false);
// Turns the field's own name into the object name: QUILLET_NAME(MI_Game) becomes Name(m.MI_Game,
// "MI_Game"). Renaming a field therefore also changes the name that tests look up. MI_CFGEasy is
// not in the list because it was named by hand above. The macro is undefined afterwards so that
// the popup can define it again for `p`.
#define QUILLET_NAME(field) Name(m.field, #field)
  QUILLET_NAME(MI_Game), QUILLET_NAME(MN_ReadSkip);
  QUILLET_NAME(MN_SkipToStart), QUILLET_NAME(MN_BeforeSkip), QUILLET_NAME(MN_NextSkip);
  QUILLET_NAME(MN_ReturnOpenning), QUILLET_NAME(MN_QuickSave), QUILLET_NAME(MN_QuickLoad);
  QUILLET_NAME(MI_Screen), QUILLET_NAME(MN_Window);
  QUILLET_NAME(MN_FullWindow), QUILLET_NAME(MI_GameSave), QUILLET_NAME(MI_GameLoad);
  QUILLET_NAME(MI_Option), QUILLET_NAME(MN_Graphic), QUILLET_NAME(MI_SysExit);
  QUILLET_NAME(MI_GameNext), QUILLET_NAME(MI_History), QUILLET_NAME(MI_About);
#undef QUILLET_NAME
}

// Needs a bar filled by BuildGameMenus, as the three menu pointers are dereferenced. Position is
// what pairs two bars: index 0 is the MI_Game header in both, index 1 is MN_ReadSkip, and so on. A
// new game entry has to be added here to be paired, and hidden entries are listed too. File and
// Edit are left out because a bar may lack them.
std::vector<QAction*> GameEntries(const TMainMenu1& m) {
  return {m.MI_Game->menuAction(),
          m.MN_ReadSkip,
          m.MN_SkipToStart,
          m.MN_BeforeSkip,
          m.MN_NextSkip,
          m.MN_ReturnOpenning,
          m.MN_QuickSave,
          m.MN_QuickLoad,
          m.MI_CFGEasy,
          m.MI_Screen->menuAction(),
          m.MN_Window,
          m.MN_FullWindow,
          m.MI_GameSave,
          m.MI_GameLoad,
          m.MI_Option->menuAction(),
          m.MN_Graphic,
          m.MI_SysExit,
          m.MI_GameNext,
          m.MI_History,
          m.MI_About};
}

// Repeats some of the bar's commands as separate actions, so a check mark or enabled state set on
// one is not carried to the other by this code.
TPopupMainMenu BuildPopupMainMenu(QWidget& owner) {
  TPopupMainMenu p;
  // The owner as parent deletes the menu, and the menu deletes the actions it created, so the
  // struct returned must not be used after the owner is gone.
  p.menu = new QMenu(&owner);
  p.pm_FullScreen = Checkable(
      p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "フルスクリーンモード")));
  p.menu->addSeparator();
  p.pm_ReadFFW = Checkable(
      p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "既読部分は早送り")));
  p.menu->addSeparator();
  p.pm_SkipToStart =
      p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "お話の最初に戻る"));
  p.pm_BeforeSkip =
      p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "前へ戻る(&B)"));
  p.pm_NextSkip =
      p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "次へスキップ(&N)"));
  p.pm_ReturnOpenin =
      p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "メインメニューへ戻る"));
  p.menu->addSeparator();
  p.pm_CFGEasy = p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "設定(&O)…"));
  p.pm_CFGEasy->setObjectName(QStringLiteral("pm_CFGEasy"));
  // Shown beside the caption; the main menu's entry holds the window-wide shortcut.
  p.pm_CFGEasy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
  // With the default window context this key and the one on the bar's MI_CFGEasy could both match
  // in one window, and Qt would treat the key as ambiguous.
  p.pm_CFGEasy->setShortcutContext(Qt::WidgetShortcut);
  p.menu->addSeparator();
  p.N8 = p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "セーブ(&S)"));
  p.N9 = p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "ロード(&L)"));
  p.menu->addSeparator();
  p.pm_Exit = p.menu->addAction(QCoreApplication::translate("TPopupMainMenu", "ゲームを終了(&X)"));
  // Shown beside the caption; bound to the open popup only, so it cannot clash with the bar.
  p.pm_Exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  p.pm_Exit->setShortcutContext(Qt::WidgetShortcut);
#define QUILLET_NAME(field) Name(p.field, #field)
  QUILLET_NAME(menu), QUILLET_NAME(pm_FullScreen), QUILLET_NAME(pm_ReadFFW);
  QUILLET_NAME(pm_SkipToStart), QUILLET_NAME(pm_BeforeSkip), QUILLET_NAME(pm_NextSkip);
  QUILLET_NAME(pm_ReturnOpenin), QUILLET_NAME(N8), QUILLET_NAME(N9), QUILLET_NAME(pm_Exit);
#undef QUILLET_NAME
  // Has to follow the macro, which has just named the menu "menu" after its field. Only the widget
  // is renamed: its menuAction() keeps "menu".
  p.menu->setObjectName(QStringLiteral("PopupMainMenu"));
  return p;
}
