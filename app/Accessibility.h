// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace morvela {

// What assistive tools (screen readers, test robots) see of the window: the main window is a frame
// named by its title; on the pages and in the status bar, pictures that only decorate (they have no
// accessible name), marks drawn only for their looks and labels without text are left out, so nothing is
// announced as an empty text or an unnamed picture. A label that gets a text takes its place among its
// page's controls again. A tab control holds its row of tabs and its current page (the stack of pages
// between them and the hidden pages are left out); a tab page is a pane named by its tab's caption, spoken on
// entering it (a page that only holds another tab control is a plain container). Each row of tabs lists its
// tabs; the current tab of each reads as selected, and a tab reads as focused only while its row has the
// keyboard focus (the focus a row takes is reported on its current tab, never on the row). A tab that
// reports itself unavailable (its window is disabled behind a message box) cannot be selected through them.
// Installs the interfaces that do this, and the handling of the reports that does it; called once, before the
// window is first queried.
// No container is unnamed: a tab control is named by its current tab's caption, the status bar as what it is
// ("状态栏").
void installAccessibleInterfaces();

// Whether a control is left out of what assistive tools see.
bool isSilentToAssistiveTools(const QWidget *control);

// Leaves a control out of what assistive tools see, however it looks (a brace drawn as a label).
void setSilentToAssistiveTools(QWidget *control);

// Captions stay among their page's controls, where flat review reads them beside the values ("x= 2"); each
// is tied to the control it captions (tieCaption() in common/ui/Announcement.h: the labelled-by relation),
// and no name carries a value that its control also shows as its text, so focus speaks the caption once
// and the value once. The handlers announce the results they write (announceResult()).

// A label that shows a value the handlers write (a result). Assistive tools read it named by the caption
// beside it (or by a caption text of its own) and labelled by that caption, with the value as its value
// and text. It is left out while it shows nothing (flat review would read its caption twice).
class ValueLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The label beside it whose text names it.
    void setCaption(QLabel *caption);
    QLabel *caption() const { return m_caption; }
    // A caption for a label that has none beside it.
    void setCaptionText(const QString &text) { m_captionText = text; }
    QString captionText() const { return m_caption ? m_caption->text() : m_captionText; }

private:
    QPointer<QLabel> m_caption;
    QString m_captionText;
};

// A text box named by the caption label beside it: the box carries the caption as its name (unless it has
// a name of its own) and is labelled by the label.
void nameByCaption(QWidget *box, QLabel *caption);

// A text box that shows a result (the discount): labelled by the captions before and after it; its name
// stays the one it has (never its value).
void nameResultBox(QLineEdit *box, QLabel *before, QLabel *after);

// The area a multi-line box shows its text in (its viewport, a group of its own to assistive tools, inside
// the box) is named as the box is, never an unnamed group. Called once the box has its name.
void nameTextArea(QPlainTextEdit *box);

// A text box (single- or multi-line) that reports itself unavailable takes no text by any path: an
// assistive tool's edits (set, insert, delete, replace) reach the box through interfaces that do not
// ask whether it is enabled, so whatever changes its text while it is disabled is undone at once, and it
// keeps the text and cursor it had when it was disabled; the multi-line box's scroll bars likewise keep
// their place. Used for every box of the window, which is disabled while a message box is up.
void refuseEditsWhileDisabled(QWidget *box);

} // namespace morvela
