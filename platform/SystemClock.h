// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

namespace morvela {

// The computer's local clock.
class SystemClock final : public Clock {
public:
    QDate today() override;
    QDateTime now() override;
};

} // namespace morvela
