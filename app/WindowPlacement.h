// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace morvela {

// Where a window opens: the top-left corner of its frame (title bar and border included), `frame` being the
// frame's size, on a screen whose work area (the screen less the task bar) is `workArea`. The frame is
// centred on the work area, then moved right and down as far as needed for its top-left corner, and so its
// title bar, to lie inside the work area; where the window is wider or taller than the work area, it starts
// at the work area's left or top edge and runs over on the right or at the bottom, where it can still be
// dragged by its title bar.
QPoint framePositionOnScreen(const QRect &workArea, const QSize &frame);

} // namespace morvela
