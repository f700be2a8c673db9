// SPDX-License-Identifier: GPL-3.0-or-later
// The control for the planted DLLs: a program that imports dwmapi.dll the plain way (a static import, looked
// for in the program's folder first, as morvela.exe did before its system DLLs were delay-loaded). Started
// beside a planted dwmapi.dll it loads that one, which shows that the plant works where the test runs.
#include <windows.h>

#include <dwmapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    BOOL enabled = FALSE;
    DwmIsCompositionEnabled(&enabled);
    return 0;
}
