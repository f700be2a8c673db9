// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegionalSettings.h"

namespace morvela {

// The user's regional forms as Windows keeps them (Qt's system locale reads them afresh), the decimal
// separator as it was when first asked for, and the system's ANSI code page (GetACP) through Windows' own
// conversion.
class WindowsRegionalSettings final : public RegionalSettings {
public:
    QString shortDate(const QDate &date) const override;
    QString longTime(const QTime &time) const override;
    QString shortTime(const QTime &time) const override;
    // The user's short date format and the system locale: what shortDate writes is read back first.
    std::optional<ShortDateReading> shortDateReading() const override;
    QString decimalSeparator() const override;
    // Windows' conversion is asked not to substitute look-alikes (no best fit) and to say when it had to
    // use its default character; it writes one default character per UTF-16 unit, so a character beyond
    // the BMP it cannot hold comes out as "??" rather than nothing: callers encode those one by one.
    std::optional<QByteArray> ansiBytes(QStringView text) const override;
};

} // namespace morvela
