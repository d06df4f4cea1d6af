#pragma once
// TSaveLoad: saving, loading and erasing the 24 save slots of the table SaveLoad, and reading the
// slots and gallery rows as the dialogs show them. The dialogs only display what this decides.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/WImage.h"

class TMainForm;

/// One SaveLoad row as a dialog shows it: its comment (or caption) and picture.
struct TSlotContent {
  int32_t SaveNo = 0;
  std::string memo;
  std::unique_ptr<TWImage> picture; // nothing when the row holds no picture
};

class TSaveLoad {
public:
  static constexpr int kSlots = 24;
  static constexpr int kSlotsPerPage = 8;
  static constexpr int32_t kGalleryFirst = 100;
  static constexpr int kGalleryRows = 27;
  static constexpr int kGalleryPerPage = 9;

  explicit TSaveLoad(TMainForm& F) : F_(F) {}

  /// The save and load commands open their dialog only while the loop is idle or choices are
  /// shown; the gallery only while the loop is idle.
  static bool CanOpenSaveLoad(const TMainForm& F);
  static bool CanOpenGallery(const TMainForm& F);

  /// count rows from the row SaveNo = first on, in SaveNo order (a dialog page). Throws when the
  /// first row is missing.
  std::vector<TSlotContent> Page(int32_t first, int count) const;

  /// The actions of slot TagNo (0–23); each answers whether it was carried out. Save keeps the
  /// dialog open; after Load and Erase it closes. A slot whose row is missing is refused with a
  /// message and nothing changes.
  bool SaveData(int TagNo, const std::string& comment);
  bool LoadData(int TagNo);
  bool EraseData(int TagNo);

private:
  bool LocateSlot(int TagNo);
  TMainForm& F_;
};

/// The picture stored in a ScreanShot field; nothing when it is empty or cannot be read.
std::unique_ptr<TWImage> StoredPicture(const std::string& bytes);
