// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace morvela {

class RegionalSettings;

// The user's short date form (2009-7-23 under the reference forms).
QString ShortDateText(const QDate &date, const RegionalSettings &regional);

// ShortDateText of the date, a blank, and the long time form (21:27:05, 9:05:03 under the reference
// forms); a moment at exactly midnight is its date alone.
QString DateTimeText(const QDateTime &moment, const RegionalSettings &regional);

// The pattern "hhmmss", whatever the regional forms: 21:27:05 gives 212705, 00:00:05 gives 000005.
QString timeDigits(const QTime &time);

} // namespace morvela
