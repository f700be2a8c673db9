// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegionalSettings.h"

#include <memory>

namespace morvela {

// The regional settings main() wires: the user's own on Windows (WindowsRegionalSettings, platform/win/),
// the reference forms elsewhere (ReferenceRegionalSettings). The build compiles the constructor of this
// system only (platform/win/ or platform/posix/), which makes the one it stands for.
class SystemRegionalSettings final : public RegionalSettings {
public:
    SystemRegionalSettings();

    QString shortDate(const QDate &date) const override { return m_system->shortDate(date); }
    QString longTime(const QTime &time) const override { return m_system->longTime(time); }
    QString shortTime(const QTime &time) const override { return m_system->shortTime(time); }
    std::optional<ShortDateReading> shortDateReading() const override { return m_system->shortDateReading(); }
    QString decimalSeparator() const override { return m_system->decimalSeparator(); }
    std::optional<QByteArray> ansiBytes(QStringView text) const override { return m_system->ansiBytes(text); }

private:
    std::unique_ptr<const RegionalSettings> m_system;
};

} // namespace morvela
