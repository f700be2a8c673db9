// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReferenceRegionalSettings.h"

#include "platform/CodecEncoding.h"

using namespace Qt::StringLiterals;

namespace morvela {

QString ReferenceRegionalSettings::shortDate(const QDate &date) const {
    return u"%1-%2-%3"_s.arg(date.year(), 4, 10, QLatin1Char('0')).arg(date.month()).arg(date.day());
}

QString ReferenceRegionalSettings::longTime(const QTime &time) const {
    return u"%1:%2:%3"_s.arg(time.hour())
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString ReferenceRegionalSettings::shortTime(const QTime &time) const {
    return u"%1:%2"_s.arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

std::optional<ShortDateReading> ReferenceRegionalSettings::shortDateReading() const {
    return std::nullopt;
}

QString ReferenceRegionalSettings::decimalSeparator() const {
    return u"."_s;
}

std::optional<QByteArray> ReferenceRegionalSettings::ansiBytes(QStringView text) const {
    thread_local CodecEncoding gbk("GBK");
    return gbk.bytes(text);
}

} // namespace morvela
