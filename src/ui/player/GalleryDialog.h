#pragma once
// TCGCollectForm: the CG gallery — the 27 collected pictures of the SaveLoad table, nine per page
// on three pages, each in a frame captioned with its row's memo. Every page is read anew from the
// table when it is shown.

#include <array>

#include <QDialog>

#include "ui/DialogPlace.h"

class QGroupBox;
class QTabWidget;
class TSaveLoad;
class TSlotPicture;

class TCGCollectForm : public QDialog {
  Q_OBJECT
public:
  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 480;

  TCGCollectForm(QWidget* owner, TSaveLoad& saveLoad, const TDialogPlace& place);

  /// Places the gallery and fills the first page; errors reading the table escape to the caller.
  void FormShow();

private:
  void FormCreate();
  void BuildFrame(QWidget* page, int j);
  void PageControl1Change(int p);
  void Image1DblClick(int j);

  TSaveLoad& saveLoad_;
  const TDialogPlace place_;
  QTabWidget* PageControl1 = nullptr;
  std::array<QGroupBox*, 27> AGroupBox{};
  std::array<TSlotPicture*, 27> AImage{};
};
