// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegionalSettings.h"

namespace morvela {

// The reference forms, where the platform has no regional ones of the user's (all but Windows; CLDR's
// Chinese short date holds "/", which no file name can hold): dates 2009-7-23 (the year in four digits, month
// and day without leading zeros), times 21:27:05 and 9:05:03 (the hour without a leading zero), hours and
// minutes 21:27, the decimal point ".", and GBK (code page 936) for the ANSI code page. The fixed forms of
// the date query read its short dates, so there is no reading of its own.
class ReferenceRegionalSettings final : public RegionalSettings {
public:
    QString shortDate(const QDate &date) const override;
    QString longTime(const QTime &time) const override;
    QString shortTime(const QTime &time) const override;
    std::optional<ShortDateReading> shortDateReading() const override;
    QString decimalSeparator() const override;
    std::optional<QByteArray> ansiBytes(QStringView text) const override;
};

} // namespace morvela
