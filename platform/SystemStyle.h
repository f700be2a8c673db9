// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvela {

// Gives the application the widget style its fixed-size window was laid out for. On Windows that is the
// Windows Vista style on every version: Qt 6.7 and later would pick its Windows 11 style on Windows 11, whose
// controls have other sizes and margins. Elsewhere the platform's own choice stays. Needs the QApplication;
// call before any window is made.
void applySystemStyle();

} // namespace morvela
