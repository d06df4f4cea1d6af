// The writer's guide (docs/writing.md) held against the program: its pictures are what its game
// shows now, its steps done in the workbench write the rows of the game its pictures are drawn
// from, and every control it names is one the program shows, in both languages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "GameFolder.h"
#include "GuidePlay.h"
#include "ShippedTranslation.h"
#include "WorkbenchFixture.h"
#include "authoring/NewGame.h"
#include "authoring/PictureOpen.h"
#include "authoring/StarterPictures.h"
#include "database/Database.h"
#include "ui/workbench/EditForm.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/ScriptGridModel.h"
#include "ui/workbench/ScriptTools.h"
#include "ui/workbench/Workbench.h"

namespace fs = std::filesystem;

namespace {

// Holds docs/writing.md against the program from three sides. The pictures are rendered again and
// compared with the files in docs/writing, or written there in update mode; the guide's text is
// searched for quoted captions, which must be found among the shipped translations; and the
// guide's steps are carried out on the workbench's own controls. That last test reads the Script
// table it has written and compares it row by row with the one MakeGuideGame builds. What is typed
// comes from the constants in namespace guide, so a changed step has to be changed there and in
// the guide's text together.
const fs::path kDocs = fs::path(QUILLET_SOURCE_DIR) / "docs";

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which then fails in the searches made on it.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every match of the pattern's first group.
std::set<std::string> Matches(const std::string& text, const char* pattern) {
  // A set, so a caption or picture named several times in the guide counts once.
  std::set<std::string> found;
  // The patterns hold Japanese brackets, so they are taken as UTF-8.
  auto it =
      QRegularExpression(QString::fromUtf8(pattern)).globalMatch(QString::fromStdString(text));
  while (it.hasNext())
    found.insert(it.next().captured(1).toStdString());
  return found;
}

// A caption as it shows, without its keyboard accelerator ("ファイル(&F)", "&File").
QString Shown(QString caption) {
  // The bracketed form has to go first: with the & taken out before it, "ファイル(&F)" would end up as
  // "ファイル(F)" and match nothing in the guide.
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  return caption.remove(QLatin1Char('&'));
}

// Every row of a game's script table, each column as text (NULL apart from empty text).
std::vector<std::string> ScriptRows(const fs::path& game) {
  TDatabase db((game / "quillet.dat").string());
  // Several rows may share a seq_no; rowid then settles their order, so two tables filled in the
  // same order list alike.
  sqlite3_stmt* s = db.Prepare("SELECT * FROM Script ORDER BY seq_no, rowid");
  std::vector<std::string> rows;
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(s); ++c) {
      // SQLite gives a null pointer for NULL, and its text is valid just until the next step, so
      // it is copied into row at once.
      const auto* text = sqlite3_column_text(s, c);
      // The column's name goes in with the value, so a failed comparison shows which column
      // differs.
      row += std::string(sqlite3_column_name(s, c)) + "=" +
             (text ? reinterpret_cast<const char*>(text) : "NULL") + " ";
    }
    rows.push_back(row);
  }
  // Ends the read before the database closes.
  sqlite3_reset(s);
  return rows;
}

TEST(GuidePictures, TheGuideShowsEachPictureItsGameShowsNow) {
  // Set by the update_guide target: the pictures are drawn again instead of compared.
  const bool update = std::getenv("QUILLET_UPDATE_GUIDE") != nullptr;
  const fs::path pictures = kDocs / "writing";
  std::set<std::string> names;
  TGameFolder work;
  for (const TGuideShot& shot : GuideShots()) {
    SCOPED_TRACE(shot.name);
    names.insert(std::string(shot.name) + ".png");
    // Both sides are brought to the same format, so the comparison below is of pixels and not of
    // how a file happens to store them. A picture that fails to load has no size and stops at the
    // next check.
    const QImage fresh = QImage(QString::fromStdString(RenderGuideShot(shot, work.Path())))
                             .convertToFormat(QImage::Format_RGB32);
    // Fatal on purpose: in update mode a wrong rendering must not reach the save below.
    ASSERT_EQ(fresh.size(), QSize(640, 480));
    const QString file = QString::fromStdString((pictures / shot.name).string() + ".png");
    if (update) {
      fs::create_directories(pictures);
      // Quality 0 asks Qt for the strongest PNG compression; the pixels are not affected.
      EXPECT_TRUE(fresh.save(file, "PNG", 0)) << file.toStdString();
      continue;
    }
    // A missing file loads as a null image, which differs from the fresh one and so fails with the
    // same message.
    const QImage committed = QImage(file).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(committed == fresh)
        << file.toStdString() << " is missing or not what the guide's game shows now (run: cmake "
        << "--build build --target update_guide, look at the pictures and commit them)";
  }
  // Pictures whose shot has been renamed or dropped are removed, or the listing below would not
  // match.
  if (update)
    for (const auto& entry : fs::directory_iterator(pictures))
      if (!names.contains(entry.path().filename().string()))
        fs::remove(entry.path());
  std::set<std::string> committed;
  for (const auto& entry : fs::directory_iterator(pictures))
    committed.insert(entry.path().filename().string());
  EXPECT_EQ(committed, names) << "docs/writing holds the guide's pictures and nothing else";
  // This runs in update mode too, so a new shot fails until the guide links to it. The pattern
  // takes lower-case letters alone, so a shot named with a digit or a hyphen would not be found.
  EXPECT_EQ(Matches(ReadText(kDocs / "writing.md"), R"(\]\(writing/([a-z]+\.png)\))"), names)
      << "the guide shows every picture";
}

TEST(GuideText, NamesWhatTheWriterSeesAndTypesAsTheProgramAndItsGameHaveIt) {
  const std::string guide = ReadText(kDocs / "writing.md");
  // Whatever the reader has to type must stand in the guide between backticks, character for
  // character.
  for (const char* typed : guide::kTyped)
    EXPECT_NE(guide.find('`' + std::string(typed) + '`'), std::string::npos) << typed;
  // One caption may have different English in different places, so the translations are gathered
  // in a set.
  std::map<QString, std::set<QString>> english; // shown caption → its English
  for (const TShippedEntry& e : ShippedEntries())
    english[Shown(e.source)].insert(Shown(e.translation));
  const std::set<std::string> names = Matches(guide, "「([^」]+)」");
  // Without a lower limit, an empty guide or a pattern that finds nothing would pass the loop
  // below untested.
  ASSERT_GT(names.size(), 30u);
  for (const std::string& name : names) {
    const auto found = english.find(QString::fromStdString(name));
    if (found == english.end()) {
      ADD_FAILURE() << "「" << name << "」 is no text of the program";
      continue;
    }
    // One of the caption's translations in straight double quotes is enough. For a pair such as
    // "ファイル(&F)" and "&File", a guide with 「ファイル」 must also have "File" in quotes.
    bool named = false;
    for (const QString& e : found->second)
      named = named || guide.find('"' + e.toStdString() + '"') != std::string::npos;
    EXPECT_TRUE(named) << "the English paragraphs name 「" << name << "」 as \""
                       << found->second.begin()->toStdString() << "\"";
  }
}

// The workbench on a new game, used as the guide's steps say, by its controls' names.
class GuideWorkbench : public ::testing::Test {
protected:
  void SetUp() override {
    // The guide starts from a new game; the folder is emptied for it.
    fs::remove(folder.DatabasePath());
    // The new database has to be there before TDevWindow is made on the folder.
    CreateNewGame(folder.Path());
    dev = std::make_unique<TDevWindow>(folder);
    tools = dev->Window().Workbench()->ScriptTools();
    ASSERT_NE(tools, nullptr);
  }
  // Closes the window while its folder still exists. A test may have reset dev itself already; a
  // second reset does nothing.
  void TearDown() override { dev.reset(); }

  // ▶|, +, then the cells typed in.
  void TypeRow(std::initializer_list<std::pair<const char*, QVariant>> cells) {
    // Goes to the last row first, so that the new one is added at the end. The cells are then set
    // in the order given.
    TScriptGrid& grid = tools->MainGrid();
    grid.Last();
    grid.InsertRow();
    const int row = grid.Query().RecNo();
    for (const auto& [name, value] : cells) {
      // Finds the column by its header. The name must match one exactly, as nothing else ends the
      // search.
      int column = 0;
      while (TScriptGridModel::Columns()[column].header != std::string_view(name))
        ++column;
      ASSERT_TRUE(grid.Model().setData(grid.Model().index(row, column), value, Qt::EditRole));
    }
  }
  // Triggers the menu's action directly, without popping the menu up, which would block the test.
  void Choose(TEditForm* editor, const char* action) {
    QAction* a = editor->PopupEditMenu->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
  template <class W> W* Find(const char* name) { return dev->Find<W>(name); }
  // The text and the click-wait box are set before the button is pressed, since the press is what
  // adds the row.
  void Text(const char* text, bool wait) {
    Find<QPlainTextEdit>("Memo2")->setPlainText(QString::fromUtf8(text));
    Find<QCheckBox>("ckbClickWait")->setChecked(wait);
    Find<QPushButton>("btnAddText")->click();
  }
  // Expects the text mode to be "Select" already; flag and jump belong to this one choice.
  void Choice(const char* text, int flag, int jump) {
    Find<QLineEdit>("edtFlag")->setText(QString::number(flag));
    Find<QSpinBox>("edtJump")->setValue(jump);
    Find<QPlainTextEdit>("Memo2")->setPlainText(QString::fromUtf8(text));
    Find<QPushButton>("btnAddText")->click();
  }
  // Writes the label's row and then its text, with the stop number 10 above the label: 200 would
  // give 210. The mode is set back to "Normal" because the choices before it leave it at "Select".
  void Branch(int label, const char* name, const char* text) {
    TypeRow({{"seq_no", label}, {"command", 83}, {"label", QString::fromUtf8(name)}});
    Find<QLineEdit>("edtStopSeq")->setText(QString::number(label + 10));
    Find<QPushButton>("btnClrText")->click();
    Find<QComboBox>("cmbTextMode")->setCurrentText(QStringLiteral("Normal"));
    Text(text, true);
  }

  // Declared ahead of dev, so it is destroyed after it. tools points into dev's window and must
  // not be used once dev is reset.
  TGameFolder folder;
  std::unique_ptr<TDevWindow> dev;
  TScriptTools* tools = nullptr;
};

TEST_F(GuideWorkbench, TheGuidesStepsWriteTheRowsOfTheGameItsPicturesShow) {
  using namespace guide;
  // In place before the first step, so that a message from any of them is caught.
  TMessageCatcher messages;
  TypeRow({{"seq_no", kScene}, {"command", 83}, {"label", QString::fromUtf8(kSceneLabel)}});
  // Puts the data on the scene's row and makes the grid follow, so the editor opened next starts
  // from there: its number box shows kScene + 2.
  ASSERT_TRUE(dev->Data().adoMAIN.Locate("seq_no", kScene));
  tools->MainGrid().FollowQuery();
  const std::string root = folder.Path().string() + "/";
  TEditForm* background =
      tools->OpenEditor(OpenPictureFile(root + kEveningPicture, TPictureKind::Scroll, root));
  EXPECT_EQ(background->edtSeq->value(), kScene + 2);
  background->edtImageNo->setText(QStringLiteral("10"));
  Choose(background, "actLoad");
  Choose(background, "actDraw");
  background->close();
  // A closed editor may still await its deferred deletion. Carrying that out now keeps the search
  // for a TEditForm further down from finding this one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The boxes as they start ask for 25 characters a line, more than the screen holds at 20 pt:
  // refused, saying what fits, rather than opened smaller.
  Find<QPushButton>("btnTextWin")->click();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("25 文字 × 8 行"), std::string::npos) << messages.texts[0];
  EXPECT_NE(messages.texts[0].find("22 文字 × "), std::string::npos) << messages.texts[0];
  EXPECT_EQ(dev->Window().findChild<TEditForm*>(), nullptr);
  // Emptied because the end of the test requires that no other step gave a message.
  messages.texts.clear();
  // 20 characters lie within the 22 that the refusal named.
  Find<QLineEdit>("edtTextLine")->setText(QStringLiteral("20"));
  Find<QLineEdit>("edtTextRow")->setText(QStringLiteral("5"));
  Find<QPushButton>("btnTextWin")->click();
  auto* frame = dev->Window().findChild<TEditForm*>();
  ASSERT_NE(frame, nullptr);
  // Taken before the move, to check the place and size the frame opens with.
  const TEditorView opened = frame->View();
  EXPECT_EQ(std::make_tuple(opened.left, opened.top, opened.width, opened.height),
            std::make_tuple(0, 100, kWindowWidth, kWindowHeight))
      << "the frame the guide's boxes open, where it opens";
  // The move comes before the menu action, so that the row is written with the frame's final
  // place.
  frame->MovePictureTo({kWindowLeft, kWindowTop});
  Choose(frame, "actTextFormat");
  frame->close();

  Find<QLineEdit>("edtStopSeq")->setText(QString::number(kScene + 10));
  Text(kSky, true);
  // No click wait here: the choices are to follow this text at once.
  Text(kTwoWays, false);
  Find<QComboBox>("cmbTextMode")->setCurrentText(QStringLiteral("Select"));
  Choice(kForestChoice, 1, kForest);
  Choice(kRiverChoice, 2, kRiver);
  Find<QPushButton>("btnCloseChoices")->click();

  Branch(kForest, kForestLabel, kForestText);
  // The forest's rows come before the river's, so they need a jump to kEnd to pass over them. The
  // river's rows are followed by the kEnd row itself.
  TypeRow({{"seq_no", kForestJump}, {"command", 82}, {"c3", kEnd}});
  Branch(kRiver, kRiverLabel, kRiverText);
  TypeRow({{"seq_no", kEnd}, {"command", 84}});
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
  dev.reset(); // the window lets go of the database

  TGameFolder scratch;
  // Built in a subfolder, apart from the database that the TGameFolder has of its own.
  MakeGuideGame(scratch.Path() / "game");
  const std::vector<std::string> written = ScriptRows(folder.Path()),
                                 built = ScriptRows(scratch.Path() / "game");
  // Fatal, because the loop below uses the same index for both lists.
  ASSERT_EQ(written.size(), built.size());
  for (size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(written[i], built[i]);
}

} // namespace
