#pragma once
// The pieces the command table is assembled from: one part per group of commands, and the
// entries several commands share.

#include <vector>

#include "authoring/CommandHelp.h"

// The parts of the table, one per group of commands.
std::vector<TCommandHelp> PictureCommandHelp();
std::vector<TCommandHelp> TextCommandHelp();
std::vector<TCommandHelp> SoundCommandHelp();
std::vector<TCommandHelp> FlowCommandHelp();
/// The effect columns of the commands that start an effect; `own` replaces the shared entries
/// of the columns it names.
std::vector<TColumnHelp> WithEffectColumns(std::vector<TColumnHelp> own);
/// The layer output modes, the values of the columns that choose one.
TTwoLanguages LayerOutputModes();
/// The text colours, the values of the columns that choose one.
TTwoLanguages TextColours();
