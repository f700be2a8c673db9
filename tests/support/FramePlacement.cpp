// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FramePlacement.h"

#include <QLatin1String>

#include <cstdlib>

namespace morvela::test {

using namespace Qt::StringLiterals;

QString misplacement(const char *axis, int frameStart, int frameLength, int areaStart, int areaLength,
                     int slack) {
    const int before = frameStart - areaStart;
    const int after = areaStart + areaLength - (frameStart + frameLength);
    if (before < 0)
        return u"%1: the frame starts %2 px before the work area"_s.arg(QLatin1String(axis)).arg(-before);
    if (frameLength <= areaLength) {
        if (after < 0)
            return u"%1: the frame runs %2 px past the work area"_s.arg(QLatin1String(axis)).arg(-after);
        if (std::abs(before - after) > slack)
            return u"%1: not centred, %2 px before and %3 px after"_s.arg(QLatin1String(axis))
                .arg(before)
                .arg(after);
    } else if (before > slack) {
        return u"%1: too long for the work area, yet starts %2 px inside it"_s.arg(QLatin1String(axis))
            .arg(before);
    }
    return {};
}

QString rectText(const QRect &r) {
    return u"%1 x %2 at (%3, %4)"_s.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace morvela::test
