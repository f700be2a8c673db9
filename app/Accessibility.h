// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

class QWidget;

namespace morvela {

// What assistive tools (screen readers, test robots) see of the window: the main window is a frame
// named by its title; on the pages and in the status bar, pictures that only decorate (they have no
// accessible name), marks drawn only for their looks and labels without text are left out, so nothing is
// announced as an empty text or an unnamed picture. A label that gets a text takes its place among its
// page's controls again. Each row of tabs lists its tabs; the current tab of each reads as selected,
// and a tab reads as focused only while its row has the keyboard focus. A tab that reports itself
// unavailable (its window is disabled behind a message box) cannot be selected through them.
// Installs the interfaces that do this; called once, before the window is first queried.
void installAccessibleInterfaces();

// Whether a control is left out of what assistive tools see.
bool isSilentToAssistiveTools(const QWidget *control);

// Leaves a control out of what assistive tools see, however it looks (a brace drawn as a label).
void setSilentToAssistiveTools(QWidget *control);

// A label that shows a value the handlers write (a result). Assistive tools read it as what it shows,
// named by the caption beside it (or by its accessible name), with the value as its text; the caption is
// then read only as its name. Without a caption it is left out while it shows nothing.
class ValueLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The label beside it whose text names it.
    void setCaption(QLabel *caption);
    QLabel *caption() const { return m_caption; }

private:
    QPointer<QLabel> m_caption;
};

// A text box (single- or multi-line) that reports itself unavailable takes no text by any path: an
// assistive tool's edits (set, insert, delete, replace) reach the box through interfaces that do not
// ask whether it is enabled, so whatever changes its text while it is disabled is undone at once, and it
// keeps the text and cursor it had when it was disabled; the multi-line box's scroll bars likewise keep
// their place. Used for every box of the window, which is disabled while a message box is up.
void refuseEditsWhileDisabled(QWidget *box);

} // namespace morvela
