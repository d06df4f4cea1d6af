#pragma once
// quillet --new DIR: makes a new game folder from the command line and says what it holds; and
// what a second copy of the program says when one already runs.

#include <iosfwd>
#include <optional>
#include <string>

/// Makes the game folder `folder` and prints what it made on `out`. The folder made, or nothing
/// when it was refused or could not be made (the reason printed on `err`, in English).
std::optional<std::string> MakeNewGameFolder(const std::string& folder, std::ostream& out,
                                             std::ostream& err);

/// The new game cannot open while another copy of the program runs: how to open it later.
void SayNewGameWaits(const std::string& folder, std::ostream& err);

/// What a second copy says when it asked the running one to come forward (raised: it answered).
void SayRaised(bool raised, const std::string& folder, std::ostream& err);
