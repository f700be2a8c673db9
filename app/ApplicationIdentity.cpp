// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationIdentity.h"

#include "common/AppTexts.h"
#include "platform/SystemStyle.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace morvela {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 20, 24, 32, 40, 48, 64})
        icon.addFile(u":/icons/morvela-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

void applyApplicationIdentity() {
    QCoreApplication::setApplicationName(AppTitle);
    QGuiApplication::setDesktopFileName(DesktopFileName);
    QApplication::setWindowIcon(programIcon());
    applySystemStyle();
}

} // namespace morvela
