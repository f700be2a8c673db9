// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenWorkAreas.h"

#include <QByteArray>
#include <QtGlobal>

namespace morvela {

void readScreenWorkAreas() {
    if (!qEnvironmentVariableIsSet("QT_RELY_ON_NET_WORKAREA_ATOM"))
        qputenv("QT_RELY_ON_NET_WORKAREA_ATOM", QByteArray("1"));
}

} // namespace morvela
