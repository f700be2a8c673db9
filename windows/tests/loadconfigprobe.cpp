// SPDX-License-Identifier: GPL-3.0-or-later
// A program that links the load configuration (loadconfig.cpp) as morvela.exe does, without the step after
// the link that points the PE header at it: windows/tests/test_pe.py patches it with windows/pe.py.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return 0;
}
