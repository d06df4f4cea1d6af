/*
 * Works out the bottom panel's height from the window's client height and flips the grid button
 * between open and closed.
 */
#include "authoring/PanelRules.h"

#include "base/Saying.h"

#include <algorithm>

std::string OpenGridCaption() { return Say("Quillet", "グリッドを開く"); }

int FormResizeBottomHeight(int clientHeight) {
  return std::max(kBottomPanelHeight, clientHeight - kAboveBottomPanel);
}

int btnGridOpenClick(TGridButton& button, int clientHeight, int grbScriptExecHeight,
                     int rightPageTabHeight, bool bCorvina) {
  if (button.Tag == 0) {
    button.Tag = 1;
    button.Caption = Say("Quillet", "グリッドを閉じる");
    return clientHeight - grbScriptExecHeight - rightPageTabHeight;
  }
  button.Tag = 0;
  button.Caption = OpenGridCaption();
  // In development mode a client height of 800 leaves 315, which is used; 600 leaves 115, so 177
  // is returned.
  const int rest = clientHeight - kAboveBottomPanel;
  return bCorvina && rest > kBottomPanelHeight ? rest : kBottomPanelHeight;
}
