#pragma once
// What both twin windows do with their main window.
#include "base/window_ids.h"

class frm_GameWindow;

namespace twinlink {

// "S&ynchronize": the twin's position goes into its main window, which shows
// "Synchronized with twin towers" and "Cheating:". A main window that is not open and
// visible is first opened (with the new game it starts when it opens) and then given
// the position.
void Synchronize(frm_GameWindow& twin, WindowId mainWindow);

}  // namespace twinlink
