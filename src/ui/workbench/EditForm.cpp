/*
 * Floats a frame with a picture over the game screen and turns its place, size and scroll offset
 * into script rows. Dragging, the corner grip and the arrow keys change the frame; View measures
 * it in game screen coordinates, and State adds the tool bar's fields. Write passes that snapshot
 * to a TRowWriters action, reports the new row to the main grid and takes back the next seq_no.
 * The tool bar sits outside the frame in a shared strip, so Activate brings both forward together.
 */
#include "ui/workbench/EditForm.h"

#include <algorithm>
#include <cstdint>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/DataModule.h"
#include "ui/workbench/ScriptGrid.h"

namespace {
constexpr int kLoadX = 0, kLoadY = 100; // where a fitted editor puts its picture

// The picture as the game shows it: alpha pictures carry their transparency in the fourth byte
// (0 opaque, 255 clear), which becomes Qt's alpha; other kinds are opaque.
QPixmap ShownPicture(const TWImage& picture, int window_mode) {
  // An empty picture or one that is not 32-bit gives a null pixmap, for which EditImage_Size_Load
  // falls back to a fixed size.
  if (picture.Empty() || picture.PixelFormat() != TPixelFormat::pf32bit)
    return {};
  QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < picture.Height(); ++y) {
    const auto* src = static_cast<const uint8_t*>(picture.ScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.Width(); ++x) {
      const uint8_t* p = src + 4 * x;
      // Source bytes are in blue, green, red order. In mode 2 the bytes 10, 20, 30, 55 become red
      // 30, green 20, blue 10 and alpha 200; in other modes the fourth byte is ignored and alpha
      // is 255.
      const int alpha = window_mode == 2 ? 255 - p[3] : 255;
      dst[x] = qRgba(p[2], p[1], p[0], alpha);
    }
  }
  return QPixmap::fromImage(image);
}

// The corner grip: dragging it sizes the editor (the picture area) from its top-left corner.
class TCornerGrip : public QWidget {
public:
  explicit TCornerGrip(QWidget* editor) : QWidget(editor), editor_(editor) {
    setObjectName("EditGrip");
    setCursor(Qt::SizeFDiagCursor);
    setFixedSize(12, 12);
    setToolTip(QCoreApplication::translate("TEditForm", "ドラッグで大きさを変える"));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255, 160));
    p.setPen(QColor(0, 0, 0, 200));
    p.drawLine(width() - 1, 2, 2, height() - 1);
    p.drawLine(width() - 1, 6, 6, height() - 1);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Global coordinates are needed because the grip moves with the corner during the drag, which
    // would shift positions local to it.
    from_ = e->globalPosition().toPoint();
    size_ = editor_->size();
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // The size is worked out from the one at the press plus the whole movement, so small steps do
    // not add up errors. From 160×120, a movement of (-200, 10) gives -40×130, which the lower
    // limit turns into 16×130.
    if (e->buttons() & Qt::LeftButton)
      editor_->resize((size_ + QSize(e->globalPosition().toPoint().x() - from_.x(),
                                     e->globalPosition().toPoint().y() - from_.y()))
                          .expandedTo(QSize(16, 16)));
    e->accept();
  }

private:
  QWidget* editor_;
  QPoint from_;
  QSize size_;
};
} // namespace

TEditForm::TEditForm(QWidget& gameScreen, QStackedWidget& toolBars, TDataModule1& data,
                     TToolHost& host, TScriptGrid& mainGrid, const TOpenedPicture& opened)
    : QFrame(&gameScreen), window_mode(opened.window_mode), screen_(gameScreen),
      toolBars_(toolBars), writers_(data, host), main_(mainGrid) {
  setObjectName("EditForm");
  // Closing deletes the editor, so it must be created with new, and pointers to it end with the
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  // The frame is the picture area itself: no border, no scroll bars, so that its size is the
  // size the rows take and a 640 × 480 picture fills the screen. Only the picture is painted;
  // the game screen shows through its clear parts.
  setFrameStyle(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  // An empty caption becomes one space, which State later passes to the row writers. The title
  // must be set before BuildToolBar, which copies it into a label.
  setWindowTitle(QString::fromStdString(opened.Caption.empty() ? " " : opened.Caption));
  setAccessibleName(windowTitle());

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setFrameStyle(QFrame::NoFrame);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->viewport()->setAutoFillBackground(false);
  // Focus given to the scroll box goes to the frame, so the arrow keys reach keyPressEvent.
  ScrollBox1->setFocusProxy(this);
  ToolBar1 = BuildToolBar(); // its filter looks at the box
  toolBarGuard_ = ToolBar1;
  EditImage = new QLabel;
  EditImage->setObjectName("EditImage");
  EditImage->setAccessibleName(tr("画像"));
  EditImage->setToolTip(tr("ドラッグで移動、ホイール（Shift: 横）か "
                           "Ctrl+矢印でスクロール、ダブルクリックで画像に合わせる"));
  picture_ = ShownPicture(opened.Picture, window_mode);
  EditImage->setPixmap(picture_);
  EditImage->installEventFilter(this);
  ScrollBox1->setWidget(EditImage);
  EditImage->setAutoFillBackground(false); // setWidget turns it on
  ScrollBox1->viewport()->installEventFilter(this);
  for (QScrollBar* s : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
    connect(s, &QScrollBar::valueChanged, this, &TEditForm::ShowGeometry);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(ScrollBox1, 1);
  // Must exist before show(), which delivers the first resizeEvent, and that handler moves the
  // grip. It is left out of the layout so that it can lie over the picture.
  grip_ = new TCornerGrip(this);

  BuildMenu();
  StretchSetting();
  edtSeq->setValue(std::stoi(writers_.InitialSeq())); // FormShow
  show(); // first: the box measures its inner area only once it is shown
  raise();
  EditImage_Size_Load();
  Activate();
}

TEditForm::~TEditForm() {
  // The strip holds the tool bar; it goes with its editor, unless the window took the strip
  // first.
  delete toolBarGuard_.data();
}

QWidget* TEditForm::BuildToolBar() {
  auto* bar = new QWidget;
  bar->setObjectName("ToolBar1");
  bar->setCursor(Qt::SizeAllCursor);
  bar->setToolTip(tr("ドラッグで移動、矢印キーで 1 ドット、Shift+矢印で 10 ドット"));
  // The filter makes the bar a handle for dragging the editor, although the bar is not inside it.
  bar->installEventFilter(this);
  auto* seqLabel = new QLabel(tr("Seq"), bar);
  seqLabel->setObjectName("lblSeq");
  edtSeq = new QSpinBox(bar);
  edtSeq->setObjectName("edtSeq");
  edtSeq->setAccessibleName(seqLabel->text());
  edtSeq->setToolTip(tr("次に書く行の seq_no（書くたびに 2 進む）"));
  // Any row number: text rows are numbered from 30000000.
  edtSeq->setRange(0, INT32_MAX);
  edtSeq->setSingleStep(2);
  // State reads this box as text, so a separator would end up in the row number, as in 30,000,000
  // instead of 30000000.
  edtSeq->setGroupSeparatorShown(false);
  seqLabel->setBuddy(edtSeq);
  auto* idLabel = new QLabel(tr(" ID "), bar);
  idLabel->setObjectName("lblImage");
  edtImageNo = new QLineEdit(bar);
  edtImageNo->setObjectName("edtImageNo");
  edtImageNo->setAccessibleName(tr("ID"));
  edtImageNo->setToolTip(tr("行が使うレイヤーと画像の番号"));
  edtImageNo->setMaximumWidth(48);
  idLabel->setBuddy(edtImageNo);
  lblGeometry_ = new QLabel(bar);
  lblGeometry_->setObjectName("lblGeometry");
  auto* title = new QLabel(windowTitle(), bar);
  title->setObjectName("lblCaption");
  auto* close = new QToolButton(bar);
  close->setObjectName("btnClose");
  close->setText(QStringLiteral("×"));
  close->setAccessibleName(tr("閉じる"));
  close->setToolTip(tr("この配置エディタを閉じる"));
  connect(close, &QToolButton::clicked, this, &QWidget::close); // FormClose: it is destroyed
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 1, 2, 1);
  // The casts give the list one element type; a braced list of mixed widget pointers would not
  // compile.
  for (QWidget* w : {static_cast<QWidget*>(seqLabel), static_cast<QWidget*>(edtSeq),
                     static_cast<QWidget*>(idLabel), static_cast<QWidget*>(edtImageNo),
                     static_cast<QWidget*>(lblGeometry_), static_cast<QWidget*>(title)})
    row->addWidget(w);
  row->addStretch(1);
  row->addWidget(close);
  // Hands the parentless bar to the strip, which becomes its parent. The editor's destructor
  // therefore has to delete the bar itself.
  toolBars_.addWidget(bar);
  return bar;
}

// Shows this editor's page in the strip and lifts its frame above its siblings, so the visible
// tool bar belongs to the front editor.
void TEditForm::Activate() {
  toolBars_.setCurrentWidget(ToolBar1);
  raise();
}

void TEditForm::BuildMenu() {
  PopupEditMenu = new QMenu(this);
  PopupEditMenu->setObjectName("PopupEditMenu");
  // The wrapper drops the bool the actions return, which a menu entry has no use for.
  auto add = [this](const char* name, const QString& text, bool (TEditForm::*run)()) {
    QAction* a = PopupEditMenu->addAction(text, this, [this, run] { (this->*run)(); });
    a->setObjectName(name);
  };
  add("actEasy", tr("簡易入力"), &TEditForm::actEasyExecute);
  PopupEditMenu->addSeparator();
  add("actLoad", tr("画像 読込"), &TEditForm::LoadExecute);
  add("actDraw", tr("表示"), &TEditForm::DrawExecute);
  add("actMove", tr("移動"), &TEditForm::MoveExecute);
  add("actInvisible", tr("非表示"), &TEditForm::InvisibleExecute);
  add("actTextFormat", tr("テキスト枠"), &TEditForm::TextFormatExecute);
  PopupEditMenu->addSeparator();
  add("actAssign", tr("画像割当"), &TEditForm::AssignExecute);
  add("actDestroy", tr("画像破棄"), &TEditForm::DestroyExecute);
}

// The key colour holds red in its lowest byte, then green, then blue: 0x102030 gives red 0x30,
// green 0x20 and blue 0x10. The new image keeps the old picture's size, so the area written to the
// rows does not change with the text.
void TEditForm::ShowTextFrame(const QString& line, const QFont& font, const QColor& colour) {
  // The game leaves the key colour out, so an opaque key-grey box would hide what it never draws.
  const QColor key(KeyColor & 0xFF, (KeyColor >> 8) & 0xFF, (KeyColor >> 16) & 0xFF);
  QImage image(picture_.size(), QImage::Format_ARGB32);
  image.fill(QColor(key.red(), key.green(), key.blue(), 48));
  QPainter painter(&image);
  // Source mode replaces the fill's alpha instead of blending with it. The border gets exactly
  // 200, where blending over 48 would give about 210.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setPen(QPen(QColor(key.red(), key.green(), key.blue(), 200), 2));
  // A pen two pixels wide reaches one pixel to either side of its line. Moving the rectangle in by
  // one keeps the whole border inside the image.
  painter.drawRect(QRectF(image.rect()).adjusted(1, 1, -1, -1));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(image.rect().adjusted(2, 2, -2, -2),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
  // Painting must be finished before the image is turned into a pixmap.
  painter.end();
  picture_ = QPixmap::fromImage(image);
  StretchSetting();
}

// Scaling starts from picture_, which stays at full size, so repeated resizing does not blur the
// picture further. In mode 1, a 640×480 picture in a 320×300 box is shown at 320×240.
void TEditForm::StretchSetting() {
  if (window_mode == 1) {
    // The picture fills the box, stretched with its proportions kept.
    ScrollBox1->setWidgetResizable(true);
    EditImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!picture_.isNull())
      EditImage->setPixmap(picture_.scaled(ScrollBox1->viewport()->size(), Qt::KeepAspectRatio,
                                           Qt::FastTransformation));
  } else if (window_mode == 0 || window_mode == 2 || window_mode == 3) {
    ScrollBox1->setWidgetResizable(false);
    EditImage->setPixmap(picture_);
    // The label takes the full picture size, which gives the hidden scroll bars their range when
    // the box is smaller.
    EditImage->adjustSize();
  }
}

// The position is that of the visible picture area, not of the frame. A 640×480 picture in a
// 320×240 box, scrolled 100 to the right, gives width 320, height 240 and scrollX 100. Mode 1
// takes the label's size instead.
TEditorView TEditForm::View() const {
  const QPoint origin = ScrollBox1->viewport()->mapTo(&screen_, QPoint(0, 0));
  const QSize size = window_mode == 1 ? EditImage->size() : ScrollBox1->viewport()->size();
  TEditorView v;
  v.top = origin.y();
  v.left = origin.x();
  v.height = size.height();
  v.width = size.width();
  v.scrollY = ScrollBox1->verticalScrollBar()->value();
  v.scrollX = ScrollBox1->horizontalScrollBar()->value();
  return v;
}

// Places the picture area, not the frame, at the given point, by subtracting the area's offset
// inside the frame.
void TEditForm::MovePictureTo(QPoint game) {
  const QPoint inside = ScrollBox1->viewport()->mapTo(this, QPoint(0, 0));
  move(game - inside);
}

// Used on opening and on a double click. The size is limited to the screen first, so the room left
// below is not negative. On a screen 480 high, a picture 120 high lands at y 100, one 400 high at
// 80 and one 480 high at 0.
void TEditForm::EditImage_Size_Load() {
  // The picture area takes the picture's size, as far as the game screen has room.
  const QSize inner = picture_.isNull() ? QSize(160, 120) : picture_.size();
  resize(inner.boundedTo(screen_.size()));
  // Applies the layout at once, so the position and size read below belong to the new frame size.
  layout()->activate();
  // At the load point, unless a tall picture would leave the bottom of the screen there.
  MovePictureTo({kLoadX, std::clamp(screen_.height() - height(), 0, kLoadY)});
  ShowGeometry();
}

void TEditForm::ShowGeometry() {
  const TEditorView v = View();
  QString text = QStringLiteral("(%1, %2) %3×%4").arg(v.left).arg(v.top).arg(v.width).arg(v.height);
  if (v.scrollX || v.scrollY)
    text += tr("  スクロール %1, %2").arg(v.scrollX).arg(v.scrollY);
  lblGeometry_->setText(text);
}

// The grip is in no layout, so it is put back in the corner here and raised above the scroll box.
// Only mode 1 scales the picture to the box and needs it redrawn.
void TEditForm::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  grip_->move(width() - grip_->width(), height() - grip_->height());
  grip_->raise();
  if (window_mode == 1)
    StretchSetting();
  ShowGeometry();
}

void TEditForm::moveEvent(QMoveEvent* event) {
  QFrame::moveEvent(event);
  ShowGeometry();
}

// Accepting the press, like the release further down, keeps it from passing to the game screen
// beneath.
void TEditForm::mousePressEvent(QMouseEvent* event) {
  event->accept();
  setFocus();
}

void TEditForm::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  Activate();
}

void TEditForm::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// Arrow keys move the editor by 1 pixel, or 10 with Shift, and with Ctrl they scroll the picture
// by the same step. Other keys go to the base class.
void TEditForm::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  QPoint by;
  switch (event->key()) {
  case Qt::Key_Left:
    by = {-step, 0};
    break;
  case Qt::Key_Right:
    by = {step, 0};
    break;
  case Qt::Key_Up:
    by = {0, -step};
    break;
  case Qt::Key_Down:
    by = {0, step};
    break;
  default:
    QFrame::keyPressEvent(event);
    return;
  }
  if (event->modifiers() & Qt::ControlModifier) { // scrolls the picture inside the area
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    // The scroll bar clamps the value to its range, so scrolling stops at the picture's edge.
    h->setValue(h->value() + by.x());
    v->setValue(v->value() + by.y());
    return;
  }
  move(pos() + by);
}

// Returns true when the event belongs to a drag and must go no further. The press stores the
// pointer's offset from the frame: at (0, 100) with a press at global (500, 400) it is (500, 300),
// so moving to (520, 390) puts the frame at (20, 90). Global positions make this work the same
// from the tool bar and the picture.
bool TEditForm::Drag(QMouseEvent* mouse, QEvent::Type type) {
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
    dragging_ = true;
    dragFrom_ = mouse->globalPosition().toPoint() - pos();
    setFocus();
    // Needed besides setFocus, because an editor that already has the focus gets no focusInEvent
    // to activate it.
    Activate();
    return true;
  }
  if (type == QEvent::MouseMove && dragging_) {
    move(mouse->globalPosition().toPoint() - dragFrom_);
    return true;
  }
  if (type == QEvent::MouseButtonRelease && dragging_) {
    dragging_ = false;
    return true;
  }
  return false;
}

// Sees the events of the tool bar, the picture label and the box's viewport. True swallows the
// event; the rest, such as the wheel, goes on to its own widget.
bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditImage && event->type() == QEvent::MouseButtonDblClick) {
    EditImage_Size_Load(); // EditImageDblClick
    return true;
  }
  if (event->type() == QEvent::ContextMenu) {
    PopupEditMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  const QEvent::Type type = event->type();
  const bool mouseEvent = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                          type == QEvent::MouseButtonRelease;
  const bool handle =
      watched == ToolBar1 || watched == EditImage || watched == ScrollBox1->viewport();
  if (mouseEvent && handle && Drag(static_cast<QMouseEvent*>(event), type))
    return true;
  return QFrame::eventFilter(watched, event);
}

// Takes a snapshot for the row writers. The picture's size is the unscaled one, while the view
// holds the size on screen, and in mode 1 the two can differ.
TEditorState TEditForm::State() const {
  TEditorState s;
  s.edtSeq = edtSeq->text().toStdString();
  s.edtImageNo = edtImageNo->text().toStdString();
  s.caption = windowTitle().toStdString();
  s.window_mode = window_mode;
  s.TextID = TextID;
  s.pictureWidth = picture_.width();
  s.pictureHeight = picture_.height();
  s.view = View();
  return s;
}

// The action works on a copy of the state and leaves the next seq_no in it, which goes back to the
// box on success. The main query must then stand on the row just written, as its current record is
// what gets reported. On failure the box and the grid stay as they were.
bool TEditForm::Write(bool (TRowWriters::*action)(TEditorState&), const QString& what) {
  TEditorState s = State();
  const bool ok = (writers_.*action)(s);
  if (ok) {
    TQuery& q = main_.Query();
    main_.RowsWritten({q.RowIdAt(q.RecNo())}, what);
    edtSeq->setValue(std::stoi(s.edtSeq));
  }
  return ok;
}

bool TEditForm::LoadExecute() { return Write(&TRowWriters::LoadExecute, tr("画像 読込")); }
bool TEditForm::DrawExecute() { return Write(&TRowWriters::DrawExecute, tr("表示")); }
bool TEditForm::MoveExecute() { return Write(&TRowWriters::MoveExecute, tr("移動")); }
bool TEditForm::InvisibleExecute() { return Write(&TRowWriters::InvisibleExecute, tr("非表示")); }
bool TEditForm::AssignExecute() { return Write(&TRowWriters::AssignExecute, tr("画像割当")); }
bool TEditForm::DestroyExecute() { return Write(&TRowWriters::DestroyExecute, tr("画像破棄")); }

// Follows the same steps as Write, but its writer takes a font size as well and does not fit that
// signature. Without an edtFontSize callback the size is "20".
bool TEditForm::TextFormatExecute() {
  TEditorState s = State();
  const bool ok = writers_.TextFormatExecute(s, edtFontSize ? edtFontSize() : "20");
  if (ok) {
    TQuery& q = main_.Query();
    main_.RowsWritten({q.RowIdAt(q.RecNo())}, tr("テキスト枠"));
    edtSeq->setValue(std::stoi(s.edtSeq));
  }
  return ok;
}

// The order fixes the order of the rows, as each step takes the seq_no the previous one left in
// the box. With steps of 2, a start at 100 gives 100, 102, 104 and 106. The first failure skips
// the remaining steps, and nothing here takes back the rows already written.
bool TEditForm::actEasyExecute() {
  return LoadExecute() && DrawExecute() && MoveExecute() && InvisibleExecute();
}
