// What the player reads on the screens of the game shell, in both interface languages: the
// dialogs' titles, tabs and slot captions, one wording for the return to the main menu, and the
// full-screen strip listing the window's menu bar entry for entry.

#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "GameFolder.h"
#include "shell/SaveLoad.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"
#include "ui/player/CFGForm.h"
#include "ui/player/GalleryDialog.h"
#include "ui/player/SaveLoadDialog.h"
#include "ui/player/SubForm.h"

namespace {

struct TCaptions {
  TLanguage language;
  const char *settings, *gallery, *galleryTab1, *galleryTab3, *slot1, *slot24, *quickSlot,
      *returnToMenu;
};

const TCaptions kCaptions[] = {
    {TLanguage::Japanese, "設定", "CGギャラリー", "ページ 1", "ページ 3", "セーブ 1", "セーブ 24",
     "クイックセーブ", "メインメニューへ戻る"},
    {TLanguage::English, "Settings", "Gallery", "Page 1", "Page 3", "Save point 1", "Save point 24",
     "Quick save", "Return to the main menu"},
};

// The interface in one language for as long as it lives, as main() installs it.
struct TShownIn {
  explicit TShownIn(TLanguage language) {
    if (language == TLanguage::English) {
      EXPECT_TRUE(translation.Install(*qApp, language));
    }
  }
  TTranslation translation;
};

// The captions of a bar's entries that show, in order, with those of their menus.
QStringList Shown(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) {
    if (!a->isVisible())
      continue;
    out << (a->isSeparator() ? QStringLiteral("-") : a->text() + " " + a->shortcut().toString());
    if (a->menu())
      for (const QString& entry : Shown(a->menu()->actions()))
        out << "  " + entry;
  }
  return out;
}

QString Text(QWidget& in, const char* name) {
  auto* label = in.findChild<QLabel*>(QString::fromLatin1(name));
  EXPECT_NE(label, nullptr) << name;
  return label ? label->text() : QString();
}

} // namespace

TEST(PlayerCaptions, TheDialogsCarryCaptionsAndKeepTheirControlNames) {
  for (const TCaptions& c : kCaptions) {
    TShownIn shown(c.language);
    const std::string language = c.language == TLanguage::English ? "en" : "ja";
    TGameFolder folder;
    TGame game(folder);
    TSaveLoad saveLoad(*game.form);

    TCFGForm settings(nullptr, TPlayerSettings{}, TMachineInfo{});
    EXPECT_EQ(settings.windowTitle(), QString::fromUtf8(c.settings)) << language;
    EXPECT_EQ(settings.objectName(), "CFGForm");

    TCGCollectForm gallery(nullptr, saveLoad, TDialogPlace{});
    EXPECT_EQ(gallery.windowTitle(), QString::fromUtf8(c.gallery)) << language;
    EXPECT_EQ(gallery.objectName(), "CGCollectForm");
    auto* pages = gallery.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QString::fromUtf8(c.galleryTab1)) << language;
    EXPECT_EQ(pages->tabText(2), QString::fromUtf8(c.galleryTab3)) << language;
    EXPECT_EQ(pages->widget(2)->objectName(), "TabSheet3");

    TSaveLoadForm saves(nullptr, saveLoad, TSaveLoadForm::TMode::Save, TDialogPlace{});
    EXPECT_EQ(Text(saves, "Label1"), QString::fromUtf8(c.slot1)) << language;
    EXPECT_EQ(Text(saves, "Label24"), QString::fromUtf8(c.slot24)) << language;
    EXPECT_EQ(Text(saves, "Label25"), QString::fromUtf8(c.quickSlot)) << language;

    // The bar, the popup and the full-screen strip word the return to the main menu alike.
    TMainWindow window(false);
    for (const char* entry : {"MN_ReturnOpenning", "pm_ReturnOpenin"}) {
      auto* a = window.findChild<QAction*>(QString::fromLatin1(entry));
      ASSERT_NE(a, nullptr) << entry;
      EXPECT_EQ(a->text(), QString::fromUtf8(c.returnToMenu)) << language << " " << entry;
    }
    TSubForm strip(&window, QRect(0, 0, 640, 0));
    EXPECT_EQ(strip.mn_ReturnOpening->text(), QString::fromUtf8(c.returnToMenu)) << language;
  }
}

// The strip is the menu bar of full screen: the same entries, in the same order, with their keys
// (履歴 among them), under the names the menu window gives them.
TEST(PlayerCaptions, TheFullScreenStripListsTheMenuBarEntryForEntry) {
  for (TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
    TShownIn shown(language);
    TMainWindow window(false);
    TSubForm strip(&window, QRect(0, 0, 640, 0));
    auto* bar = strip.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QStringList main = Shown(window.menuBar()->actions());
    EXPECT_EQ(Shown(bar->actions()), main);
    EXPECT_TRUE(main.contains(language == TLanguage::English ? "History (F5) F5" : "履歴(F5) F5"))
        << main.join('|').toStdString();
    EXPECT_EQ(strip.Exit1->objectName(), "Exit1");
    EXPECT_EQ(strip.mn_NextSkip->objectName(), "mn_NextSkip");
    EXPECT_EQ(strip.MI_OPtion->objectName(), "MI_OPtion");
  }
}

// The settings dialog's cosmetic points: the old client size in both languages, the Default
// buttons' tags and the MMX label.
TEST(PlayerCaptions, TheSettingsDialogKeepsItsSizeTagsAndMmxLabel) {
  for (TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
    TShownIn shown(language);
    TCFGForm form(nullptr, TPlayerSettings{}, TMachineInfo{});
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(617, 402)) << int(language);
    const std::pair<const char*, int> tags[] = {{"MSCBtn", 0}, {"SNDBTN", 1}, {"VCEBTN", 2}};
    for (auto [name, tag] : tags) {
      auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(button->property("tag").toInt(), tag) << name;
    }
    EXPECT_EQ(Text(form, "CPULabel"), "MMX");
  }
}
