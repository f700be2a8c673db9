// SPDX-License-Identifier: GPL-3.0-or-later
#include "webmail/MailPage.h"

#include "webmail/MailHandlers.h"
#include "webmail/MailShortcutTable.h"

#include <algorithm>

namespace morvela {

using namespace Qt::StringLiterals;

// The buttons come from the shortcut table alone (name, caption, place in the slanted grid, keyboard
// order) and lie on the page in the grid's reading order.
PageSpec mailPage() {
    QList<ControlSpec> buttons;
    const QList<MailShortcut> &table = MailShortcutTable();
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QRect place = mailButtonRectTwips(table[i].row, table[i].column);
        ControlSpec button = buttonRow(
            {.name = QString::fromLatin1(table[i].name),
             .text = table[i].caption,
             .place = {.left = place.x(), .top = place.y(), .width = place.width(), .height = place.height()},
             .tabIndex = mailpage::TabIndex});
        button.tabOrderWithin = int(table.size() - 1 - i);
        buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](const ControlSpec &a, const ControlSpec &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    QList<ControlSpec> controls{backgroundRow({.name = u"Image4"_s, .resource = u":/pictures/mail.bmp"_s})};
    controls.append(buttons);
    return {.caption = u"电子邮件"_s,
            .name = mailpage::Page,
            .controls = controls,
            .attach = [](QWidget *page, Services &services) { new MailHandlers(page, services); }};
}

} // namespace morvela
