// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemShell.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <string>
#include <windows.h>

namespace morvela {

QString SystemShell::systemWindowsFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const UINT n = GetSystemWindowsDirectoryW(buffer, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH)
        return {};
    QString folder = QString::fromWCharArray(buffer, int(n));
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

bool SystemShell::launch(const QString &commandLine, int windowStyle) {
    // By its full path: given a bare name, CreateProcessW would look in this program's folder and in the
    // current folder before the system's.
    const QString program =
        programPath(commandLine, m_windowsFolder.isEmpty() ? systemWindowsFolder() : m_windowsFolder);
    if (program.isEmpty())
        return false;
    const std::wstring application = program.toStdWString();
    // The styles 0 to 4 are the ShowWindow values SW_HIDE ... SW_SHOWNOACTIVATE.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow =
        static_cast<WORD>(windowStyle >= 0 && windowStyle <= 4 ? windowStyle : SW_SHOWNORMAL);
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine.toStdWString(); // CreateProcessW may write into its command line
    if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace morvela
