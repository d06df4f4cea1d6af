/*
 * Lays out the left, right and bottom panels around the game screen and keeps them in step with
 * the form held by core_. Attach is the hinge: it links the form, makes the script tools, brings
 * back the remembered settings and starts the timer, and from then on Refresh copies the form's
 * state into the panels. Menu commands and dialogs check for a form or for tools_ when they fire,
 * since either can be gone by then. The bottom panel's height comes from the grid button or from
 * FormResize, which eventFilter queues after the splitter changes size.
 */
#include "ui/workbench/Workbench.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/MainForm.h"
#include "authoring/PictureOpen.h"
#include "authoring/RunControls.h"
#include "authoring/RunPanelMemory.h"
#include "database/DataModule.h"
#include "ui/FileDialogs.h"
#include "ui/GameScreen.h"
#include "ui/Menus.h"
#include "ui/Translation.h"
#include "ui/workbench/BottomPanel.h"
#include "ui/workbench/EditMenu.h"
#include "ui/workbench/GameCheckDialog.h"
#include "ui/workbench/LayerTrees.h"
#include "ui/workbench/LeftPanel.h"
#include "ui/workbench/NewGameDialog.h"
#include "ui/workbench/PictureOpenDialog.h"
#include "ui/workbench/PictureWindow.h"
#include "ui/workbench/PublishDialog.h"
#include "ui/workbench/RightPanel.h"
#include "ui/workbench/RunGroup.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/ScriptTools.h"
#include "ui/workbench/SoundChecks.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/ScriptGridModel.h"
#include "ui/workbench/StoryMapDialog.h"

namespace {

constexpr int kFollowInterval = 100; // ms: the panels follow the run this often

QSettings Settings() {
  // An INI file in the user's config folder ($XDG_CONFIG_HOME/Quillet/workbench.ini).
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillet"),
                   QStringLiteral("workbench"));
}

} // namespace

TWorkbench::TWorkbench(QMainWindow& window, QWidget& top, QHBoxLayout& row, TGameScreen& screen,
                       int leftWidth)
    : QObject(&window), window_(window), screen_(screen), core_(&window) {
  left_ = new TLeftPanel(core_, leftWidth, &top);
  right_ = new TRightPanel(&top);
  right_->setMinimumWidth(160);
  row.addWidget(left_, 0, Qt::AlignTop);
  row.addWidget(BuildScreenColumn(top, screen), 0, Qt::AlignLeft | Qt::AlignTop);
  // Of the three widgets only the right panel has a stretch factor, so it takes the width the
  // other two leave over.
  row.addWidget(right_, 1);
  splitter_ = new QSplitter(Qt::Vertical, &window);
  splitter_->setObjectName(QStringLiteral("MainSplitter"));
  // Neither half can be dragged shut, so the minimum height given to the top half below is a real
  // lower limit.
  splitter_->setChildrenCollapsible(false);
  bottom_ = new TBottomPanel(splitter_);
  splitter_->addWidget(&top);
  splitter_->addWidget(bottom_);
  splitter_->setStretchFactor(0, 1);
  // The open grid may cover the game screen, leaving the run group and the page tabs.
  top.setMinimumHeight(left_->RunGroup->height());
  window.setCentralWidget(splitter_);
  window.installEventFilter(this);
  splitter_->installEventFilter(this); // its height is the client height below the menu bar

  core_.AfterRun = [this] { Refresh(); };
  connect(&follow_, &QTimer::timeout, this, &TWorkbench::Refresh);
  connect(bottom_->btnGridOpen, &QPushButton::clicked, this, &TWorkbench::btnGridOpenClick);
  connect(left_->RunGroup, &TRunGroup::reloaded, this,
          [this](const QString&) { bottom_->ShowMainGrid(); });
}

// Defaulted here rather than in the header because tools_ is a unique_ptr to a type the header
// only declares; destroying it needs the full type from ScriptTools.h.
TWorkbench::~TWorkbench() = default;

// The placement editors' tool bars sit in a strip above the game screen, so that an editor's
// picture area can cover the whole screen.
QWidget* TWorkbench::BuildScreenColumn(QWidget& top, TGameScreen& screen) {
  column_ = new QWidget(&top);
  column_->setObjectName(QStringLiteral("ScreenColumn"));
  editorBars_ = new QStackedWidget(column_);
  editorBars_->setObjectName(QStringLiteral("EditorBars"));
  editorBars_->setAccessibleName(tr("配置エディタ"));
  auto* none = new QLabel(
      tr("配置エディタの道具はここに出ます（ファイル → スクロール画像として読込 など）"));
  none->setObjectName(QStringLiteral("EditorBarsNotice"));
  none->setEnabled(false);
  // The first page added to a stack becomes its current one, so the notice shows until another
  // page is selected.
  editorBars_->addWidget(none);
  auto* column = new QVBoxLayout(column_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(editorBars_);
  column->addWidget(&screen, 1);
  return column_;
}

// Call this once, because each call adds another set of connections and another TEditMenu. It must
// come before Attach, which hands the grids to the edit menu only if that menu already exists.
void TWorkbench::ConnectFileMenu(const TMainMenu1& m) {
  connect(m.mnNewGame, &QAction::triggered, this, [this] {
    const TMainForm* form = core_.Form();
    if (const auto folder = TNewGameDialog::MakeNewGame(&window_, form ? form->strExecPath : "."))
      emit gameOpenRequested(*folder);
  });
  // The numbers 0 to 3 are cast to TPictureKind in OpenPicture, so they must agree with that
  // enum's values.
  connect(m.ScrollGrpOpen, &QAction::triggered, this, [this] { OpenPicture(0); });
  connect(m.StretchGrpOpen, &QAction::triggered, this, [this] { OpenPicture(1); });
  connect(m.AlphaGrpOpen, &QAction::triggered, this, [this] { OpenPicture(2); });
  connect(m.EFXGrpOpen, &QAction::triggered, this, [this] { OpenPicture(3); });
  // The empty placement editor; it needs the main grid, so it waits for the data module.
  m.EditFormOpen->setEnabled(true);
  connect(m.EditFormOpen, &QAction::triggered, this, [this] {
    if (tools_)
      tools_->EditFormOpen();
  });
  connect(m.mnLoadMainMDB, &QAction::triggered, this, [this] { LoadMDB(true); });
  connect(m.mnLoadSubMDB, &QAction::triggered, this, [this] { LoadMDB(false); });
  connect(m.mnGameCheck, &QAction::triggered, this, &TWorkbench::OpenGameCheck);
  connect(m.mnStoryMap, &QAction::triggered, this, &TWorkbench::OpenStoryMap);
  connect(m.mnPublish, &QAction::triggered, this, [this] {
    if (core_.Form())
      PublishGameFolder(&window_, core_.Form()->strExecPath);
  });
  editMenu_ = new TEditMenu(m, this);
}

void TWorkbench::OpenGameCheck() {
  TMainForm* form = core_.Form();
  if (!form)
    return;
  // Each call makes a separate dialog that deletes itself on closing. It does not block, so the
  // form may have changed by the time a finding is activated; ShowRow therefore looks the form up
  // again.
  auto* dialog = new TGameCheckDialog(&window_, std::filesystem::path(form->strExecPath), true);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &TGameCheckDialog::findingActivated, this,
          [this](const QString&, const QString& table, qint64 seq_no) { ShowRow(table, seq_no); });
  dialog->show();
}

void TWorkbench::OpenStoryMap() {
  TMainForm* form = core_.Form();
  if (!form)
    return;
  // storyMap_ is a QPointer, so it turns null by itself when the closed dialog is deleted. Opening
  // the map while it is up only raises it; opening it after a close builds a new one and runs it
  // again.
  if (!storyMap_) {
    storyMap_ = new TStoryMapDialog(&window_, QString::fromStdString(form->strExecPath));
    storyMap_->setAttribute(Qt::WA_DeleteOnClose);
    connect(storyMap_, &TStoryMapDialog::sceneActivated, this,
            [this](const QString& table, qint64 seq_no) { ShowRow(table, seq_no); });
    connect(storyMap_, &TStoryMapDialog::unreachedRows, this,
            [this](const QMap<QString, QSet<qint64>>& rows) { MarkUnreached(rows); });
    // Started after both signals are connected, so that nothing the run emits is missed.
    storyMap_->Run();
  }
  storyMap_->show();
  storyMap_->raise();
}

TStoryMapDialog* TWorkbench::StoryMap() const { return storyMap_.data(); }

void TWorkbench::MarkUnreached(const QMap<QString, QSet<qint64>>& rows) {
  if (!tools_)
    return;
  std::map<std::string, std::set<int64_t>> marks;
  // The braces hold two iterators, not two numbers, so each set is filled from the whole range of
  // that table's rows.
  for (auto it = rows.cbegin(); it != rows.cend(); ++it)
    marks[it.key().toStdString()] = {it.value().cbegin(), it.value().cend()};
  // The model gets a function instead of a fixed table name, so the marks can be matched to
  // whichever table is loaded when it asks. With no form attached the name is empty.
  tools_->MainGrid().Model().SetUnreached(std::move(marks), [this] {
    const TMainForm* form = core_.Form();
    return form ? form->table_name : std::string();
  });
}

void TWorkbench::ShowRow(const QString& table, qint64 seq_no) {
  TMainForm* form = core_.Form();
  if (!form || !form->DataModule1 || table.isEmpty() || table == QStringLiteral("SaveLoad"))
    return;
  // Setting the table text and clicking the button takes the same path as a writer reloading by
  // hand. The comparison is case-sensitive, unlike the one in Restore, so a name differing only in
  // case is loaded again.
  if (table.toStdString() != form->table_name) {
    left_->RunGroup->SetTableText(table);
    left_->RunGroup->btnReloadMainScript->click();
  }
  // A negative seq_no stands for no particular row: the table is still loaded, but the query is
  // not moved.
  if (seq_no >= 0)
    form->DataModule1->adoMAIN.Locate("seq_no", seq_no);
  if (tools_)
    tools_->MainGrid().FollowQuery();
}

void TWorkbench::Attach(TMainForm* form) {
  core_.Attach(form);
  if (!form) {
    follow_.stop();
    // The edit menu holds references to grids owned by tools_, so it has to let go of them before
    // tools_ is reset below.
    if (editMenu_)
      editMenu_->Detach();
    tools_.reset();
    return;
  }
  if (form->DataModule1)
    tools_ = std::make_unique<TScriptTools>(*this, *form);
  if (tools_ && editMenu_)
    // The grid of the bottom page's tab in front; the pictures' tab counts as the main grid's.
    editMenu_->Attach(
        [this]() -> TScriptGrid* {
          // This runs whenever the edit menu asks for a grid, not at attach time, so the tools are
          // checked afresh on each call.
          if (!tools_)
            return nullptr;
          return bottom_->BottomPage->currentIndex() == 1 ? &tools_->SubGrid()
                                                          : &tools_->MainGrid();
        },
        tools_->MainGrid(), tools_->SubGrid());
  // Needs the form linked above, as Restore dereferences it unchecked. It comes before Refresh and
  // the timer so that the first state shown is already the restored one.
  Restore();
  Refresh();
  follow_.start(kFollowInterval);
}

int TWorkbench::EditorStripHeight() const {
  // isHidden reports only an explicit hide, so the strip is counted even before the window is
  // first shown, when isVisible would still be false.
  return editorBars_->isHidden() ? 0 : editorBars_->sizeHint().height();
}

void TWorkbench::SetPanelsShown(bool shown) {
  editorBars_->setVisible(shown);
  right_->setVisible(shown);
  // While the bottom panel is hidden, eventFilter queues no FormResize, so its height rule rests
  // until the panel is back.
  bottom_->setVisible(shown);
}

void TWorkbench::Refresh() {
  TMainForm* f = core_.Form();
  if (!f)
    return;
  left_->RunGroup->ShowRunPanel();
  left_->SoundCheck->ShowRunPanel();
  right_->Trees->Follow(f->Scene);
  bottom_->FollowImages(f->Scene);
  std::optional<int64_t> row;
  try {
    row = TRunControls(*f).CurrentSeqNo();
  } catch (const std::exception&) {
    // A seq_no that is no number marks no row; the grid shows the value itself.
  }
  const bool running = f->RunPanel.btnExecRed; // red from Exec or Continue to the next stop
  bottom_->MarkRunRow(row ? std::optional<qint64>(*row) : std::nullopt, running);
  const std::optional<qint64> shown = row ? std::optional<qint64>(*row) : std::nullopt;
  // rowShown_ tells "nothing announced yet" from "announced that there is no row". On a first call
  // without a row, shown and shownRow_ are both empty and equal, yet the signal goes out; the next
  // such call is silent.
  if (!rowShown_ || shown != shownRow_) {
    rowShown_ = true;
    // Stored before the signal, so a slot that calls Refresh again finds no change and does not
    // emit a second time.
    shownRow_ = shown;
    emit runRowChanged(shown);
  }
}

void TWorkbench::SetBottomHeight(int height) {
  const int total = splitter_->height();
  // With a splitter 800 high, a handle of 6 and a height of 300, the top half gets 494. A height
  // larger than the room would make that negative, hence the floor at 0.
  splitter_->setSizes({std::max(0, total - splitter_->handleWidth() - height), height});
}

void TWorkbench::btnGridOpenClick() {
  // The open grid covers the game screen and the editors' strip above it; closed, the strip
  // stands above the screen as the menu bar does, outside the panels' room.
  const bool opening = gridButton_.Tag == 0;
  // With a splitter 800 high and a strip of 40, opening works with 800 and closing with 760. The
  // Tag is read beforehand, as the call below is handed gridButton_ itself.
  const int client = splitter_->height() - (opening ? 0 : EditorStripHeight());
  // The leading :: selects the free function of the same name; without it the lookup would stop at
  // this member.
  const int height = ::btnGridOpenClick(gridButton_, client, left_->RunGroup->height(),
                                        right_->RightPage->tabBar()->height(), true);
  bottom_->btnGridOpen->setText(TrCore(gridButton_.Caption));
  bottom_->btnGridOpen->setAccessibleName(bottom_->btnGridOpen->text());
  SetBottomHeight(height);
}

void TWorkbench::FormResize() {
  // The remembered state is used once and cleared, so every later resize falls through to the size
  // rule below.
  if (!pendingSplitterState_.isEmpty()) {
    splitter_->restoreState(pendingSplitterState_);
    pendingSplitterState_.clear();
    return;
  }
  SetBottomHeight(FormResizeBottomHeight(splitter_->height() - EditorStripHeight()));
}

bool TWorkbench::eventFilter(QObject* watched, QEvent* event) {
  // After the splitter has handled the resize itself, or it would share the height out again.
  if (watched == splitter_ && event->type() == QEvent::Resize && !bottom_->isHidden())
    QMetaObject::invokeMethod(this, &TWorkbench::FormResize, Qt::QueuedConnection);
  else if (watched == &window_ && event->type() == QEvent::Close)
    Remember();
  // Neither event is swallowed: the splitter still handles its resize and the window its close.
  // Remember has thus already run when the window decides whether to close.
  return QObject::eventFilter(watched, event);
}

void TWorkbench::OpenPicture(int window_mode) {
  if (!core_.Form())
    return;
  const QString path =
      TGrpOpenDialog::GetPicture(&window_, QString::fromStdString(core_.Form()->strExecPath));
  if (path.isEmpty())
    return;
  const TOpenedPicture opened = OpenPictureFile(
      path.toStdString(), static_cast<TPictureKind>(window_mode), core_.Form()->strExecPath);
  // Earlier windows stay open; a picture that could not be read leaves this one empty.
  if (tools_) {
    // A failed read arrives in opened.Error, so the editor is opened either way and the message
    // comes after it.
    tools_->OpenEditor(opened);
    if (!opened.Error.empty())
      ShowMessageBox(&window_, opened.Error);
    return;
  }
  auto* shown = new TPictureWindow(&window_, opened, screen_.mapToGlobal(QPoint(0, 0)));
  shown->show();
  if (!opened.Error.empty())
    ShowMessageBox(&window_, opened.Error);
}

void TWorkbench::LoadMDB(bool main) {
  if (!core_.Form())
    return;
  const QString path = GetOpenFileName(
      &window_, main ? tr("実行スクリプトファイルを指定") : tr("補助スクリプトファイルを指定"),
      QString::fromStdString(core_.Form()->strExecPath),
      tr("サウンド ファイル（*.wav） (*.wav);;スクリプト ファイル(*.mdb) (*.mdb);;"
         "すべてのファイル (*)"));
  if (path.isEmpty())
    return;
  const std::string file = path.toStdString();
  // The callback holds file by reference, so it has to be finished by the time Run returns.
  core_.Run([main, &file](TMainForm& f) {
    TRunControls run(f);
    if (main)
      run.mnLoadMainMDBClick(file);
    else
      run.mnLoadSubMDBClick(file);
  });
}

// Remember and Restore both take their group from here, which keeps their keys matching. A form
// must be attached, as it is dereferenced unchecked.
QString TWorkbench::SettingsGroup() const {
  return QString::fromStdString(GameFolderKey(core_.Form()->strExecPath));
}

void TWorkbench::Remember() {
  TMainForm* f = core_.Form();
  if (!f)
    return;
  QSettings s = Settings();
  s.beginGroup(SettingsGroup());
  s.setValue(QStringLiteral("folder"), QString::fromStdString(f->strExecPath));
  s.setValue(QStringLiteral("geometry"), window_.saveGeometry());
  s.setValue(QStringLiteral("MainSplitter"), splitter_->saveState());
  s.setValue(QStringLiteral("ImageObjectSplitter"), right_->Trees->Splitter()->saveState());
  const TRunPanelMemory memory = RememberRunPanel(*f, left_->RunGroup->TableText().toStdString());
  // The "run/" prefix makes these keys members of the "run" subgroup, which Restore opens and
  // lists with childKeys. That lists direct keys only, so a key containing a slash would not be
  // found again.
  for (const auto& [key, value] : ToSettings(memory))
    s.setValue(QStringLiteral("run/") + QString::fromStdString(key), QString::fromStdString(value));
  s.endGroup();
}

void TWorkbench::Restore() {
  QSettings s = Settings();
  s.beginGroup(SettingsGroup());
  if (s.contains(QStringLiteral("geometry")))
    window_.restoreGeometry(s.value(QStringLiteral("geometry")).toByteArray());
  // A folder with nothing remembered yields empty arrays here. An empty tree state is skipped
  // below, and an empty main state leaves FormResize to its size rule.
  const QByteArray mainState = s.value(QStringLiteral("MainSplitter")).toByteArray();
  const QByteArray treeState = s.value(QStringLiteral("ImageObjectSplitter")).toByteArray();
  TSettingsMap values;
  s.beginGroup(QStringLiteral("run"));
  for (const QString& key : s.childKeys())
    values[key.toStdString()] = s.value(key).toString().toStdString();
  s.endGroup();
  s.endGroup();

  if (!treeState.isEmpty())
    right_->Trees->Splitter()->restoreState(treeState);
  // Taken up by the first resize, in place of the resize rule, once the window has its size.
  pendingSplitterState_ = mainState;

  TMainForm& f = *core_.Form();
  const TRunPanelMemory memory = FromSettings(values);
  RestoreRunPanel(f, memory);
  // Must follow RestoreRunPanel, which puts the remembered values into the form that the run group
  // then displays.
  left_->RunGroup->ShowRunPanel();
  left_->RunGroup->ShowRemembered(RememberedDifferences(memory));
  left_->RunGroup->SetTableText(QString::fromStdString(memory.cmbTable));
  // A remembered table that is still there is the one the writer was running.
  const bool otherTable = QString::fromStdString(memory.cmbTable)
                              .compare(QString::fromStdString(f.table_name), Qt::CaseInsensitive);
  // compare gives 0 for equal names, so otherTable means they differ by more than case. A
  // remembered table no longer in the database is not loaded, and the form keeps its current one.
  core_.Run([&memory, otherTable](TMainForm& form) {
    if (otherTable && form.DataModule1 && form.DataModule1->Database().TableExists(memory.cmbTable))
      TRunControls(form).btnReloadMainScriptClick(memory.cmbTable);
  });
}
