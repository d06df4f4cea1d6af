#include "ui/player/GalleryDialog.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/SaveLoad.h"
#include "ui/ErrorReport.h"
#include "ui/player/PhotoViewer.h"
#include "ui/player/SlotPicture.h"

namespace {

constexpr int kFrameWidth = 177;
constexpr int kFrameHeight = 145;
constexpr int kColumns[] = {25, 227, 429};
constexpr int kRows[] = {7, 157, 308};

// The frame's line runs through the middle of its caption, as the pictures' place at y = 16
// expects; the platform style would put the whole caption above the line.
const char* const kFrameStyle = "QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
                                "QGroupBox::title { subcontrol-origin: margin; left: 6px;"
                                " top: -1px; padding: 0 2px; }";

} // namespace

TCGCollectForm::TCGCollectForm(QWidget* owner, TSaveLoad& saveLoad, const TDialogPlace& place)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      saveLoad_(saveLoad), place_(place) {
  setObjectName(QStringLiteral("CGCollectForm"));
  setWindowTitle(tr("CGギャラリー"));
  FormCreate();
}

void TCGCollectForm::FormCreate() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setTabPosition(QTabWidget::South);
  PageControl1->setDocumentMode(true); // no frame around the pages: the bottom row needs the room
  PageControl1->setStyleSheet(kFrameStyle);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl1);
  for (int p = 0; p < 3; ++p) {
    auto* TabSheet = new QWidget;
    TabSheet->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
    for (int i = 0; i < TSaveLoad::kGalleryPerPage; ++i)
      BuildFrame(TabSheet, TSaveLoad::kGalleryPerPage * p + i);
    TabSheet->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
    PageControl1->addTab(TabSheet, tr("ページ %1").arg(p + 1));
  }
  // Connected after the pages exist: adding the first tab already reports a page change.
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int p) { Guarded(this, [this, p] { PageControl1Change(p); }); });
}

// Frame j: gallery slot j, row 100 + j; rows of three, left to right, top to bottom.
void TCGCollectForm::BuildFrame(QWidget* page, int j) {
  const int i = j % TSaveLoad::kGalleryPerPage;
  auto* box = new QGroupBox(page);
  box->setGeometry(kColumns[i % 3], kRows[i / 3], kFrameWidth, kFrameHeight);
  QFont caption = box->font();
  caption.setPixelSize(15);
  box->setFont(caption);
  AGroupBox[j] = box;
  AImage[j] = new TSlotPicture(box, QSize(160, 120));
  AImage[j]->move(8, 16);
  const QString n = QString::number(j + 1);
  box->setObjectName(QStringLiteral("GroupBox") + n);
  AImage[j]->setObjectName(QStringLiteral("Image") + n);
  // Every picture opens the viewer, not only the first: the handler serves any of them.
  connect(AImage[j], &TSlotPicture::doubleClicked, this, [this, j] { Image1DblClick(j); });
}

void TCGCollectForm::FormShow() {
  setFixedSize(kClientWidth, kClientHeight);
  setGeometry(place_.Centred(size()));
  PageControl1Change(PageControl1->currentIndex());
}

void TCGCollectForm::PageControl1Change(int p) {
  if (p < 0)
    return;
  const int first = TSaveLoad::kGalleryPerPage * p;
  std::vector<TSlotContent> rows =
      saveLoad_.Page(TSaveLoad::kGalleryFirst + first, TSaveLoad::kGalleryPerPage);
  for (int i = 0; i < TSaveLoad::kGalleryPerPage; ++i) {
    const int j = first + i;
    const bool has = i < static_cast<int>(rows.size());
    AGroupBox[j]->setTitle(has ? QString::fromStdString(rows[i].memo) : QString());
    AImage[j]->setAccessibleName(AGroupBox[j]->title());
    AImage[j]->SetPicture(has ? rows[i].picture.get() : nullptr);
  }
}

void TCGCollectForm::Image1DblClick(int j) { ShowPhoto(this, AImage[j]->Picture(), place_); }
