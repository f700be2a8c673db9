// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvela {

// Puts Qt's own texts (the menus of the text boxes and of the scroll bars, the key names in their
// shortcuts) into Simplified Chinese, whatever the system's language: the program speaks no other
// language. The translation is built into the program. Safe to call more than once; needs the
// QApplication.
void installQtTranslation();

} // namespace morvela
