// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace morvela {

void installQtTranslation() {
    static QPointer<QTranslator> installed; // gone with the application that owned it
    if (installed)
        return;
    // Stored uncompressed in the program, so the translator reads it in place, without a copy.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(u":/translations/qtbase_zh_CN.qm"_s)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace morvela
