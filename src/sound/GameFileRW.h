#pragma once
// SDL_mixer reads music and sound files through SDL_RWops; this opens a game file for it the
// safe way (non-blocking open, regular files only), so a FIFO cannot hang the mixer's loader.

#include <filesystem>

struct SDL_RWops;

/// An SDL_RWops over the game file at `path` that closes the file when freed. Throws
/// EGameFileError when the file cannot be opened or is not a regular file.
SDL_RWops* OpenGameFileRW(const std::filesystem::path& path);
