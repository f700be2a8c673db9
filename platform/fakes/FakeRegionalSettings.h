// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodecEncoding.h"
#include "platform/RegionalSettings.h"
#include "platform/SystemRegionalSettings.h"

namespace morvela {

// Regional forms as a user may set them, in Qt's format letters.
struct RegionalForms {
    QString shortDate; // "d/M/yyyy", "dd.MM.yy"
    QString longTime;  // "h:mm:ss AP"
    QString shortTime; // "HH:mm"
    QString decimalSeparator = QStringLiteral(".");
    QLocale locale = QLocale::c(); // the names the forms hold: AM/PM, months
    QByteArray codePage;           // a code page Qt knows by name (Shift_JIS); empty: the platform's own
};

// Regional settings set by a test. Until forms are set, the platform's own (those main() wires): so tests
// that state the reference forms check the user's forms on Windows, and the reference forms elsewhere.
class FakeRegionalSettings final : public RegionalSettings {
public:
    FakeRegionalSettings() = default;
    explicit FakeRegionalSettings(const RegionalForms &forms) { set(forms); }

    void set(const RegionalForms &forms);

    QString shortDate(const QDate &date) const override;
    QString longTime(const QTime &time) const override;
    QString shortTime(const QTime &time) const override;
    std::optional<ShortDateReading> shortDateReading() const override;
    QString decimalSeparator() const override;
    std::optional<QByteArray> ansiBytes(QStringView text) const override;

private:
    SystemRegionalSettings m_system;
    std::optional<RegionalForms> m_forms;
    mutable std::optional<CodecEncoding> m_codePage;
};

} // namespace morvela
