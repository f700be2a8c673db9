// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunningMark.h"

namespace morvela {

// No installer here looks for a running Morvela: the mark holds nothing.
RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

} // namespace morvela
