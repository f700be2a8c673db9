// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace morvela {

// The name under which the desktop knows the program: its desktop entry is <DesktopFileName>.desktop
// and its installed icon is named the same.
inline const QString DesktopFileName = QStringLiteral("org.morvela.Morvela");

// Names the application (Morvela), ties its windows to the desktop entry, gives every window of the
// application the program's icon, and the style the window was laid out for (platform/SystemStyle.h).
// Call once, after the QApplication is made and before any window.
void applyApplicationIdentity();

// The program's icon at the sizes a window's title bar and the task bar use at every display scale (16 to
// 64 px, from the resources :/icons/morvela-<size>.png), read when something first asks it for a picture.
QIcon programIcon();

} // namespace morvela
