// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace morvela {

// How the user's short date is read back: a date format in Qt's letters (d, dd, M, MM, yy, yyyy, quoted
// literals, or names) and the locale whose month and weekday names it may hold.
struct ShortDateReading {
    QLocale locale;
    QString format;
};

// The user's regional forms and the system's ANSI code page: what dates, times and numbers look like where
// the user sees or types them, and how text goes into a file.
class RegionalSettings {
public:
    virtual ~RegionalSettings() = default;

    // The short date form: 2009-7-23 under the reference forms.
    virtual QString shortDate(const QDate &date) const = 0;
    // The long time form: 21:27:05, 9:05:03 under the reference forms.
    virtual QString longTime(const QTime &time) const = 0;
    // The short time form, hours and minutes: 21:27, 9:05 under the reference forms.
    virtual QString shortTime(const QTime &time) const = 0;
    // How a short date is read back before the fixed forms (yyyy-M-d, yyyy/M/d, yyyy年M月d日); none where
    // the fixed forms already read every short date written.
    virtual std::optional<ShortDateReading> shortDateReading() const = 0;
    // The decimal separator of numbers read and written: "." under the reference forms.
    virtual QString decimalSeparator() const = 0;
    // The text in the system's ANSI code page, or nothing when the code page cannot hold all of it (the
    // empty text gives no bytes). A lone surrogate never reaches it.
    virtual std::optional<QByteArray> ansiBytes(QStringView text) const = 0;
};

} // namespace morvela
