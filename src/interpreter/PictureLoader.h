#pragma once
// Loading a picture named by a script row: a loose file of the game folder in development mode,
// an entry of the row's QDA archive otherwise; JPEG when the name contains ".JPG".

#include <string>

#include "graphics/WImage.h"

/// Throws when the file, the archive or the entry is missing or the picture cannot be decoded.
TWImage LoadPicture(const std::string& strExecPath, const std::string& text_file,
                    const std::string& LabelName, bool bCorvina);
