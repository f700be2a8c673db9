// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessWindows.h"

#include <QDeadlineTimer>
#include <QString>
#include <QTest>

namespace morvela::test {

std::optional<QVersionNumber> wineVersion() {
    using Version = const char *(CDECL *)();
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const FARPROC found = ntdll ? GetProcAddress(ntdll, "wine_get_version") : nullptr;
    if (!found)
        return std::nullopt;
    // Through void (*)(), the generic function pointer, as GetProcAddress's own type is not the function's.
    const auto version = reinterpret_cast<Version>(reinterpret_cast<void (*)()>(found));
    return QVersionNumber::fromString(QString::fromLatin1(version()));
}

namespace {

struct WindowSearch {
    DWORD process;
    QList<HWND> found;
};

BOOL CALLBACK collectVisibleWindow(HWND window, LPARAM parameter) {
    auto *search = reinterpret_cast<WindowSearch *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && IsWindowVisible(window))
        search->found.append(window);
    return TRUE;
}

} // namespace

QList<HWND> visibleWindowsOf(DWORD process) {
    WindowSearch search{process, {}};
    EnumWindows(collectVisibleWindow, reinterpret_cast<LPARAM>(&search)); // in the z order, topmost first
    return search.found;
}

HWND waitForWindowOf(DWORD process, int milliseconds) {
    for (QDeadlineTimer deadline(milliseconds);;) {
        const QList<HWND> windows = visibleWindowsOf(process);
        if (!windows.isEmpty())
            return windows.first();
        if (deadline.hasExpired())
            return nullptr;
        QTest::qWait(100);
    }
}

} // namespace morvela::test
