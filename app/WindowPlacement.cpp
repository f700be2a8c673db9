// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <algorithm>

namespace morvela {

namespace {

// The start of a length `length` centred in [start, start + room), but never before `start`.
int centredFrom(int start, int room, int length) {
    return std::max(start, start + (room - length) / 2);
}

} // namespace

QPoint framePositionOnScreen(const QRect &workArea, const QSize &frame) {
    return {centredFrom(workArea.left(), workArea.width(), frame.width()),
            centredFrom(workArea.top(), workArea.height(), frame.height())};
}

} // namespace morvela
