// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemRegionalSettings.h"

#include "platform/ReferenceRegionalSettings.h"

namespace morvela {

// The system keeps no regional forms of the user's that Morvela would follow: the reference forms.
SystemRegionalSettings::SystemRegionalSettings() : m_system(std::make_unique<ReferenceRegionalSettings>()) {}

} // namespace morvela
