// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LibrarySearch.h"

#include <QCoreApplication>

#include <windows.h>

namespace morvela {

void restrictLibrarySearch() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Set before the application object exists, this list replaces Qt's own (the program's folder, the plugin
    // folder that a qt.conf could name, QT_PLUGIN_PATH).
    QCoreApplication::setLibraryPaths({});
}

} // namespace morvela
