// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessSignals.h"

namespace morvela {

// Windows raises no signal for a write beyond a size limit: such a write simply fails.
void ignoreFileSizeSignal() {}

} // namespace morvela
