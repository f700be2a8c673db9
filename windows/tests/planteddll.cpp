// SPDX-License-Identifier: GPL-3.0-or-later
// What an attacker plants beside a program: a DLL named like a system DLL (version.dll, uxtheme.dll, ...)
// that leaves a mark when it is loaded, the file "<its own path>.loaded", written from DllMain. It exports
// GetFileVersionInfoSizeW (planteddll.def), which the control program imports, so a program that imports that
// function from version.dll starts with it as well.
#include <windows.h>

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            const std::wstring mark = std::wstring(path, length) + L".loaded";
            HANDLE file = CreateFileW(mark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE)
                CloseHandle(file);
        }
    }
    return TRUE;
}

extern "C" HRESULT WINAPI plantedCompositionEnabled(BOOL *enabled) {
    if (enabled)
        *enabled = FALSE;
    return S_OK;
}
