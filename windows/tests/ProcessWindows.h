// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Windows test programs ask of the system about a program they started, and about the system they
// run on.

#include <QList>
#include <QVersionNumber>

#include <optional>

#include <windows.h>

namespace morvela::test {

// The version of Wine the test runs under, or none on Windows.
std::optional<QVersionNumber> wineVersion();

// The visible top-level windows of a process, topmost first.
QList<HWND> visibleWindowsOf(DWORD process);

// The first visible top-level window of a process, waiting up to `milliseconds` for one; none after that.
HWND waitForWindowOf(DWORD process, int milliseconds = 60000);

} // namespace morvela::test
