/*
 * Builds the run controls by hand-placed geometry and keeps them in step with the core's RunPanel.
 * Edits go to the core through PushLines, button and picker events go through core_.Run to
 * TRunControls, and ShowRunPanel copies the core's values back into the widgets. The flag showing_
 * separates the two directions, so a value being displayed is not pushed back. Marks for
 * remembered values are worked out again after either direction.
 */
#include "ui/workbench/RunGroup.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/MainForm.h"
#include "authoring/RunControls.h"
#include "ui/Translation.h"
#include "ui/workbench/DropDownCombo.h"
#include "ui/workbench/LabelPicker.h"

namespace {

constexpr int kGroupWidth = 232;
constexpr int kGroupHeight = 262;
constexpr int kLineHeight = 22;
constexpr int kButtonHeight = 26;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A caption label with its buddy: screen readers and tests find the control by the caption.
QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setBuddy(buddy);
  buddy->setAccessibleName(text);
  return label;
}

template <class W> W* Named(W* widget, const char* name, const QString& tip) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setToolTip(tip);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& tip,
                    QRect place) {
  auto* b = Named(new QPushButton(caption, parent), name, tip);
  b->setAccessibleName(caption);
  b->setGeometry(place);
  return b;
}

// Return and the keypad's Enter share one code; 0 means the key is not for the core, and
// eventFilter lets it through.
int KeyCode(int qtKey) {
  switch (qtKey) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return kKeyReturn;
  case Qt::Key_Up:
    return kKeyUp;
  case Qt::Key_Down:
    return kKeyDown;
  default:
    return 0;
  }
}

} // namespace

// The controls must exist before Connect uses them, and their initial texts are set before any
// signal is wired, so building the group pushes nothing to the core.
TRunGroup::TRunGroup(TCoreLink& core, QWidget* parent)
    : QGroupBox(tr("スクリプト実行"), parent), core_(core) {
  setObjectName(QStringLiteral("grbScriptExec"));
  setAccessibleName(title());
  setFixedSize(kGroupWidth, kGroupHeight);
  BuildControls();
  Connect();
}

void TRunGroup::BuildControls() {
  const int h = kLineHeight;
  edtStartSeq = Named(new QLineEdit(QStringLiteral("1"), this), "edtStartSeq",
                      tr("実行を始める行の seq_no（Enter でグリッドをこの行へ）"));
  edtStartSeq->setGeometry(56, 22, 62, h);
  Caption(this, tr("開始行"), edtStartSeq, {4, 22, 50, h});
  cmbStartSeq = Named(new TLabelPicker(this), "cmbStartSeq", tr("ラベル行を選んで開始行にする"));
  cmbStartSeq->setAccessibleName(tr("開始行ラベル"));
  PlacePicker(TRunControls::kPickerClosedLeft, TRunControls::kPickerClosedWidth, true);
  btnJump = Button(this, "btnJump", tr("開始行へ"), tr("グリッドを開始行へ移す"),
                   {146, 20, 80, kButtonHeight});

  edtStopSeq = Named(new QLineEdit(QString::number(kFixedStopLine), this), "edtStopSeq",
                     tr("この seq_no の行まで実行して止まる（挿入行にもなる）"));
  edtStopSeq->setGeometry(56, 50, 84, h);
  Caption(this, tr("停止行"), edtStopSeq, {4, 50, 50, h});
  btnRunDefaults =
      Button(this, "btnRunDefaults", tr("既定値"),
             tr("停止行と d_Time を起動時の値 (30000000 と 50) に戻す"), {146, 49, 80, 24});
  // The fields begin with the start-up values, so there is nothing to restore; ShowMarks enables
  // the button when one differs.
  btnRunDefaults->setEnabled(false);

  cmbExecMode = Named(new QComboBox(this), "cmbExecMode",
                      tr("Timer1: タイマー / TickCount: アイドル時 / Loop: 待ちなし"));
  // The position in this list is what PushLines stores and ShowRunPanel selects, so reordering the
  // items would change the mode a stored index means.
  cmbExecMode->addItems(
      {QStringLiteral("Timer1"), QStringLiteral("TickCount"), QStringLiteral("Loop")});
  cmbExecMode->setGeometry(90, 78, 100, h);
  Caption(this, tr("実行モード"), cmbExecMode, {4, 78, 84, h});

  edtDTime = Named(new QComboBox(this), "edtDTime", tr("1 ティックのミリ秒数 (d_time)"));
  edtDTime->setEditable(true);
  edtDTime->addItems(
      {QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("64"), QStringLiteral("128")});
  edtDTime->setEditText(QStringLiteral("50"));
  edtDTime->setGeometry(90, 104, 100, h);
  // ShowMarks replaces these tips while a field is marked and needs the originals to put back.
  stopTip_ = edtStopSeq->toolTip();
  tickTip_ = edtDTime->toolTip();
  Caption(this, tr("d_Time"), edtDTime, {4, 104, 84, h});

  cmbTable = Named(new TDropDownCombo(this), "cmbTable",
                   tr("実行するスクリプトテーブル（開くと db.mdb の一覧）"));
  cmbTable->setEditable(true);
  // A typed name stays in the edit field and is not added to the list when Enter is pressed.
  cmbTable->setInsertPolicy(QComboBox::NoInsert);
  cmbTable->addItems({QStringLiteral("script"), QStringLiteral("script_demo")});
  cmbTable->setEditText(QStringLiteral("script"));
  cmbTable->setGeometry(90, 130, 136, h);
  Caption(this, tr("実行スクリプト"), cmbTable, {4, 130, 84, h});

  const int w = 72, y = 158;
  btnExec =
      Button(this, "btnExec", tr("実 行"), tr("状態を初期化して現在の行から実行"), {4, y, w, 28});
  btnStop = Button(this, "btnStop", tr("停 止"), tr("実行を止める"), {80, y, w, 28});
  btnContionue = Button(this, "btnContionue", tr("再実行"), tr("初期化せずに止まった行から続ける"),
                        {156, y, w, 28});
  btnReloadMainScript =
      Button(this, "btnReloadMainScript", tr("再読込"), tr("実行スクリプトのテーブルを読み直す"),
             {4, 190, w, kButtonHeight});
  ckbSaveBMP = Named(new QCheckBox(tr("画像出力"), this), "ckbSaveBMP",
                     tr("画面の代わりに Movie フォルダへ BMP を書き出す"));
  ckbSaveBMP->setAccessibleName(ckbSaveBMP->text());
  // The check box takes what its caption needs; the name box beside it gives way.
  const int boxWidth = std::max(76, ckbSaveBMP->sizeHint().width());
  ckbSaveBMP->setGeometry(80, 192, boxWidth, h);
  edtSaveBMP =
      Named(new QLineEdit(this), "edtSaveBMP", tr("出力ファイル名の頭（Movie/名前_00000.bmp）"));
  edtSaveBMP->setAccessibleName(tr("画像出力ファイル名"));
  // A stem names files inside Movie/: no separators, so it cannot point elsewhere.
  edtSaveBMP->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^/\\\\]*")), edtSaveBMP));
  // The right edge stays at 226 whatever the caption needs: a check box 76 wide leaves a field at
  // 158 of width 68, one 90 wide a field at 172 of width 54.
  edtSaveBMP->setGeometry(82 + boxWidth, 192, 144 - boxWidth, h);

  navigatorArea_ = new QWidget(this);
  navigatorArea_->setObjectName(QStringLiteral("DBNavigator1Area"));
  navigatorArea_->setAccessibleName(tr("ナビゲータ"));
  navigatorArea_->setToolTip(tr("グリッドのナビゲータ（グリッドと一緒に入ります）"));
  navigatorArea_->setGeometry(4, 224, 222, 30);
  auto* notice = new QLabel(tr("（ナビゲータはまだありません）"), navigatorArea_);
  notice->setObjectName(QStringLiteral("DBNavigator1AreaNotice"));
  notice->setEnabled(false);
  notice->setGeometry(0, 0, 222, 30);
  notice->setAlignment(Qt::AlignCenter);

  // Key presses in these fields go through eventFilter before the line edits see them.
  for (QLineEdit* line : {edtStartSeq, edtStopSeq, edtSaveBMP})
    line->installEventFilter(this);
}

// The picker shares its row with the start line, so that field can be hidden while the list is
// open; raising the picker keeps it above any control it overlaps at its wider size.
void TRunGroup::PlacePicker(int left, int width, bool startLineVisible) {
  edtStartSeq->setVisible(startLineVisible);
  cmbStartSeq->setGeometry(left, 22, width, kLineHeight);
  cmbStartSeq->raise();
}

void TRunGroup::Connect() {
  connect(btnExec, &QPushButton::clicked, this,
          [this] { core_.Run([](TMainForm& f) { f.btnExecClick(); }); });
  connect(btnStop, &QPushButton::clicked, this,
          [this] { core_.Run([](TMainForm& f) { TRunControls(f).btnStopClick(); }); });
  connect(btnContionue, &QPushButton::clicked, this,
          [this] { core_.Run([](TMainForm& f) { TRunControls(f).btnContionueClick(); }); });
  connect(btnJump, &QPushButton::clicked, this,
          [this] { core_.Run([](TMainForm& f) { TRunControls(f).btnJumpClick(); }); });
  connect(btnReloadMainScript, &QPushButton::clicked, this, &TRunGroup::Reload);
  connect(btnRunDefaults, &QPushButton::clicked, this, [this] {
    // The defaults are restored in the core first, and ShowRunPanel then brings them into the
    // fields.
    core_.Run([](TMainForm& f) { RestoreStartUpRunValues(f); });
    ShowRunPanel();
  });
  // Choosing a table from the list reloads, as the old change event did; typing does not.
  connect(cmbTable, &QComboBox::activated, this, &TRunGroup::Reload);
  connect(cmbTable, &TDropDownCombo::dropDown, this, &TRunGroup::FillTableList);
  // This also fires when ShowRunPanel sets the box, and the core is then told the value it already
  // holds.
  connect(ckbSaveBMP, &QCheckBox::toggled, this, [this](bool on) {
    core_.Run([on](TMainForm& f) { TRunControls(f).ckbSaveBMPClick(on); });
  });

  // A change in one field sends the whole set, on each edit and not only when editing ends, so a
  // run started by a button sees what is on the screen.
  for (QLineEdit* line : {edtStartSeq, edtStopSeq, edtSaveBMP})
    connect(line, &QLineEdit::textChanged, this, &TRunGroup::PushLines);
  connect(edtDTime, &QComboBox::currentTextChanged, this, &TRunGroup::PushLines);
  connect(cmbExecMode, &QComboBox::currentIndexChanged, this, &TRunGroup::PushLines);

  connect(cmbStartSeq, &TLabelPicker::dropDown, this, [this] {
    core_.Run([this](TMainForm& f) {
      TRunControls run(f);
      // The labels are read anew at each opening, so the list reflects the script as the core has
      // it now.
      std::vector<std::pair<qint64, QString>> items;
      for (const TLabelItem& item : run.LabelItems())
        items.emplace_back(item.Seq_No, Q(item.Label));
      cmbStartSeq->SetItems(items);
      // The core decides the open picker's place and whether the start line stays visible; closeUp
      // undoes both.
      const TPickerPlace place = run.cmbStartSeqDropDown();
      PlacePicker(place.Left, place.Width, place.StartLineVisible);
    });
  });
  connect(cmbStartSeq, &TLabelPicker::picked, this, [this](qint64 seq) {
    core_.Run([seq](TMainForm& f) { TRunControls(f).PickLabel(seq); });
  });
  connect(cmbStartSeq, &TLabelPicker::closeUp, this, [this] {
    // The picker shrinks back even when the core cannot be reached.
    PlacePicker(TRunControls::kPickerClosedLeft, TRunControls::kPickerClosedWidth, true);
    core_.Run([](TMainForm& f) { TRunControls(f).cmbStartSeqCloseUp(); });
  });
}

// Takes Return, Up and Down away from the line edits and gives them to the core, which may answer
// with a focus move.
bool TRunGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = KeyCode(static_cast<QKeyEvent*>(event)->key());
  if (key == 0)
    return false; // other keys pass through unchanged
  // Filled in by the core call and acted on after it; if the core cannot be reached it stays None
  // and the focus does not move.
  TFocusMove move = TFocusMove::None;
  core_.Run([&](TMainForm& f) {
    TRunControls run(f);
    move = watched == edtStartSeq ? run.edtStartSeqKeyDown(key) : run.edtStopSeqKeyDown(key);
  });
  if (move == TFocusMove::StopLine)
    edtStopSeq->setFocus();
  else if (move == TFocusMove::StartLine)
    edtStartSeq->setFocus();
  // The key counts as handled, so neither the line edit nor a parent acts on it.
  return true;
}

// Copies all the fields to the core, unless there is no form or ShowRunPanel is writing. Without
// the second check, showing a new start line would fire textChanged and push the old stop line
// over the core's new one before it had been shown.
void TRunGroup::PushLines() {
  TMainForm* f = core_.Form();
  if (!f || showing_)
    return;
  f->RunPanel.edtStartSeq = edtStartSeq->text().toStdString();
  f->RunPanel.edtStopSeq = edtStopSeq->text().toStdString();
  f->RunPanel.edtDTime = edtDTime->currentText().toStdString();
  f->RunPanel.cmbExecMode = cmbExecMode->currentIndex();
  f->RunPanel.edtSaveBMP = edtSaveBMP->text().toStdString();
  ShowMarks();
}

// Call this once the fields hold the remembered values, since it takes their current texts as the
// reference. If 500 was remembered, typing 5000 removes the mark and going back to 500 brings it
// back.
void TRunGroup::ShowRemembered(const TRememberedValues& which) {
  rememberedStop_ = which.edtStopSeq ? edtStopSeq->text() : QString();
  rememberedTick_ = which.edtDTime ? edtDTime->currentText() : QString();
  ShowMarks();
}

// A marked field is tinted and says where its value came from; the button that puts the
// start-up values back is there while either field differs from them.
void TRunGroup::ShowMarks() {
  // The property records whether the field is already marked, so the style sheet is not applied
  // again on each keystroke.
  auto mark = [](QWidget* field, bool on, const QString& tip, const char* type) {
    if (field->property("remembered").toBool() == on)
      return;
    field->setProperty("remembered", on);
    field->setToolTip(on ? tr("前回の値") : tip);
    // The type selector limits the tint to that kind of widget; a bare background rule would be
    // inherited by child widgets as well.
    field->setStyleSheet(on ? QStringLiteral("%1 { background: #fff0b0; }").arg(type) : QString());
  };
  const QString stop = edtStopSeq->text(), tick = edtDTime->currentText();
  // The empty test comes first, or a cleared field would match an empty reference and be marked.
  mark(edtStopSeq, !rememberedStop_.isEmpty() && stop == rememberedStop_, stopTip_, "QLineEdit");
  mark(edtDTime, !rememberedTick_.isEmpty() && tick == rememberedTick_, tickTip_, "QComboBox");
  // A default-constructed memory holds the start-up values. The comparison is by text, so "050"
  // counts as different from "50".
  const TRunPanelMemory startUp;
  btnRunDefaults->setEnabled(stop != QString::fromStdString(startUp.edtStopSeq) ||
                             tick != QString::fromStdString(startUp.edtDTime));
}

void TRunGroup::ShowRunPanel() {
  const TMainForm* f = core_.Form();
  if (!f)
    return;
  // From here to the reset, PushLines ignores the signals the setters below raise; p refers to the
  // live panel and would otherwise be overwritten while it is being read.
  showing_ = true;
  const TRunPanel& p = f->RunPanel;
  const QString caption = TrCore(p.btnExecCaption);
  if (btnExec->text() != caption)
    btnExec->setText(caption);
  btnExec->setStyleSheet(p.btnExecRed ? QStringLiteral("color: red") : QString());
  btnExec->setAccessibleName(btnExec->text());
  // Writing only on a difference matters while someone types: setText moves the cursor to the end
  // and drops the selection even for equal text.
  auto show = [](QLineEdit* line, const std::string& text) {
    if (line->text() != Q(text))
      line->setText(Q(text));
  };
  show(edtStartSeq, p.edtStartSeq);
  show(edtStopSeq, p.edtStopSeq);
  show(edtSaveBMP, p.edtSaveBMP);
  if (edtDTime->currentText() != Q(p.edtDTime))
    edtDTime->setEditText(Q(p.edtDTime));
  if (cmbExecMode->currentIndex() != p.cmbExecMode)
    cmbExecMode->setCurrentIndex(p.cmbExecMode);
  if (ckbSaveBMP->isChecked() != f->SystemRun.bSaveBitmap)
    ckbSaveBMP->setChecked(f->SystemRun.bSaveBitmap);
  // Cleared before the marks are refreshed; PushLines skipped that step for the changes above, so
  // it is done once here.
  showing_ = false;
  ShowMarks();
}

QString TRunGroup::TableText() const { return cmbTable->currentText(); }

void TRunGroup::SetTableText(const QString& text) { cmbTable->setEditText(text); }

// The signal goes out only when the handler reports success; done stays false if the core could
// not be reached, and listeners then hear nothing.
void TRunGroup::Reload() {
  const std::string table = TableText().toStdString();
  bool done = false;
  core_.Run([&](TMainForm& f) { done = TRunControls(f).btnReloadMainScriptClick(table); });
  if (done)
    emit reloaded(TableText());
}

// The typed name is saved first because clear() empties the edit field and the first item added
// becomes the current one. It is put back even if the list lacks it, and setEditText does not
// raise activated, so opening the list causes no reload.
void TRunGroup::FillTableList() {
  const QString text = TableText();
  std::vector<std::string> names;
  // The list is emptied even when db.mdb cannot be read (the error is shown).
  core_.Run([&names](TMainForm& f) { TRunControls(f).GetTableName2ComboBox(names); });
  cmbTable->clear();
  for (const std::string& name : names)
    cmbTable->addItem(Q(name));
  cmbTable->setEditText(text);
}
