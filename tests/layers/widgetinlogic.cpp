// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with what the logic library gives its sources (the test layers_logic_sees_no_widgets): Qt
// Widgets is out of reach there, so this must not compile.
#include <QWidget>

int widgetInLogic() {
    return QWidget().width();
}
