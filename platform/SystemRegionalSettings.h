// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The regional settings main() wires: the user's own on Windows, the reference forms elsewhere.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/WindowsRegionalSettings.h"
#else
#include "platform/ReferenceRegionalSettings.h"
#endif

namespace morvela {

#ifdef Q_OS_WIN
using SystemRegionalSettings = WindowsRegionalSettings;
#else
using SystemRegionalSettings = ReferenceRegionalSettings;
#endif

} // namespace morvela
