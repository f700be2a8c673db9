// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace morvela {

// How a result reaches a user who does not see it. A result (a label or box the handlers write) takes no
// keyboard focus, and screen readers speak a change of name or text only for the control with the focus;
// so each handler that writes results announces them, once, without moving the focus. Orca 43 and 48
// speak an object of the notification role that becomes shown (its role, "通知", then its name), so
// that is how a Qt before 6.8 announces; Qt 6.8 has an announcement event of its own, which the screen
// readers of every platform take (UI Automation's notification on Windows, Orca 48's announcement).

// Ties a control to a label that captions it: assistive tools read the label as the control's label
// (its labelled-by relation), and the label stays in the tree, where flat review reads it beside the
// value. A control may have two captions, one before it and one after it ("相当于打" … "折").
void tieCaption(QLabel *caption, QWidget *control);

// The labels tied to a control, in their order from left to right.
QList<QLabel *> captionsOf(const QWidget *control);

// A result as it is spoken: the captions before it, the value it shows, the captions after it
// ("x= 0.75", "相当于打 7.5 折"); empty while it shows nothing.
QString spokenResult(const QWidget *result);

// Announces a result after a handler wrote it. The results a handler writes in one go are spoken as one
// announcement, in the order announced ("x= 1，y= 2"), once control returns to the event loop.
void announceResult(QWidget *result);

} // namespace morvela
