// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemStyle.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QApplication>
#include <QString>
#endif

namespace morvela {

void applySystemStyle() {
#ifdef Q_OS_WIN
    // The static program links the style plugin that offers it (windows/CMakeLists.txt).
    QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
}

} // namespace morvela
