// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvela {

// The window opens inside the work area of a screen (the screen less its task bars and panels). On X11 with
// more than one monitor Qt takes each monitor's whole geometry for its work area, so the window could open
// under a panel; told to (QT_RELY_ON_NET_WORKAREA_ATOM, unless the user set it), Qt reads the window
// manager's work area
// (_NET_WORKAREA) within each monitor, as it does with one. Called in main() before the QApplication is made
// (Qt reads it then). Does nothing on Windows, where Qt reads each monitor's work area itself.
void readScreenWorkAreas();

} // namespace morvela
