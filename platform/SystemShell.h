// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Shell.h"

#include <optional>

namespace morvela {

// The text between the first and the last double quote of a command line, such as the address in
// explorer.exe "http://mail.163.com/"; nothing when there is no such non-empty text.
std::optional<QString> quotedArgument(const QString &commandLine);

// On Windows: starts the command line with the given window style (0 hidden, 1 normal, 2 minimized
// with focus, 3 maximized, 4 normal without focus), without waiting for the program. The program the
// line names ("explorer.exe") is the one in the Windows folder, started by its full path: a program of
// that name beside morvela.exe or in the current folder, where Windows would look first for a bare
// name, never runs. Elsewhere: hands the quoted address of the command line to the desktop's default
// web browser, without waiting.
class SystemShell final : public Shell {
public:
    // `windowsFolder` stands in for the system's Windows folder (tests); empty: the folder the system
    // reports.
    explicit SystemShell(QString windowsFolder = {}) : m_windowsFolder(std::move(windowsFolder)) {}

    bool launch(const QString &commandLine, int windowStyle) override;

    // The Windows folder as the system reports it (GetSystemWindowsDirectoryW), with backslashes and no
    // trailing one; empty elsewhere or when the system gives none.
    static QString systemWindowsFolder();
    // The full path of the program that a command line names by its bare file name (the text before the
    // first blank), in `windowsFolder`; empty when the line names no program or names it with a folder.
    static QString programPath(const QString &commandLine, const QString &windowsFolder);

private:
    QString m_windowsFolder;
};

} // namespace morvela
