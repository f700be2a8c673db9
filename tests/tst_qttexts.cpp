// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that Qt itself puts in front of the user: the menus a right click opens on a text box and on
// the note's scroll bar, and the names of the actions an assistive tool offers. All of them are Chinese,
// as the user meets them, whatever the system's language.

#include "note/StickyNotePage.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include <optional>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

// Right-clicks the widget, as the user does, and reads the menu that comes up (or nothing, when none
// does). Works for a menu that runs its own loop (the scroll bar's) as well as for one that pops up and
// returns (the text boxes').
std::optional<QStringList> rightClickMenu(QWidget *target) {
    std::optional<QStringList> texts;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || texts)
            return;
        QStringList read;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                read << (action->menu() ? u"submenu "_s : QString()) + action->text();
        texts = read;
        menu->close();
    });
    poll.start();
    const QPoint inside(target->width() / 2, target->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &event);
    (void)QTest::qWaitFor([&] { return texts.has_value(); }, 2000);
    (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
    return texts;
}

bool allHan(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

// A menu entry as a Chinese system writes it: Chinese words, an access key after them in brackets
// ("复制(&C)"), and after a tab the keys that do the same, as the keys are labelled ("Ctrl+C").
QString faultOf(const QString &entry) {
    static const QRegularExpression form(u"^(?<words>[^\\t(]*)(\\(&[A-Z]\\))?(\\t(?<keys>.*))?$"_s);
    static const QRegularExpression keys(u"^((Ctrl|Shift|Alt)\\+)+[A-Z]$"_s);
    const QRegularExpressionMatch match = form.match(entry);
    if (!match.hasMatch())
        return u"not a menu entry's form: "_s + entry;
    if (!allHan(match.captured(u"words")))
        return u"not Chinese: "_s + entry;
    if (match.hasCaptured(u"keys") && !keys.match(match.captured(u"keys")).hasMatch())
        return u"keys not as labelled: "_s + entry;
    return {};
}

QWidget *noteBoxShown(WindowFixture &f) {
    if (!f.showPage(stickynotepage::Page))
        return nullptr;
    f.press(stickynotepage::NewButton);
    auto *note = f.control<QPlainTextEdit>(stickynotepage::NoteBox);
    return note->isVisible() ? note : nullptr;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menusAreChinese_data();
    void menusAreChinese();
    void assistiveActionNamesAreChinese();
};

void QtTextsTest::menusAreChinese_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("entries");
    // Undo, redo, cut, copy, paste, delete, select all.
    QTest::newRow("single-line box") << u"box"_s << 7;
    QTest::newRow("single-line box, text selected") << u"box selected"_s << 7;
    QTest::newRow("note box") << u"note"_s << 7;
    // Scroll here; top, bottom; page up, page down; scroll up, scroll down.
    QTest::newRow("note's scroll bar") << u"scroll bar"_s << 7;
}

void QtTextsTest::menusAreChinese() {
    QFETCH(QString, where);
    QFETCH(int, entries);
    WindowFixture f;
    QWidget *target = nullptr;
    if (where.startsWith(u"box")) {
        QVERIFY(f.showPage(u"DateQueryPage"_s));
        auto *box = f.control<QLineEdit>("Text1");
        if (where.endsWith(u"selected"))
            box->selectAll();
        target = box;
    } else {
        auto *note = static_cast<QPlainTextEdit *>(noteBoxShown(f));
        QVERIFY(note);
        if (where == u"note") {
            target = note->viewport();
        } else {
            QString lines;
            for (int i = 0; i < 200; ++i)
                lines += u"第%1行\n"_s.arg(i);
            note->setPlainText(lines);
            QTRY_VERIFY(note->verticalScrollBar()->isVisible());
            target = note->verticalScrollBar();
        }
    }

    const std::optional<QStringList> menu = rightClickMenu(target);
    QVERIFY2(menu, "no menu came up");
    QCOMPARE(menu->size(), entries);
    for (const QString &entry : *menu) {
        const QString fault = faultOf(entry);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// An assistive tool names the actions it offers on a control (pressing a button, focusing a box) with
// the names Qt gives them.
void QtTextsTest::assistiveActionNamesAreChinese() {
    WindowFixture f;
    QVERIFY(f.showPage(u"DateQueryPage"_s));
    for (const char *name : {"Command17", "Text1"}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f.control(name));
        QVERIFY(accessible);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(!actions->actionNames().isEmpty());
        for (const QString &action : actions->actionNames())
            QVERIFY2(allHan(actions->localizedActionName(action)),
                     qPrintable(QString::fromLatin1(name) + u": "_s + actions->localizedActionName(action)));
    }
}

QTEST_MAIN(QtTextsTest)
#include "tst_qttexts.moc"
