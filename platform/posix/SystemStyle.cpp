// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemStyle.h"

namespace morvela {

// The platform's own style, as Qt picks it.
void applySystemStyle() {}

} // namespace morvela
