/*
 * Shows a query's rows in an editable table and keeps the table's current row and the query's
 * record the same. CurrentRowChanged carries the user's moves to the query; FollowQuery carries
 * the query's moves to the view, driven by a timer because a running script moves the query
 * without telling the grid. Inserts and deletes go through the undo stack. While result_ is set
 * the view shows a console result, and the row operations and polling stand still until ShowQuery.
 */
#include "ui/workbench/ScriptGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include "authoring/RowSearch.h"
#include "database/DataModule.h"
#include "shell/GridNavigation.h"
#include "ui/ErrorReport.h"
#include "ui/Translation.h"
#include "ui/workbench/ConsoleResultModel.h"
#include "ui/workbench/GridUndo.h"
#include "ui/workbench/ScriptGridModel.h"

namespace {
constexpr int kPollMs = 150;

// The spreadsheet keys the plain table view lacks: Enter edits (the editor commits on Enter
// itself, and Esc cancels it), Insert and Ctrl+Delete reach the grid.
class TScriptTableView : public QTableView {
public:
  std::function<void()> onInsert, onDelete;
  using QTableView::QTableView;
  // state() is protected in the view, and Poll needs to know whether an editor is open.
  bool Editing() const { return state() == EditingState; }

protected:
  // Enter opens an editor only on a valid cell with none open. Insert must be unmodified, while
  // Delete needs Ctrl, so a plain Delete goes to the base class and removes no row.
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && state() != EditingState && currentIndex().isValid()) {
      edit(currentIndex());
      return;
    }
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier && onInsert) {
      onInsert();
      return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && onDelete) {
      onDelete();
      return;
    }
    QTableView::keyPressEvent(e);
  }
};

// Command_Name and Effect_Name are edited by picking a name; the model writes its code.
class TLookupDelegate : public QStyledItemDelegate {
public:
  TLookupDelegate(const TScriptGridModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    // The view's column number indexes Columns() directly, so the model's columns must keep that
    // order.
    const auto kind = TScriptGridModel::Columns()[static_cast<size_t>(index.column())].kind;
    if (kind == TScriptGridModel::Kind::Stored)
      return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setObjectName(kind == TScriptGridModel::Kind::CommandName ? "cmbCommandName"
                                                                   : "cmbEffectName");
    box->setAccessibleName(kind == TScriptGridModel::Kind::CommandName ? "Command_Name"
                                                                       : "Effect_Name");
    // The blank entry lets a cell be emptied, and it stays selected when the cell's name matches
    // no item in the list.
    box->addItem(QString());
    box->addItems(kind == TScriptGridModel::Kind::CommandName ? model_.CommandNames()
                                                              : model_.EffectNames());
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor))
      box->setCurrentText(index.data(Qt::EditRole).toString());
    else
      QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    // The chosen name is passed on rather than its index, so the extra blank entry does not shift
    // anything.
    if (auto* box = qobject_cast<QComboBox*>(editor))
      model->setData(index, box->currentText(), Qt::EditRole);
    else
      QStyledItemDelegate::setModelData(editor, model, index);
  }

private:
  const TScriptGridModel& model_;
};
} // namespace

TScriptGrid::TScriptGrid(TQuery& query, TDataModule1& data, const QString& name,
                         const QString& caption, QWidget* parent)
    : QWidget(parent), query_(query), data_(data), undo_(std::make_unique<QUndoStack>()) {
  setObjectName(name + "Panel");
  model_ = new TScriptGridModel(query_, data_, this);
  model_->SetUndoStack(undo_.get());
  // The lambda looks up message at the time of the error, so a handler assigned later is used as
  // well.
  model_->onError = [this](const QString& text) {
    if (message)
      message(text);
  };
  confirm = [this](const QString& question) {
    return QMessageBox::question(this, MessageBoxTitle(), question) == QMessageBox::Yes;
  };
  message = [this](const QString& text) { QMessageBox::warning(this, MessageBoxTitle(), text); };

  auto* view = new TScriptTableView(this);
  view_ = view;
  view_->setObjectName(name);
  view_->setAccessibleName(caption);
  view_->setToolTip(tr("%1のスクリプト行（Enter で編集、Insert で挿入、Ctrl+Delete で削除、"
                       "Ctrl+Z / Ctrl+Y で元に戻す・やり直し、Ctrl+F で検索）")
                        .arg(caption));
  // The table's corner button is Qt's own part of the grid.
  if (auto* corner = view_->findChild<QAbstractButton*>())
    corner->setObjectName(QStringLiteral("qt_table_corner"));
  view_->setModel(model_);
  view_->setItemDelegate(new TLookupDelegate(*model_, this));
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  // Fixed row heights keep a table of 100,000 rows as quick to scroll as a short one.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setDefaultSectionSize(64);
  view_->setColumnWidth(7, 28); // the narrow second command column
  view_->setColumnWidth(6, 110);
  view_->setColumnWidth(10, 220);
  // Wide enough for whatever a command calls the column, so captions never shorten on the move.
  const QFontMetrics header = view_->horizontalHeader()->fontMetrics();
  // Columns only grow here: a caption 120 pixels wide asks for 136, which widens a 64 pixel column
  // but leaves the 220 pixel one alone.
  for (int c = 0; c < model_->columnCount(); ++c)
    for (const QString& caption : model_->Captions(c))
      view_->setColumnWidth(
          c, std::max(view_->columnWidth(c), header.horizontalAdvance(caption) + 16));
  // Rows have a fixed height of one text line, so wrapped text would be cut off.
  view_->setWordWrap(false);
  view->onInsert = [this] { InsertRow(); };
  view->onDelete = [this] { DeleteRow(); };

  findBar_ = new QWidget(this);
  findBar_->setObjectName("FindBar");
  auto* findLayout = new QHBoxLayout(findBar_);
  findLayout->setContentsMargins(0, 0, 0, 0);
  auto* findLabel = new QLabel(tr("検索"), findBar_);
  findEdit_ = new QLineEdit(findBar_);
  findEdit_->setObjectName("edtFind");
  findEdit_->setAccessibleName(tr("検索"));
  findEdit_->setToolTip(tr("label・text_exec・text_view から探す文字（Enter で次へ）"));
  findLabel->setBuddy(findEdit_);
  auto* prev = new QPushButton(tr("前へ"), findBar_);
  prev->setObjectName("btnFindPrev");
  prev->setAccessibleName(tr("前を検索"));
  prev->setToolTip(tr("前の一致する行へ（Shift+F3）"));
  auto* next = new QPushButton(tr("次へ"), findBar_);
  next->setObjectName("btnFindNext");
  next->setAccessibleName(tr("次を検索"));
  next->setToolTip(tr("次の一致する行へ（F3）"));
  findLayout->addWidget(findLabel);
  findLayout->addWidget(findEdit_, 1);
  findLayout->addWidget(prev);
  findLayout->addWidget(next);
  findBar_->hide();
  connect(findEdit_, &QLineEdit::returnPressed, this, [this] { FindNext(true); });
  connect(next, &QPushButton::clicked, this, [this] { FindNext(true); });
  connect(prev, &QPushButton::clicked, this, [this] { FindNext(false); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(findBar_);
  layout->addWidget(view_, 1);

  BuildActions();
  // This connection belongs to the current selection model; ShowQuery has to make it again after a
  // model switch.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TScriptGrid::CurrentRowChanged);
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, &TScriptGrid::Poll);
  poll_->start();
  FollowQuery();
}

TScriptGrid::~TScriptGrid() = default;

void TScriptGrid::BuildActions() {
  auto shortcut = [this](QAction* a, const char* name, QList<QKeySequence> keys) {
    a->setObjectName(name);
    a->setShortcuts(keys);
    // The keys work only while the focus is within this grid; with a wider context, two grids in
    // one window would claim the same keys and Qt would run neither.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    return a;
  };
  auto action = [&](const char* name, const QString& text, QList<QKeySequence> keys,
                    std::function<void()> run) {
    auto* a = new QAction(text, this);
    connect(a, &QAction::triggered, this, std::move(run));
    return shortcut(a, name, keys);
  };
  shortcut(undo_->createUndoAction(this, tr("元に戻す")), "actUndo",
           {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  shortcut(undo_->createRedoAction(this, tr("やり直し")), "actRedo",
           {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  action("actFind", tr("検索"), {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { ShowFind(); });
  action("actFindNext", tr("次を検索"), {QKeySequence(Qt::Key_F3)}, [this] { FindNext(true); });
  action("actFindPrev", tr("前を検索"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
         [this] { FindNext(false); });
  auto* hideFind = action("actFindClose", QString(), {QKeySequence(Qt::Key_Escape)},
                          [this] { findBar_->hide(), view_->setFocus(); });
  // Esc closes the find bar only from inside it; in the grid it cancels an edit.
  removeAction(hideFind);
  findBar_->addAction(hideFind);

  popup_ = new QMenu(this);
  popup_->setObjectName("PopupGrid");
  auto* before = popup_->addAction(tr("直前のラベル行へ"), this, [this] { BeforeLabel(); });
  before->setObjectName("actBeforeLabel");
  auto* after = popup_->addAction(tr("直後のラベル行へ"), this, [this] { AfterLabel(); });
  after->setObjectName("actAfterLabel");
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The view reports the point in viewport coordinates, so it is mapped from there and not from
  // the view, whose headers would offset it.
  connect(view_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popup_->popup(view_->viewport()->mapToGlobal(p)); });
}

void TScriptGrid::SetRunningCheck(std::function<bool()> running) {
  model_->SetRunningCheck(std::move(running));
}

// Moves the query to the row the user went to. It does nothing when the change came from
// FollowQuery, when a console result is shown, or when the row lies outside the query's records.
void TScriptGrid::CurrentRowChanged(const QModelIndex& current) {
  const int row = current.row();
  if (following_ || result_ || row < 0 || !query_.Active() || row >= query_.RecordCount())
    return;
  // Already there; a MoveTo would post a pending edit though the row was never left.
  if (row == query_.RecNo())
    return;
  try {
    query_.MoveTo(row); // posts a pending edit, as leaving a row does
  } catch (const std::exception& e) {
    if (message)
      message(TrCore(e.what()));
  }
  // Runs after a failed move too. If the query did not reach the chosen row, the next Poll without
  // an open editor brings the view back to the query's record.
  model_->CurrentRowMoved();
}

void TScriptGrid::FollowQuery() {
  if (result_ || !query_.Active() || query_.Eof())
    return;
  model_->CurrentRowMoved();
  const int row = query_.RecNo();
  if (view_->currentIndex().row() == row)
    return;
  // setCurrentIndex raises currentRowChanged at once, and the flag stops that from moving the
  // query in turn.
  following_ = true;
  // The column is kept so the cursor moves straight up or down; with no current cell it would be
  // -1, and the first column is used.
  const int column = std::max(0, view_->currentIndex().column());
  view_->setCurrentIndex(model_->index(row, column));
  view_->scrollTo(model_->index(row, column));
  following_ = false;
}

// A stale model gets a full refresh, which includes following the query; otherwise only the
// running-row mark and the current row are brought up to date.
void TScriptGrid::Poll() {
  if (result_)
    return;
  if (model_->Stale()) {
    Refresh();
    return;
  }
  model_->RunningRowMoved();
  // An open editor keeps its row; the view follows again once it is closed.
  if (!static_cast<TScriptTableView*>(view_)->Editing())
    FollowQuery();
}

void TScriptGrid::Refresh() {
  if (result_)
    return;
  model_->Refresh();
  FollowQuery();
}

// The view is given the new model before the old one is deleted, so it never points at a freed
// model. A second result simply replaces the first.
void TScriptGrid::ShowResult(TConsoleResult result) {
  auto* old = result_;
  result_ = new TConsoleResultModel(std::move(result), this);
  view_->setModel(result_);
  delete old;
}

void TScriptGrid::ShowQuery() {
  if (!result_)
    return;
  view_->setModel(model_);
  delete result_;
  // Must be cleared before Refresh, which returns at once while a result is set.
  result_ = nullptr;
  // Setting a model makes a new selection model.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TScriptGrid::CurrentRowChanged, Qt::UniqueConnection);
  Refresh();
}

// Makes rows already written to the table undoable as one step named by text. The rows are looked
// up by rowid after a refresh, and those no longer found are left out.
void TScriptGrid::RowsWritten(const std::vector<int64_t>& rowids, const QString& text) {
  ShowQuery();
  // ShowQuery returns early when no result was showing, so the new rows have to be read in here.
  Refresh();
  std::vector<TRowImage> rows;
  std::vector<int64_t> found;
  int first = -1;
  for (int64_t rowid : rowids) {
    const int recNo = query_.RecNoOfRowId(rowid);
    if (recNo < 0)
      continue;
    rows.push_back(CaptureRow(query_, recNo));
    found.push_back(rowid);
    // Keeps the topmost position: rows found at 12, 9 and 15 give 9.
    first = first < 0 ? recNo : std::min(first, recNo);
  }
  // The rowids tell the command which rows exist already; InsertRow passes none because its row is
  // still to be made.
  if (!rows.empty())
    undo_->push(new TInsertRowsCommand(*model_, std::move(rows), first, std::move(found), text));
}

void TScriptGrid::First() {
  if (query_.Active())
    query_.First();
  FollowQuery();
}

void TScriptGrid::Last() {
  if (query_.Active())
    query_.Last();
  FollowQuery();
}

// Inserts a row at the current position with the same seq_no as the row there. With the cursor on
// record 7 and seq_no 120, the new row gets 120 and position 7; at the end of the query it is
// wholly empty and goes after the last record.
void TScriptGrid::InsertRow() {
  if (result_ || !query_.Active())
    return;
  TRowImage row(query_.FieldNames().size());
  const int seq = query_.FieldIndex("seq_no");
  const int recNo = query_.Eof() ? query_.RecordCount() : query_.RecNo();
  if (seq >= 0 && !query_.Eof())
    row[static_cast<size_t>(seq)] = query_.ValueAt(recNo, seq);
  // QUndoStack::push runs the command at once, so the insert has been attempted when FollowQuery
  // is called.
  undo_->push(new TInsertRowsCommand(*model_, {row}, recNo, {}, tr("行の挿入")));
  FollowQuery();
}

void TScriptGrid::DeleteRow() {
  if (result_ || !query_.Active() || query_.Eof())
    return;
  if (confirm && !confirm(tr("この行を削除しますか？")))
    return;
  // The row is named by its rowid, since its position can change before the deletion is undone or
  // repeated.
  undo_->push(new TDeleteRowsCommand(*model_, {query_.RowIdAt(query_.RecNo())}));
  FollowQuery();
}

// Drops the query's pending edit, then refreshes so the cells show the stored values again.
void TScriptGrid::CancelEdit() {
  if (query_.Active())
    query_.Cancel();
  Refresh();
}

void TScriptGrid::RefreshRows() {
  if (result_)
    return;
  const bool hadRow = query_.Active() && !query_.Eof();
  // Record numbers may shift when the query is reopened, so the place is remembered by rowid; if
  // that row is gone, the cursor stays where Open left it.
  const int64_t rowid = hadRow ? query_.RowIdAt(query_.RecNo()) : 0;
  try {
    query_.Close(); // and open again on its own statement (and file)
    query_.Open();
  } catch (const std::exception& e) {
    if (message)
      message(TrCore(e.what()));
  }
  const int recNo = hadRow ? query_.RecNoOfRowId(rowid) : -1;
  if (recNo >= 0)
    query_.MoveTo(recNo);
  Refresh();
}

void TScriptGrid::ShowFind() {
  findBar_->show();
  findEdit_->setFocus();
  // Selecting the old text lets the next search be typed straight over it.
  findEdit_->selectAll();
}

// Every search ends in a row found or in saying why none is.
void TScriptGrid::FindNext(bool forward) {
  if (findEdit_->text().isEmpty())
    return ShowFind(); // F3 with nothing to find asks what to find
  const auto say = [this](const QString& text) {
    if (message)
      message(text);
  };
  if (result_)
    return say(tr("検索できるのはスクリプトの行だけです（いまは命令の結果を表示中）"));
  // At the end of the query there is no current row, so the search is given -1 as its start.
  const int from = query_.Eof() ? -1 : query_.RecNo();
  const int row = FindRow(query_, findEdit_->text().toStdString(), from, forward);
  if (row < 0)
    return say(tr("'%1' は見つかりません").arg(findEdit_->text()));
  // Coming back to the starting row means it is the only match, so the user is told instead of
  // seeing nothing happen. A start of -1 cannot end up here, as negative results have already
  // returned.
  if (row == from)
    return say(tr("'%1' はこの行のほかには見つかりません").arg(findEdit_->text()));
  query_.MoveTo(row);
  FollowQuery();
}

// The jump moves only the query's cursor; FollowQuery then brings the view to the same row, here
// and in AfterLabel.
void TScriptGrid::BeforeLabel() {
  if (result_)
    return;
  actBeforeLabelExecute(query_);
  FollowQuery();
}

void TScriptGrid::AfterLabel() {
  if (result_)
    return;
  actAfterLabelExecute(query_);
  FollowQuery();
}
