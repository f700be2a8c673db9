// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenWorkAreas.h"

namespace morvela {

// Qt reads each monitor's work area (GetMonitorInfo) itself.
void readScreenWorkAreas() {}

} // namespace morvela
