#pragma once
// The four picture-open commands of the File menu: a picture file read for the placement editor
// in one of four kinds, with the caption the editor shows.

#include <string>

#include "graphics/WImage.h"

/// The kinds, by the editor's window_mode.
enum class TPictureKind { Scroll = 0, Stretch = 1, Alpha = 2, EFX = 3 };

struct TOpenedPicture {
  TWImage Picture;     // empty when the file could not be read
  std::string Caption; // the path, relative to the game folder when inside it
  int window_mode = 0;
  std::string Error; // why Picture is empty; "" when it was read
};

/// Reads `path` by its content — JPEG through libjpeg, Windows bitmaps through our reader — so a
/// ".jpeg" file or a JPEG named ".bmp" is read too; other types (icons, metafiles) are refused
/// with a message. The alpha kind gets a 32-bit picture. The first occurrence of the game folder
/// `strExecPath` in the path is dropped from the caption.
TOpenedPicture OpenPictureFile(const std::string& path, TPictureKind kind,
                               const std::string& strExecPath);

/// Reads a picture for a preview by the same rules; an empty picture when it cannot.
TWImage ReadPreviewPicture(const std::string& path);
