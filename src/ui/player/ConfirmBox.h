#pragma once
// The yes/no box of the questions asked before progress is lost; "いいえ" is the default, so an
// Enter pressed in passing loses nothing.

#include <functional>

#include "shell/Confirmations.h"

class QWidget;
struct TPlayerSettings;

/// Asks `what` over `parent` unless the settings leave it out; true to go on.
bool Confirm(QWidget* parent, TConfirm what, const TPlayerSettings& settings);

/// What a dialog calls to ask before an action; true to go on.
using TConfirmFn = std::function<bool(TConfirm)>;
