// SPDX-License-Identifier: GPL-3.0-or-later
// morvela.exe's load configuration: Windows resolves the program's static imports from the system folder only
// (DependentLoadFlags = LOAD_LIBRARY_SEARCH_SYSTEM32), never from the folder the program was started from.
// The linker keeps the structure (--require-defined); windows/pe.py points the PE data directory at it after
// the link. The other fields stay zero: no security cookie to set (MinGW's stack protector keeps its
// own guard), no SafeSEH or Control Flow Guard tables.
#include <windows.h>

namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY64 loadConfig() {
    IMAGE_LOAD_CONFIG_DIRECTORY64 config{};
    config.Size = sizeof(config);
    config.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32; // DependentLoadFlags in Windows 10's headers
    return config;
}

} // namespace

extern "C" {
extern const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used;
const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used = loadConfig();
}
