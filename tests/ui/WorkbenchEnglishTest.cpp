// The development window in English: its own captions, tips and screen-reader names, the editor's
// menu and the game check read English, and so do the captions the core sets and the window
// shows. The translators go again after each test, so the other suites stay Japanese.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "WorkbenchFixture.h"
#include "ui/Translation.h"
#include "ui/workbench/EditForm.h"
#include "ui/workbench/GameCheckDialog.h"
#include "ui/workbench/ScriptTools.h"
#include "ui/workbench/Workbench.h"

namespace {

bool Japanese(const QString& text) {
  static const QRegularExpression kana_kanji(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(kana_kanji);
}

// Every text a writer or a screen reader meets on `root` and below, with where it was found.
std::vector<std::pair<QString, QString>> ShownTexts(QWidget& root) {
  std::vector<std::pair<QString, QString>> out;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    const QString where = QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
    out.emplace_back(where + " tip", w->toolTip());
    out.emplace_back(where + " name", w->accessibleName());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      out.emplace_back(where, b->text());
    if (auto* l = qobject_cast<QLabel*>(w))
      out.emplace_back(where, l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w))
      out.emplace_back(where, g->title());
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i)
        out.emplace_back(where + " tab", t->tabText(i));
    if (auto* m = qobject_cast<QMenu*>(w))
      for (QAction* a : m->actions())
        out.emplace_back(where + " " + a->objectName(), a->text());
    if (auto* tree = qobject_cast<QTreeWidget*>(w))
      for (int c = 0; c < tree->columnCount(); ++c)
        out.emplace_back(where + " column", tree->headerItem()->text(c));
  }
  return out;
}

class WorkbenchEnglishTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(english.Install(*QCoreApplication::instance(), TLanguage::English));
    folder.AddScriptRow({{"seq_no", 10}, {"command", 83}, {"label", "はじめ"}});
    // Rows that come due over a second of script time, so the run is seen under way.
    for (int64_t seq = 20; seq <= 60; seq += 10)
      folder.AddScriptRow({{"seq_no", seq}, {"command", 84}, {"ExecTime", (seq - 10) * 20}});
    dev = std::make_unique<TDevWindow>(folder);
  }
  void TearDown() override { dev.reset(); }
  template <class W> W* Find(const char* name) { return dev->Find<W>(name); }
  void ExpectNoJapanese(QWidget& root) {
    for (const auto& [where, text] : ShownTexts(root))
      EXPECT_FALSE(Japanese(text)) << where.toStdString() << ": " << text.toStdString();
  }

  TTranslation english; // made first and gone last: the window never outlives its language
  TGameFolder folder;
  std::unique_ptr<TDevWindow> dev;
};

TEST_F(WorkbenchEnglishTest, ThePanelsAndThePlacementEditorReadEnglish) {
  const struct {
    const char* name;
    const char* text;
  } buttons[] = {{"btnExec", "Run"},     {"btnContionue", "Continue"}, {"btnGridOpen", "Open Grid"},
                 {"btmNewTable", "New"}, {"btnTextPost", "Apply"},     {"btnShow", "Show"}};
  for (const auto& b : buttons)
    EXPECT_EQ(Find<QPushButton>(b.name)->text(), b.text) << b.name;
  EXPECT_EQ(Find<QGroupBox>("grbScriptExec")->title(), "Script run");
  EXPECT_EQ(Find<QWidget>("nbDelete")->toolTip(), "Delete row");
  auto* pages = Find<QTabWidget>("RightPage");
  EXPECT_EQ(pages->tabText(pages->count() - 1), "Image objects");
  EXPECT_EQ(Find<QTabWidget>("BottomPage")->tabText(0), "Run/target");
  EXPECT_EQ(Find<QLabel>("lblRunRow")->text(), "Current row: seq_no 10");

  TEditForm* editor = dev->Window().Workbench()->ScriptTools()->EditFormOpen();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->PopupEditMenu->actions().front()->text(), "Quick entry");
  for (const char* panel : {"LeftPanel", "RightPanel", "BottomPanel"})
    ExpectNoJapanese(*Find<QWidget>(panel));
  ExpectNoJapanese(*editor);
  editor->close();
}

// The English of a text the core made: something, and no Japanese left in it.
void ExpectEnglish(const QString& text) {
  EXPECT_FALSE(text.isEmpty());
  EXPECT_FALSE(Japanese(text)) << text.toStdString();
}

TEST_F(WorkbenchEnglishTest, TheCoreCaptionsAndQuestionsItShowsAreTranslated) {
  auto* grid = Find<QPushButton>("btnGridOpen");
  QTest::mouseClick(grid, Qt::LeftButton);
  ExpectEnglish(grid->text());
  EXPECT_NE(grid->text(), "Open Grid");
  EXPECT_EQ(grid->accessibleName(), grid->text());

  auto* exec = Find<QPushButton>("btnExec");
  QTest::mouseClick(exec, Qt::LeftButton);
  ASSERT_TRUE(dev->Form().RunPanel.btnExecRed);
  ExpectEnglish(exec->text());
  EXPECT_NE(exec->text(), "Run");
  ASSERT_TRUE(WaitFor([this] { return !dev->Form().RunPanel.btnExecRed; }));

  // A table tool's question, asked through the window's tool host, with the table's name in it.
  TMessageCatcher boxes;
  Find<QLineEdit>("edtDstScript")->setText("scratch");
  QTest::mouseClick(Find<QPushButton>("btmNewTable"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("btnDestroyTable"), Qt::LeftButton);
  const bool asked = std::any_of(boxes.texts.begin(), boxes.texts.end(), [](const std::string& t) {
    const QString text = QString::fromStdString(t);
    return text.contains("scratch") && text.endsWith('?') && !Japanese(text);
  });
  EXPECT_TRUE(asked) << ::testing::PrintToString(boxes.texts);
}

TEST_F(WorkbenchEnglishTest, TheGameCheckReadsEnglishWithTheFindingsInIt) {
  TQuery& q = dev->Data().adoMAIN;
  ASSERT_TRUE(q.Locate("seq_no", 20));
  q.Edit();
  q.SetField("command", int64_t{1});
  q.SetField("text_exec", std::string("missing.bmp"));
  q.Post();
  dev->Window().findChild<QAction*>("mnGameCheck")->trigger();
  auto* dialog = dev->Window().findChild<TGameCheckDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Game check");
  EXPECT_EQ(Find<QLabel>("lblSummary")->text(), "1 problem found");
  auto* list = Find<QTreeWidget>("lvFindings");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  // The finding is the core's message; the picture's name stays as the script has it.
  const QString finding = list->topLevelItem(0)->text(3);
  EXPECT_TRUE(finding.contains("missing.bmp")) << finding.toStdString();
  ExpectNoJapanese(*dialog);
  EXPECT_FALSE(Japanese(finding)) << finding.toStdString();
  // The summary counts in the plural from two on.
  folder.Exec("UPDATE Script SET command = 1, text_exec = 'gone.bmp' WHERE seq_no = 30");
  Find<QPushButton>("btnRecheck")->click();
  EXPECT_EQ(Find<QLabel>("lblSummary")->text(), "2 problems found");
  dialog->close();
}

} // namespace
