#pragma once
// TSaveLoadForm: the save/load dialog — 24 slots on three pages of eight and the quick slot on a
// fourth page, each with its picture (the restart scene along its foot), saving time (beside
// the line of the page it resumes at, where it resumes there), comment,
// action selector and execute button. What an action does is TSaveLoad's business; the
// dialog shows the slots and passes the clicks on.

#include <array>
#include <string>

#include <QDialog>
#include <QImage>

#include "ui/DialogPlace.h"
#include "ui/player/ConfirmBox.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TSaveLoad;
class TSlotPicture;

class TSaveLoadForm : public QDialog {
  Q_OBJECT
public:
  enum class TMode { Save, Load };
  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 452;

  TSaveLoadForm(QWidget* owner, TSaveLoad& saveLoad, TMode mode, const TDialogPlace& place);

  /// Places the dialog and fills the first page; errors reading the table escape to the caller.
  void FormShow();
  /// Asked before an overwrite, a load or an erase; without one every action goes ahead.
  void SetConfirm(TConfirmFn confirm) { confirm_ = std::move(confirm); }

signals:
  /// A slot was loaded; its picture (null when it has none) may show until the game draws.
  void slotLoaded(const QImage& picture);

private:
  void FormCreate();
  void BuildSlot(QWidget* page, int k);
  void SelectAction(TMode mode);
  void PageControl1Change(int p);
  void ComboBox1Change(int k);
  void Button1Click(int k);
  void Image1DblClick(int k);
  void ShowSlotPicture(int k);
  void ShowSlot(int k, const struct TSlotContent* row);
  void SetSavedAt(int k, const std::string& savedAt, const std::string& pageText);

  bool Ask(TConfirm what) { return !confirm_ || confirm_(what); }
  void ShowSlotAsStored(int k);

  TSaveLoad& saveLoad_;
  TConfirmFn confirm_;
  const TDialogPlace place_;
  QTabWidget* PageControl1 = nullptr;
  // Slots 0–23 and the quick slot 24.
  static constexpr int kFrames = 25;
  std::array<QGroupBox*, kFrames> AGroupBox{};
  std::array<QLabel*, kFrames> ALabel{};
  std::array<QLabel*, kFrames> ASavedAt{};
  std::array<TSlotPicture*, kFrames> AImage{};
  std::array<QLineEdit*, kFrames> AEdit{};
  std::array<QComboBox*, kFrames> AComboBox{};
  std::array<QPushButton*, kFrames> AButton{};
};
