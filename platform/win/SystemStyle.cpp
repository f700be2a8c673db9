// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemStyle.h"

#include <QApplication>
#include <QString>

namespace morvela {

void applySystemStyle() {
    // The static program links the style plugin that offers it (windows/CMakeLists.txt).
    QApplication::setStyle(QStringLiteral("windowsvista"));
}

} // namespace morvela
