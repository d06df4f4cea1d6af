/*
 * Two group boxes that let the writer start and stop a CD track or a sound file by hand. A click
 * reads the input on the widget side, then passes a small function to TCoreLink::Run, which
 * supplies the main form on which TRunControls carries out the action. The sound group also
 * follows the run panel's flag for showing its buttons.
 */
#include "ui/workbench/SoundChecks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainForm.h"
#include "authoring/RunControls.h"

namespace {

// The object name is the fixed identifier, while the caption, which may be translated, doubles as
// the accessible name.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAccessibleName(caption);
  b->setToolTip(tip);
  return b;
}

// The box has no visible label in the group, so the caption serves only as its accessible name and
// the tip explains it.
QLineEdit* Line(QWidget* parent, const char* name, const QString& text, const QString& caption,
                const QString& tip) {
  auto* line = new QLineEdit(text, parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setAccessibleName(caption);
  line->setToolTip(tip);
  return line;
}

// Installs the layout on the group; the widgets appear from left to right in list order.
void Arrange(QGroupBox* group, std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(4, 2, 4, 4);
  for (QWidget* w : widgets)
    row->addWidget(w);
}

} // namespace

TCDCheck::TCDCheck(TCoreLink& core, QWidget* parent) : QGroupBox(tr("CD check"), parent) {
  setObjectName(QStringLiteral("grbCDCheck"));
  setAccessibleName(title());
  edtCDTrack = Line(this, "edtCDTrack", QStringLiteral("1"), tr("CD トラック"),
                    tr("鳴らす CD のトラック番号（CD/trackNN の曲）"));
  edtCDTrack->setMaximumWidth(48);
  btnCDStart = Button(this, "btnCDStart", tr("Start"), tr("このトラックを繰り返し鳴らす"));
  btnCDStop = Button(this, "btnCDStop", tr("Stop"), tr("CD を止める"));
  Arrange(this, {edtCDTrack, btnCDStart, btnCDStop});
  // core is captured by reference, so the link must outlive this group.
  connect(btnCDStart, &QPushButton::clicked, this, [this, &core] {
    const std::string track = edtCDTrack->text().toStdString();
    // track is a local captured by reference, so Run has to finish the call before it returns. The
    // text goes on unparsed.
    core.Run([&track](TMainForm& f) { TRunControls(f).btnCDStartClick(track); });
  });
  connect(btnCDStop, &QPushButton::clicked, this,
          [&core] { core.Run([](TMainForm& f) { TRunControls(f).btnCDStopClick(); }); });
}

TSoundCheck::TSoundCheck(TCoreLink& core, QWidget* parent)
    : QGroupBox(tr("Sound check"), parent), core_(core) {
  setObjectName(QStringLiteral("grbSoundCheck"));
  setAccessibleName(title());
  edtSoundName = Line(this, "edtSoundName", QString(), tr("サウンドファイル名"),
                      tr("鳴らすサウンドファイル（ゲームフォルダからの名前）"));
  btnSoundStart = Button(this, "btnSoundStart", tr("Start"), tr("このファイルを鳴らす"));
  btnSoundStop = Button(this, "btnSoundStop", tr("Stop"), tr("サウンドを止める"));
  ckReplay = new QCheckBox(tr("Replay"), this);
  ckReplay->setObjectName(QStringLiteral("ckReplay"));
  ckReplay->setAccessibleName(ckReplay->text());
  ckReplay->setToolTip(tr("終わったらもう一度鳴らす"));
  // Left out of the row and hidden, yet still read by the Start button: its checked state is what
  // makes a sound started here repeat.
  ckReplay->setChecked(true);
  ckReplay->setVisible(false);
  Arrange(this, {edtSoundName, btnSoundStart, btnSoundStop});
  connect(btnSoundStart, &QPushButton::clicked, this, [this] {
    const std::string name = edtSoundName->text().toStdString();
    const bool replay = ckReplay->isChecked();
    core_.Run([&](TMainForm& f) { TRunControls(f).btnSoundStartClick(name, replay); });
  });
  connect(btnSoundStop, &QPushButton::clicked, this,
          [this] { core_.Run([](TMainForm& f) { TRunControls(f).btnSoundStopClick(); }); });
}

// Touches a button only when its own hidden flag disagrees with the panel: isHidden() true with
// btnSoundVisible true means it must be shown, and false with false means it must be hidden.
// Without a form the buttons stay as they are.
void TSoundCheck::ShowRunPanel() {
  const TMainForm* f = core_.Form();
  if (!f)
    return;
  // setVisible on a hidden parent would mark them hidden for good; ask about their own flag.
  for (QPushButton* b : {btnSoundStart, btnSoundStop})
    if (b->isHidden() == f->RunPanel.btnSoundVisible)
      b->setVisible(f->RunPanel.btnSoundVisible);
}
