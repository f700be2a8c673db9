// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

namespace morvela::test {

// What is wrong with a window frame's place along one axis of a work area (empty when nothing): a frame that
// fits is centred (its two gaps differ by no more than `slack`, the rounding of the display scale); one that
// does not starts at the work area's near edge (no more than `slack` after it), never before it. `axis` names
// the axis in the message ("across", "down").
QString misplacement(const char *axis, int frameStart, int frameLength, int areaStart, int areaLength,
                     int slack);

// A rectangle as the messages show it: "W x H at (X, Y)".
QString rectText(const QRect &r);

} // namespace morvela::test
