// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace morvela {

QString SystemShell::systemWindowsFolder() {
    return {};
}

// No window style and no Windows folder here: the desktop's browser is asked for the address.
bool SystemShell::launch(const QString &commandLine, int /*windowStyle*/) {
    const std::optional<QString> address = quotedArgument(commandLine);
    if (!address)
        return false;
    // The address is already encoded; StrictMode keeps it byte for byte or refuses it.
    const QUrl url = QUrl::fromEncoded(address->toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace morvela
