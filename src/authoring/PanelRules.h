#pragma once
// The sizing rules of the development window's panels, as plain arithmetic on heights.

#include <string>

/// The grid button's caption while the grid is closed.
std::string OpenGridCaption();

/// The grid button's state: its tag and caption, and the bottom panel's height it asks for.
struct TGridButton {
  int Tag = 0;
  std::string Caption = OpenGridCaption();
};

/// The bottom panel's normal height.
constexpr int kBottomPanelHeight = 177;
/// Height above the bottom panel in development mode: the game screen and a margin.
constexpr int kAboveBottomPanel = 485;

/// FormResize in development mode: the larger of 177 and client height − 485.
int FormResizeBottomHeight(int clientHeight);

/// btnGridOpenClick: toggles `button` and returns the bottom panel's new height. Opening gives
/// the panel all but the run group and the right page's tabs; closing restores the normal height.
int btnGridOpenClick(TGridButton& button, int clientHeight, int grbScriptExecHeight,
                     int rightPageTabHeight, bool bCorvina);
