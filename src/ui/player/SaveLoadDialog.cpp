#include "ui/player/SaveLoadDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/SaveLoad.h"
#include "ui/ErrorReport.h"
#include "ui/player/PhotoViewer.h"
#include "ui/player/SlotPicture.h"

namespace {

constexpr int kSlotWidth = 156;
constexpr int kSlotHeight = 211;
// A page's top row runs left to right, its bottom row right to left: slot 5 is under slot 4.
constexpr std::array<QPoint, TSaveLoad::kSlotsPerPage> kSlotPlaces{
    {{0, 0}, {156, 0}, {312, 0}, {468, 0}, {468, 208}, {312, 208}, {156, 208}, {0, 208}}};

enum TAction { kSave = 0, kLoad = 1, kErase = 2 };

QString ButtonCaption(int action) {
  switch (action) {
  case kSave:
    return TSaveLoadForm::tr("セーブ");
  case kLoad:
    return TSaveLoadForm::tr("ロード");
  case kErase:
    return TSaveLoadForm::tr("消 去");
  default:
    return TSaveLoadForm::tr("Exec");
  }
}

} // namespace

TSaveLoadForm::TSaveLoadForm(QWidget* owner, TSaveLoad& saveLoad, TMode mode,
                             const TDialogPlace& place)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      saveLoad_(saveLoad), place_(place) {
  setWindowTitle(tr("セーブ/ロード"));
  FormCreate();
  SelectAction(mode);
}

void TSaveLoadForm::FormCreate() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setTabPosition(QTabWidget::South);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl1);
  const QString tabs[] = {tr("データー １"), tr("データー ２"), tr("データー ３")};
  for (int p = 0; p < 3; ++p) {
    auto* TabSheet = new QWidget;
    for (int i = 0; i < TSaveLoad::kSlotsPerPage; ++i)
      BuildSlot(TabSheet, TSaveLoad::kSlotsPerPage * p + i);
    PageControl1->addTab(TabSheet, tabs[p]);
  }
  // The quick slot, which F6 and F7 save to and load from, in a frame like the others.
  auto* TabSheet4 = new QWidget;
  BuildSlot(TabSheet4, TSaveLoad::kQuickTag);
  PageControl1->addTab(TabSheet4, tr("クイックセーブ"));
  for (int p = 0; p < PageControl1->count(); ++p)
    PageControl1->widget(p)->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
  // Connected after the pages exist: adding the first tab already reports a page change.
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int p) { Guarded(this, [this, p] { PageControl1Change(p); }); });
}

// Slot k: the controls numbered k + 1, the row SaveNo = k + 1; the lambdas carry k as the tag.
void TSaveLoadForm::BuildSlot(QWidget* page, int k) {
  auto* box = new QGroupBox(page);
  box->setGeometry(
      QRect(kSlotPlaces[k % TSaveLoad::kSlotsPerPage], QSize(kSlotWidth, kSlotHeight)));
  AGroupBox[k] = box;
  const bool quick = k == TSaveLoad::kQuickTag;
  ALabel[k] = new QLabel(quick ? tr("クイックセーブ") : tr("セーブ %1").arg(k + 1), box);
  ALabel[k]->setGeometry(6, 8, 144, 18);

  AImage[k] = new TSlotPicture(box, QSize(144, 108));
  AImage[k]->move(6, 28);
  // The saving time lies over the picture's top edge, as the restart scene lies over its foot.
  ASavedAt[k] = new QLabel(AImage[k]);
  ASavedAt[k]->setGeometry(0, 0, 144, 15);
  ASavedAt[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ASavedAt[k]->setStyleSheet(QStringLiteral(
      "QLabel { background: rgba(0, 0, 0, 150); color: white; padding: 0 4px; font-size: 10px; }"));
  AEdit[k] = new QLineEdit(box);
  AEdit[k]->setGeometry(5, 142, 145, 20);
  AComboBox[k] = new QComboBox(box);
  AComboBox[k]->addItems({tr("セーブ"), tr("ロード"), tr("消  去")});
  AComboBox[k]->setGeometry(5, 172, 78, 24);
  AButton[k] = new QPushButton(tr("Exec"), box);
  AButton[k]->setGeometry(88, 172, 62, 24);
  AButton[k]->setAutoDefault(false); // Enter in a comment must not run an action

  // The controls numbered k + 1 carry their names, as the slot arrays were filled by name.
  const QString n = QString::number(k + 1);
  box->setObjectName(QStringLiteral("GroupBox") + n);
  ALabel[k]->setObjectName(QStringLiteral("Label") + n);
  AImage[k]->setObjectName(QStringLiteral("Image") + n);
  AEdit[k]->setObjectName(QStringLiteral("Edit") + n);
  AEdit[k]->setAccessibleName(ALabel[k]->text());
  ASavedAt[k]->setObjectName(QStringLiteral("SavedAt") + n);
  AComboBox[k]->setObjectName(QStringLiteral("ComboBox") + n);
  AButton[k]->setObjectName(QStringLiteral("Button") + n);

  connect(AComboBox[k], &QComboBox::currentIndexChanged, this, [this, k] { ComboBox1Change(k); });
  connect(AButton[k], &QPushButton::clicked, this,
          [this, k] { Guarded(this, [this, k] { Button1Click(k); }); });
  connect(AImage[k], &TSlotPicture::doubleClicked, this, [this, k] { Image1DblClick(k); });
}

void TSaveLoadForm::SelectAction(TMode mode) {
  const int action = mode == TMode::Save ? kSave : kLoad;
  for (int k = 0; k < kFrames; ++k) {
    AComboBox[k]->setCurrentIndex(action);
    AButton[k]->setText(ButtonCaption(action));
  }
}

// Centred over the game screen in both modes, at its designed size.
void TSaveLoadForm::FormShow() {
  setFixedSize(kClientWidth, kClientHeight);
  setGeometry(place_.Centred(size()));
  PageControl1Change(PageControl1->currentIndex());
}

void TSaveLoadForm::PageControl1Change(int p) {
  if (p < 0)
    return;
  if (p == 3) {
    // The quick slot's row is made by the first quick save; until then the frame is empty.
    std::vector<TSlotContent> rows;
    if (saveLoad_.SlotUsed(TSaveLoad::kQuickTag))
      rows = saveLoad_.Page(TSaveLoad::kQuickSaveNo, 1);
    ShowSlot(TSaveLoad::kQuickTag, rows.empty() ? nullptr : &rows.front());
    return;
  }
  const int first = TSaveLoad::kSlotsPerPage * p;
  std::vector<TSlotContent> rows = saveLoad_.Page(first + 1, TSaveLoad::kSlotsPerPage);
  for (int i = 0; i < TSaveLoad::kSlotsPerPage; ++i)
    ShowSlot(first + i, i < static_cast<int>(rows.size()) ? &rows[i] : nullptr);
}

void TSaveLoadForm::ShowSlot(int k, const TSlotContent* row) {
  // A slot without a comment stores a single space; the box shows it empty, so that nothing
  // is put before what the player types.
  const bool blank = !row || row->memo == " ";
  AEdit[k]->setText(blank ? QString() : QString::fromStdString(row->memo));
  AImage[k]->SetPicture(row ? row->picture.get() : nullptr);
  AImage[k]->SetCaption(row ? QString::fromStdString(row->LabelText) : QString());
  SetSavedAt(k, row ? row->SavedAt : std::string(), row ? row->PageText : std::string());
}

// The page's line goes before the date, cut to what the strip leaves of its width.
void TSaveLoadForm::SetSavedAt(int k, const std::string& savedAt, const std::string& pageText) {
  QLabel* strip = ASavedAt[k];
  QString text = QString::fromStdString(savedAt);
  if (!pageText.empty() && !savedAt.empty()) {
    const QFontMetrics metrics(strip->font());
    const int room = strip->contentsRect().width() - metrics.horizontalAdvance(text + "  ") - 8;
    text = metrics.elidedText(QString::fromStdString(pageText), Qt::ElideRight, room) +
           QStringLiteral("  ") + text;
  }
  strip->setText(text);
  strip->setToolTip(QString::fromStdString(pageText));
  strip->setVisible(!savedAt.empty());
}

void TSaveLoadForm::ComboBox1Change(int k) {
  AButton[k]->setText(ButtonCaption(AComboBox[k]->currentIndex()));
}

void TSaveLoadForm::Button1Click(int k) {
  const bool used = saveLoad_.SlotUsed(k);
  switch (AComboBox[k]->currentIndex()) {
  case kSave:
    if (used && !Ask(TConfirm::Overwrite))
      return;
    if (saveLoad_.SaveData(k, AEdit[k]->text().toStdString()))
      ShowSlotPicture(k); // the dialog stays open with the new picture
    else
      ShowSlotAsStored(k); // a failed save leaves the slot as the file holds it
    break;
  case kLoad: {
    if (!Ask(used ? TConfirm::LoadOverGame : TConfirm::LoadEmpty))
      return;
    const QImage picture = AImage[k]->Picture();
    if (saveLoad_.LoadData(k)) {
      emit slotLoaded(picture);
      accept();
    }
    break;
  }
  case kErase:
    if (used && !Ask(TConfirm::Erase))
      return;
    if (saveLoad_.EraseData(k))
      accept();
    break;
  default:
    break;
  }
}

void TSaveLoadForm::ShowSlotPicture(int k) {
  std::vector<TSlotContent> rows = saveLoad_.Page(TSaveLoad::SaveNoOf(k), 1);
  AImage[k]->SetPicture(rows.empty() ? nullptr : rows.front().picture.get());
  AImage[k]->SetCaption(rows.empty() ? QString() : QString::fromStdString(rows.front().LabelText));
  SetSavedAt(k, rows.empty() ? std::string() : rows.front().SavedAt,
             rows.empty() ? std::string() : rows.front().PageText);
}

void TSaveLoadForm::Image1DblClick(int k) { ShowPhoto(this, AImage[k]->Picture(), place_); }

void TSaveLoadForm::ShowSlotAsStored(int k) {
  try {
    std::vector<TSlotContent> rows = saveLoad_.Page(TSaveLoad::SaveNoOf(k), 1);
    ShowSlot(k, rows.empty() ? nullptr : &rows.front());
  } catch (const std::exception&) {
    ShowSlot(k, nullptr); // the slot's row is missing: already reported
  }
}
