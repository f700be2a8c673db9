// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fakes/FakeRegionalSettings.h"

namespace morvela {

void FakeRegionalSettings::set(const RegionalForms &forms) {
    m_forms = forms;
    m_codePage.reset();
    if (!forms.codePage.isEmpty())
        m_codePage.emplace(forms.codePage);
}

QString FakeRegionalSettings::shortDate(const QDate &date) const {
    return m_forms ? m_forms->locale.toString(date, m_forms->shortDate) : m_system.shortDate(date);
}

QString FakeRegionalSettings::longTime(const QTime &time) const {
    return m_forms ? m_forms->locale.toString(time, m_forms->longTime) : m_system.longTime(time);
}

QString FakeRegionalSettings::shortTime(const QTime &time) const {
    return m_forms ? m_forms->locale.toString(time, m_forms->shortTime) : m_system.shortTime(time);
}

std::optional<ShortDateReading> FakeRegionalSettings::shortDateReading() const {
    if (!m_forms)
        return m_system.shortDateReading();
    return ShortDateReading{m_forms->locale, m_forms->shortDate};
}

QString FakeRegionalSettings::decimalSeparator() const {
    return m_forms ? m_forms->decimalSeparator : m_system.decimalSeparator();
}

std::optional<QByteArray> FakeRegionalSettings::ansiBytes(QStringView text) const {
    return m_codePage ? m_codePage->bytes(text) : m_system.ansiBytes(text);
}

} // namespace morvela
