// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DateTexts.h"

#include "platform/RegionalSettings.h"

using namespace Qt::StringLiterals;

namespace morvela {

QString ShortDateText(const QDate &date, const RegionalSettings &regional) {
    return regional.shortDate(date);
}

QString DateTimeText(const QDateTime &moment, const RegionalSettings &regional) {
    const QTime time = moment.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return ShortDateText(moment.date(), regional);
    return ShortDateText(moment.date(), regional) + QLatin1Char(' ') + regional.longTime(time);
}

QString timeDigits(const QTime &time) {
    return time.toString(u"hhmmss"_s);
}

} // namespace morvela
