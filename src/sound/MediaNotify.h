#pragma once
// How a media player's play ended, as its completion handler is told.

enum class TMPNotifyValue { nvSuccessful, nvSuperseded, nvAborted, nvFailure };
