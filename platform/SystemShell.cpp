// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemShell.h"

namespace morvela {

std::optional<QString> quotedArgument(const QString &commandLine) {
    const qsizetype open = commandLine.indexOf(QLatin1Char('"'));
    const qsizetype close = commandLine.lastIndexOf(QLatin1Char('"'));
    if (open < 0 || close <= open + 1)
        return std::nullopt;
    return commandLine.mid(open + 1, close - open - 1);
}

QString SystemShell::programPath(const QString &commandLine, const QString &windowsFolder) {
    const QString name = commandLine.section(QLatin1Char(' '), 0, 0);
    if (name.isEmpty() || windowsFolder.isEmpty())
        return {};
    for (const QChar c : name)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('"'))
            return {};
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    QString folder = windowsFolder;
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder + QLatin1Char('\\') + name;
}

} // namespace morvela
