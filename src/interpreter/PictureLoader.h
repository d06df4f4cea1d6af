#pragma once
// Loading a picture named by a script row: a loose file of the game folder in development mode,
// an entry of the row's QDA archive otherwise; JPEG when the name contains ".JPG". Its header is
// read first, so a picture too large is refused before its pixels are read.

#include <functional>
#include <string>

#include "graphics/WImage.h"
#include "interpreter/RowFile.h"

/// Whether a picture of this size may be loaded (the game's picture memory).
using TPictureFits = std::function<bool(int64_t width, int64_t height)>;

/// A picture whose header asks for more than the caller lets it have.
class EPictureOverBudget : public ERowFileError {
public:
  using ERowFileError::ERowFileError;
};

/// Throws ERowFileError (worded as the game check words it) when the file, the archive or the
/// entry is missing or the picture cannot be decoded, EPictureOverBudget when `fits` refuses the
/// size its header declares.
TWImage LoadPicture(const std::string& strExecPath, const std::string& text_file,
                    const std::string& LabelName, bool bCorvina, const TPictureFits& fits = {});
