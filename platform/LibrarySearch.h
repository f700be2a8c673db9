// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvela {

// On Windows, nothing that lies beside the program is loaded in place of a part of Windows or of Qt: a DLL is
// looked for in the system folder only (the program's folder, its current folder and PATH are never searched,
// so a version.dll planted beside morvela.exe in Downloads stays unread), and Qt looks for no plugin in any
// folder (its plugins are linked in). The system DLLs that are not KnownDLLs are delay-loaded
// (windows/CMakeLists.txt): they are loaded on their first use, after this. Called first thing in main(),
// before the application object. Does nothing on other platforms, where Qt's plugins are the system's.
void restrictLibrarySearch();

} // namespace morvela
