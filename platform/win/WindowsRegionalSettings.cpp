// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win/WindowsRegionalSettings.h"

#include "platform/SystemRegionalSettings.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace morvela {

// On Windows the user's own forms and code page.
SystemRegionalSettings::SystemRegionalSettings() : m_system(std::make_unique<WindowsRegionalSettings>()) {}

QString WindowsRegionalSettings::shortDate(const QDate &date) const {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString WindowsRegionalSettings::longTime(const QTime &time) const {
    return QLocale::system().toString(time, QLocale::LongFormat);
}

QString WindowsRegionalSettings::shortTime(const QTime &time) const {
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

std::optional<ShortDateReading> WindowsRegionalSettings::shortDateReading() const {
    const QLocale system = QLocale::system();
    return ShortDateReading{system, system.dateFormat(QLocale::ShortFormat)};
}

QString WindowsRegionalSettings::decimalSeparator() const {
    static const QString separator = QLocale::system().decimalPoint();
    return separator;
}

std::optional<QByteArray> WindowsRegionalSettings::ansiBytes(QStringView text) const {
    if (text.isEmpty())
        return QByteArray();
    const UINT codePage = GetACP();
    // UTF-8 takes neither flags nor the default-character report, and holds every character.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, flags, wide, length, nullptr, 0, nullptr,
                                         utf8 ? nullptr : &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray out(size, Qt::Uninitialized);
    if (WideCharToMultiByte(codePage, flags, wide, length, out.data(), size, nullptr,
                            utf8 ? nullptr : &usedDefault) != size ||
        usedDefault)
        return std::nullopt;
    return out;
}

} // namespace morvela
