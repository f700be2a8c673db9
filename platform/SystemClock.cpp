// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemClock.h"

namespace morvela {

QDate SystemClock::today() {
    return QDate::currentDate();
}

QDateTime SystemClock::now() {
    return QDateTime::currentDateTime();
}

} // namespace morvela
