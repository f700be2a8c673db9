// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LibrarySearch.h"

namespace morvela {

// Qt's plugins here are the system's own, found where the system put them: nothing to restrict.
void restrictLibrarySearch() {}

} // namespace morvela
