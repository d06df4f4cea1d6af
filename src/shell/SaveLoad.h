#pragma once
// TSaveLoad: saving, loading and erasing the 24 save slots of the table SaveLoad, and reading the
// slots and gallery rows as the dialogs show them. The dialogs only display what this decides.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/WImage.h"

class TMainForm;
class TPlayHistory;

/// One SaveLoad row as a dialog shows it: its comment (or caption) and picture, and for a slot
/// saved by this program when and where: a file written before these columns lacks them.
struct TSlotContent {
  int32_t SaveNo = 0;
  std::string memo;
  std::unique_ptr<TWImage> picture; // nothing when the row holds no picture
  std::string SavedAt;              // local time "YYYY-MM-DD HH:MM", or empty
  std::string LabelText;            // the restart label's text, or empty
  std::string PageText;             // the saved page's line, where the slot resumes there
};

class TSaveLoad {
public:
  static constexpr int kSlots = 24;
  static constexpr int kSlotsPerPage = 8;
  static constexpr int32_t kGalleryFirst = 100;
  static constexpr int kGalleryRows = 27;
  static constexpr int kGalleryPerPage = 9;
  /// The quick slot: the SaveLoad row outside both ranges, made by the first quick save, and
  /// the tag by which the dialog and the actions address it after slots 0–23.
  static constexpr int32_t kQuickSaveNo = 50;
  static constexpr int kQuickTag = kSlots;
  static int32_t SaveNoOf(int TagNo) { return TagNo == kQuickTag ? kQuickSaveNo : TagNo + 1; }

  /// With the player's history, saves also keep their exact position: the quick slot always
  /// loads there, the other slots when `resumeSlots` is set; without, every slot restarts at
  /// its scene's label.
  explicit TSaveLoad(TMainForm& F, TPlayHistory* history = nullptr, bool resumeSlots = false)
      : F_(F), history_(history), resumeSlots_(resumeSlots) {}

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

  /// Whether slot TagNo holds a save (a picture or a date); a missing row holds none.
  bool SlotUsed(int TagNo) const;
  /// Saving to and loading from the quick slot without the dialog. QuickLoad does nothing and
  /// answers false while the quick slot holds no save.
  bool QuickSave() { return SaveData(kQuickTag, std::string()); }
  bool QuickLoad();
  /// The gallery pictures the script has filled in so far (rows 100–126 with a picture).
  int UnlockedPictures() const;

private:
  bool LocateSlot(int TagNo);
  bool ResumesExactly(int TagNo) const;
  void KeepPosition(int TagNo);
  /// Loads the slot at its saved position; nothing when it has none that can be used, so the
  /// slot loads as before.
  std::optional<bool> LoadExactly(int TagNo);
  void AddDateColumns();
  void AddQuickSlot();
  TMainForm& F_;
  TPlayHistory* history_;
  bool resumeSlots_;
};

/// The picture stored in a ScreanShot field; nothing when it is empty or cannot be read.
std::unique_ptr<TWImage> StoredPicture(const std::string& bytes);
