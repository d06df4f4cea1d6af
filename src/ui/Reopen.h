#pragma once
// Starting the program again on another game folder: the running program holds one game folder
// and the single-instance lock, so the workbench opens a new game by ending and coming back.

#include <string>

/// Replaces this process with the program in development mode on `folder`; call it once the
/// window, the database and the single-instance lock are released. Returns only when that
/// fails: the exit status, with the reason printed.
int ReopenInDevelopmentMode(const std::string& folder);
