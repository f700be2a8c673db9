// SPDX-License-Identifier: GPL-3.0-or-later
// While a message box is open, nothing of the window runs: no click handler starts, whatever brings the
// click (an assistive tool's press action, the mouse, the keyboard, a click queued before the box came
// up), and assistive tools see the window and its controls as unavailable. The boxes here are the real
// ones, shown modally over the real window.

#include "app/StatusBar.h"
#include "common/AppTexts.h"
#include "platform/QtDialogs.h"
#include "support/LooksBehindBox.h"
#include "support/WindowFixture.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

// The window over the fake platform, except that its questions and messages are the real boxes.
struct RealBoxesWindow {
    FakePlatform platform;
    QtDialogs dialogs{AppTitle};
    Services services{dialogs,        platform.clock, platform.files,
                      platform.shell, platform.host,  platform.regional};
    WindowFixture fixture{services};
    MainWindow &window = fixture.window;

    RealBoxesWindow() {
        dialogs.setParentWindow(&window);
        window.show();
    }
    template <class T = QWidget> T *find(const char *name) const { return fixture.find<T>(name); }
};

// What an assistive tool does to press a button: the press action of its accessible interface.
void pressByAccessibility(QWidget *button) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool unavailable(QWidget *widget) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible && accessible->state().disabled;
}

QList<QMessageBox *> openBoxes() {
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// Watches for message boxes as they come up and hands each new one to `onBox` (its number counts from
// 0). A box that `onBox` leaves alone stays open until it is answered; when there is no `onBox`, a new
// box is answered at once with its last button, so that a test that lets a box through still ends.
class BoxWatcher final : public QObject {
public:
    std::function<void(QMessageBox *, int)> onBox;
    QStringList prompts; // every box that came up, in order
    int mostOpenAtOnce = 0;

    BoxWatcher() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::poll);
        m_timer.start();
    }

private:
    void poll() {
        const QList<QMessageBox *> boxes = openBoxes();
        mostOpenAtOnce = std::max(mostOpenAtOnce, int(boxes.size()));
        for (QMessageBox *box : boxes) {
            // A box lives on the stack of the call that shows it, so a later box can have the same
            // address; the mark tells them apart.
            if (box->property("watched").toBool())
                continue;
            box->setProperty("watched", true);
            const int number = int(prompts.size());
            prompts << box->text();
            // Acted on outside this timer's slot: an action that opens a box of its own must not keep the
            // watcher from seeing it.
            QPointer<QMessageBox> watched(box);
            QTimer::singleShot(0, this, [this, watched, number] {
                if (!watched)
                    return;
                if (onBox && number == 0)
                    onBox(watched, number);
                else
                    watched->buttons().constLast()->click();
            });
        }
    }
    QTimer m_timer;
};

// Presses the button `times` times, `gap` milliseconds apart, through the assistive interface; runs on
// while boxes are open, then calls `done`.
void pressRepeatedly(QWidget *button, int times, int gap, std::function<void()> done) {
    auto *timer = new QTimer;
    auto count = std::make_shared<int>(0);
    timer->setInterval(gap);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (*count < times) {
            ++*count;
            pressByAccessibility(button);
            return;
        }
        timer->stop();
        timer->deleteLater();
        done();
    });
    timer->start();
}

QAbstractButton *buttonWithText(QMessageBox *box, const QString &text) {
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

enum class Path { Accessibility, Mouse, Keyboard, QueuedClick };

// The accessible tab of the tab control whose name is `caption`, as an assistive tool finds it: among the
// children of the row of tabs.
QAccessibleInterface *accessibleTab(QTabWidget *tabs, const QString &caption) {
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(tabs->tabBar());
    if (!row)
        return nullptr;
    for (int i = 0; i < row->childCount(); ++i) {
        QAccessibleInterface *tab = row->child(i);
        if (tab && tab->role() == QAccessible::PageTab && tab->text(QAccessible::Name) == caption)
            return tab;
    }
    return nullptr;
}

// What an assistive tool can do to the text of a box: each operation the accessible interfaces offer.
enum class Edit { SetValue, SetTextContents, Insert, Delete, Replace };

// Applies the edit through the box's accessible interfaces; false when the interface it needs is missing.
bool editByAccessibility(QWidget *box, Edit edit) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    if (!accessible)
        return false;
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QAccessibleTextInterface *text = accessible->textInterface();
    switch (edit) {
    case Edit::SetValue:
        accessible->setText(QAccessible::Value, u"999"_s);
        return true;
    case Edit::SetTextContents: // what the bridge's "set the whole text" comes to
        if (!editable || !text)
            return false;
        editable->replaceText(0, text->characterCount(), u"999"_s);
        return true;
    case Edit::Insert:
        if (!editable)
            return false;
        editable->insertText(1, u"7"_s);
        return true;
    case Edit::Delete:
        if (!editable)
            return false;
        editable->deleteText(0, 1);
        return true;
    case Edit::Replace:
        if (!editable)
            return false;
        editable->replaceText(0, 1, u"5"_s);
        return true;
    }
    return false;
}

QString textOf(QWidget *box) {
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *note = qobject_cast<QPlainTextEdit *>(box))
        return note->toPlainText();
    return {};
}

// What the user sees of the window: every text, every current tab, every scroll position and which
// controls are shown.
QStringList windowState(QWidget *window) {
    QStringList state;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString who = w->objectName() + u' ';
        if (auto *line = qobject_cast<QLineEdit *>(w))
            state << who + line->text();
        else if (auto *note = qobject_cast<QPlainTextEdit *>(w))
            state << who + note->toPlainText();
        else if (auto *label = qobject_cast<QLabel *>(w))
            state << who + label->text();
        else if (auto *tabs = qobject_cast<QTabWidget *>(w))
            state << who + QString::number(tabs->currentIndex());
        else if (auto *slider = qobject_cast<QAbstractSlider *>(w))
            state << who + QString::number(slider->value());
        state << who + (w->isVisible() ? u"shown"_s : u"hidden"_s);
    }
    return state;
}

// Every accessible object of the window, the tab rows' tabs and the boxes' inner parts included.
QList<QAccessibleInterface *> everyAccessible(QAccessibleInterface *root) {
    QList<QAccessibleInterface *> all{root};
    for (qsizetype i = 0; i < all.size(); ++i)
        for (int c = 0; c < all.at(i)->childCount(); ++c)
            if (QAccessibleInterface *child = all.at(i)->child(c); child && !all.contains(child))
                all.append(child);
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(Edit)

class ModalityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingRunsBehindTheClearQuestion_data();
    void nothingRunsBehindTheClearQuestion();
    void aPressQueuedBeforeTheBoxDoesNotRunBehindIt();
    void repeatedPressesAskTheHemisphereOnce();
    void theWindowIsAvailableAgainAfterTheBox();
    void theWindowKeepsItsLooksBehindTheBox();
    void textBoxesKeepTheirLooksBehindTheBox_data();
    void textBoxesKeepTheirLooksBehindTheBox();
    void noTabIsSelectedBehindTheBox_data();
    void noTabIsSelectedBehindTheBox();
    void noTextChangesBehindTheBox_data();
    void noTextChangesBehindTheBox();
    void boxesTakeAccessibleEditsAgainAfterTheBox();
    void nothingAnAssistiveToolDoesChangesTheWindowBehindTheBox();
};

void ModalityTest::nothingRunsBehindTheClearQuestion_data() {
    QTest::addColumn<Path>("path");
    QTest::newRow("assistive press action") << Path::Accessibility;
    QTest::newRow("mouse click") << Path::Mouse;
    QTest::newRow("space key") << Path::Keyboard;
    QTest::newRow("queued click") << Path::QueuedClick;
}

// With 清空's question open on the converter page, 转换 is pressed; a rule of 买 100 返 0 would bring up
// the warning. Nothing happens: the question stays the only box, and after Cancel every box keeps its
// text.
void ModalityTest::nothingRunsBehindTheClearQuestion() {
    QFETCH(Path, path);
    RealBoxesWindow f;
    auto *mai = f.find<QLineEdit>("mai");
    auto *fan = f.find<QLineEdit>("fan");
    auto *zhe = f.find<QLineEdit>("zhe");
    auto *convert = f.find<QPushButton>("Command31");
    auto *clear = f.find<QPushButton>("Command30");
    QVERIFY(f.fixture.selectPageOf(convert));
    mai->setText(u"100"_s);
    fan->setText(u"0"_s);
    zhe->setText(u"8"_s);

    BoxWatcher watcher;
    bool seenUnavailable[4] = {};
    bool answered = false;
    watcher.onBox = [&](QMessageBox *box, int) {
        seenUnavailable[0] = unavailable(&f.window);
        seenUnavailable[1] = unavailable(convert);
        seenUnavailable[2] = unavailable(mai);
        seenUnavailable[3] = unavailable(f.find("SSTab2"));
        switch (path) {
        case Path::Accessibility:
            pressByAccessibility(convert);
            break;
        case Path::Mouse:
            QTest::mouseClick(convert, Qt::LeftButton);
            break;
        case Path::Keyboard:
            convert->setFocus();
            QTest::keyClick(convert, Qt::Key_Space);
            break;
        case Path::QueuedClick:
            QMetaObject::invokeMethod(convert, "click", Qt::QueuedConnection);
            break;
        }
        // An animated press lands after 100 ms; give it time, then cancel the question.
        QTimer::singleShot(400, box, [box, &answered] {
            answered = true;
            buttonWithText(box, u"取消"_s)->click();
        });
    };
    pressByAccessibility(clear);
    QTRY_VERIFY(answered);
    QTRY_VERIFY(openBoxes().isEmpty());

    QCOMPARE(watcher.prompts, QStringList{ClearDataQuestion});
    QCOMPARE(watcher.mostOpenAtOnce, 1);
    QCOMPARE(mai->text(), u"100"_s);
    QCOMPARE(fan->text(), u"0"_s);
    QCOMPARE(zhe->text(), u"8"_s);
    QVERIFY2(seenUnavailable[0], "the window reports itself available behind the box");
    QVERIFY2(seenUnavailable[1], "转换 reports itself available behind the box");
    QVERIFY2(seenUnavailable[2], "the box mai reports itself available behind the box");
    QVERIFY2(seenUnavailable[3], "the tab control reports itself available behind the box");
}

// 清空 and then 转换 are pressed before either press has landed; 清空's question comes up first, and the
// press of 转换 that was already on its way does not run behind it.
void ModalityTest::aPressQueuedBeforeTheBoxDoesNotRunBehindIt() {
    RealBoxesWindow f;
    auto *convert = f.find<QPushButton>("Command31");
    auto *clear = f.find<QPushButton>("Command30");
    QVERIFY(f.fixture.selectPageOf(convert));
    f.find<QLineEdit>("mai")->setText(u"100"_s);
    f.find<QLineEdit>("fan")->setText(u"0"_s);

    BoxWatcher watcher;
    bool answered = false;
    watcher.onBox = [&](QMessageBox *box, int) {
        QTimer::singleShot(400, box, [box, &answered] {
            answered = true;
            buttonWithText(box, u"取消"_s)->click();
        });
    };
    // Both presses are animated for 100 ms before they land; 清空's lands first.
    pressByAccessibility(clear);
    pressByAccessibility(convert);
    QTRY_VERIFY(answered);
    QTRY_VERIFY(openBoxes().isEmpty());
    QCOMPARE(watcher.prompts, QStringList{ClearDataQuestion});
}

// The season query is pressed again and again while its hemisphere question is open: the question is
// asked once, and after Yes the one answer follows.
void ModalityTest::repeatedPressesAskTheHemisphereOnce() {
    RealBoxesWindow f;
    auto *season = f.find<QPushButton>("Command21");
    QVERIFY(f.fixture.selectPageOf(season));
    f.find<QLineEdit>("Text1")->setText(u"2009-8-1"_s);

    BoxWatcher watcher;
    bool answered = false;
    watcher.onBox = [&](QMessageBox *box, int) {
        QPointer<QMessageBox> question(box);
        pressRepeatedly(season, 19, 120, [question, &answered] {
            answered = true;
            if (question)
                buttonWithText(question, u"是(&Y)"_s)->click();
        });
    };
    pressByAccessibility(season);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    QTRY_VERIFY(openBoxes().isEmpty());
    QCOMPARE(watcher.prompts.count(u"请问您所在的地理位置是在北半球吗？"_s), 1);
    QCOMPARE(watcher.prompts.size(), 2); // the question, then the season
    QCOMPARE(watcher.mostOpenAtOnce, 1);
}

// Once the box is answered the window and its controls are available again, the keyboard focus is back
// where it was, and a press runs its handler.
void ModalityTest::theWindowIsAvailableAgainAfterTheBox() {
    RealBoxesWindow f;
    f.window.activateWindow();
    auto *clear = f.find<QPushButton>("Command30");
    auto *mai = f.find<QLineEdit>("mai");
    QVERIFY(f.fixture.selectPageOf(clear));
    mai->setText(u"100"_s);
    clear->setFocus();

    BoxWatcher watcher;
    bool boxEnabled = false;
    watcher.onBox = [&](QMessageBox *box, int) {
        boxEnabled = box->isEnabled() && !unavailable(buttonWithText(box, u"确定"_s));
        buttonWithText(box, u"取消"_s)->click();
    };
    pressByAccessibility(clear);
    QTRY_COMPARE(watcher.prompts.size(), 1);
    QTRY_VERIFY(openBoxes().isEmpty());
    QVERIFY2(boxEnabled, "the box itself must take input");
    QVERIFY(!unavailable(&f.window));
    QVERIFY(!unavailable(clear));
    QVERIFY(!unavailable(mai));
    QCOMPARE(f.window.focusWidget(), clear);

    // A second press runs the handler: OK empties the boxes.
    watcher.onBox = [&](QMessageBox *box, int) { buttonWithText(box, u"确定"_s)->click(); };
    watcher.prompts.clear();
    pressByAccessibility(clear);
    QTRY_COMPARE(watcher.prompts.size(), 1);
    QTRY_COMPARE(mai->text(), QString());
}

// The system leaves the owner of a modal box as it looks; the window is disabled behind the box, but
// its picture, captions, boxes and status bar are not greyed.
void ModalityTest::theWindowKeepsItsLooksBehindTheBox() {
    RealBoxesWindow f;
    auto *clear = f.find<QPushButton>("Command30");
    auto *mai = f.find<QLineEdit>("mai");
    QVERIFY(f.fixture.selectPageOf(clear));
    mai->setText(u"100"_s);
    const QList<QWidget *> parts{f.find("Image9"), f.find("Label23"), mai, f.fixture.control("StatusBar1")};
    QList<QImage> before;
    for (QWidget *part : parts)
        before << part->grab().toImage();

    BoxWatcher watcher;
    QList<QImage> behind;
    bool captionsAsBefore = false;
    watcher.onBox = [&](QMessageBox *box, int) {
        for (QWidget *part : parts)
            behind << part->grab().toImage();
        // The style draws a disabled button's bevel flat; its caption keeps its colour.
        const QPalette palette = clear->palette();
        captionsAsBefore = palette.color(QPalette::Disabled, QPalette::ButtonText) ==
                           palette.color(QPalette::Inactive, QPalette::ButtonText);
        buttonWithText(box, u"取消"_s)->click();
    };
    pressByAccessibility(clear);
    QTRY_COMPARE(behind.size(), parts.size());
    QTRY_VERIFY(openBoxes().isEmpty());
    for (qsizetype i = 0; i < parts.size(); ++i)
        QVERIFY2(behind.at(i) == before.at(i), qPrintable(parts.at(i)->objectName() + u" looks different"_s));
    QVERIFY2(captionsAsBefore, "the buttons' captions are greyed behind the box");
}

// Every kind of text box, with its text, looks as before while a page's question is up (a style may draw
// a disabled box's background in a colour of its own).
void ModalityTest::textBoxesKeepTheirLooksBehindTheBox_data() {
    QTest::addColumn<int>("index");
    const QList<QuestionPage> pages = pagesWithTextBoxes();
    for (int i = 0; i < pages.size(); ++i)
        QTest::newRow(pages.at(i).name) << i;
}

void ModalityTest::textBoxesKeepTheirLooksBehindTheBox() {
    QFETCH(int, index);
    const QStringList changed = textBoxesChangedBehindQuestion(pagesWithTextBoxes().at(index));
    QVERIFY2(changed.isEmpty(), qPrintable(u"looks different behind the box: "_s + changed.join(u", ")));
}

void ModalityTest::noTabIsSelectedBehindTheBox_data() {
    QTest::addColumn<QString>("tabControl");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a page beside the converter") << u"SSTab3"_s << u"不规则动词查询器"_s;
    QTest::newRow("the other outer tab") << u"SSTab2"_s << u"日程管理"_s;
}

// With 清空's question open on the converter page, an assistive tool presses another page's tab. The
// page stays where it was, and OK then empties the converter's boxes (the page the question belongs
// to), not those of another page.
void ModalityTest::noTabIsSelectedBehindTheBox() {
    QFETCH(QString, tabControl);
    QFETCH(QString, caption);
    RealBoxesWindow f;
    auto *mai = f.find<QLineEdit>("mai");
    auto *dc = f.find<QLineEdit>("dc");
    auto *clear = f.find<QPushButton>("Command30");
    auto *outer = f.find<QTabWidget>("SSTab2");
    auto *tools = f.find<QTabWidget>("SSTab3");
    auto *tabs = f.find<QTabWidget>(qPrintable(tabControl));
    QVERIFY(f.fixture.selectPageOf(clear));
    mai->setText(u"100"_s);
    dc->setText(u"go"_s);
    const int outerBefore = outer->currentIndex();
    const int toolsBefore = tools->currentIndex();

    BoxWatcher watcher;
    bool tabFound = false, tabDisabled = false, answered = false;
    int outerBehind = -1, toolsBehind = -1;
    watcher.onBox = [&](QMessageBox *box, int) {
        QAccessibleInterface *tab = accessibleTab(tabs, caption);
        tabFound = tab != nullptr;
        if (tab) {
            tabDisabled = tab->state().disabled;
            if (QAccessibleActionInterface *action = tab->actionInterface())
                action->doAction(QAccessibleActionInterface::pressAction());
        }
        QTimer::singleShot(200, box, [&, box] {
            outerBehind = outer->currentIndex();
            toolsBehind = tools->currentIndex();
            answered = true;
            buttonWithText(box, u"确定"_s)->click();
        });
    };
    pressByAccessibility(clear);
    QTRY_VERIFY(answered);
    QTRY_VERIFY(openBoxes().isEmpty());

    QVERIFY2(tabFound, "the tab is not among the accessible children of its row");
    QVERIFY2(tabDisabled, "the tab reports itself available behind the box");
    QCOMPARE(outerBehind, outerBefore);
    QCOMPARE(toolsBehind, toolsBefore);
    QCOMPARE(outer->currentIndex(), outerBefore);
    QCOMPARE(tools->currentIndex(), toolsBefore);
    QCOMPARE(mai->text(), QString()); // the question's own page was emptied
    QCOMPARE(dc->text(), u"go"_s);    // and no other
}

void ModalityTest::noTextChangesBehindTheBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Edit>("edit");
    const QList<QPair<const char *, Edit>> edits{{"set value", Edit::SetValue},
                                                 {"set text contents", Edit::SetTextContents},
                                                 {"insert", Edit::Insert},
                                                 {"delete", Edit::Delete},
                                                 {"replace", Edit::Replace}};
    // A box on the page behind the question, a box on another page, and the note.
    for (const char *box : {"mai", "dc", "Text36"})
        for (const auto &[label, edit] : edits)
            QTest::newRow(qPrintable(QString::fromLatin1(box) + u", "_s + QLatin1String(label)))
                << QString::fromLatin1(box) << edit;
}

// With 清空's question open, an assistive tool edits a box of the window through its accessible text
// interfaces. The box keeps its text, during the question and after Cancel.
void ModalityTest::noTextChangesBehindTheBox() {
    QFETCH(QString, box);
    QFETCH(Edit, edit);
    RealBoxesWindow f;
    QWidget *target = f.find(qPrintable(box));
    QVERIFY(target);
    auto *clear = f.find<QPushButton>("Command30");
    QVERIFY(f.fixture.selectPageOf(clear));
    if (auto *line = qobject_cast<QLineEdit *>(target))
        line->setText(u"100"_s);
    else
        qobject_cast<QPlainTextEdit *>(target)->setPlainText(u"100"_s);

    BoxWatcher watcher;
    bool applied = false, answered = false;
    QString behind;
    watcher.onBox = [&](QMessageBox *box, int) {
        applied = editByAccessibility(target, edit);
        behind = textOf(target);
        answered = true;
        buttonWithText(box, u"取消"_s)->click();
    };
    pressByAccessibility(clear);
    QTRY_VERIFY(answered);
    QTRY_VERIFY(openBoxes().isEmpty());
    QVERIFY2(applied, "the box offers no such edit to assistive tools");
    QCOMPARE(behind, u"100"_s);
    QCOMPARE(textOf(target), u"100"_s);
}

// The same edits change the boxes when no box is up: nothing but the question holds them back.
void ModalityTest::boxesTakeAccessibleEditsAgainAfterTheBox() {
    RealBoxesWindow f;
    auto *clear = f.find<QPushButton>("Command30");
    auto *mai = f.find<QLineEdit>("mai");
    auto *note = f.find<QPlainTextEdit>("Text36");
    QVERIFY(f.fixture.selectPageOf(clear));
    mai->setText(u"100"_s);
    note->setPlainText(u"100"_s);

    BoxWatcher watcher;
    watcher.onBox = [&](QMessageBox *box, int) { buttonWithText(box, u"取消"_s)->click(); };
    pressByAccessibility(clear);
    QTRY_COMPARE(watcher.prompts.size(), 1);
    QTRY_VERIFY(openBoxes().isEmpty());

    QVERIFY(editByAccessibility(mai, Edit::Insert));
    QCOMPARE(mai->text(), u"1700"_s);
    QVERIFY(editByAccessibility(note, Edit::Replace));
    QCOMPARE(note->toPlainText(), u"500"_s);
    QAccessibleInterface *tab = accessibleTab(f.find<QTabWidget>("SSTab3"), u"不规则动词查询器"_s);
    QVERIFY(tab && tab->actionInterface());
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.find<QTabWidget>("SSTab3")->currentWidget()->objectName(), u"VerbLookupPage"_s);
}

// With 清空's question open, an assistive tool tries everything its interfaces offer on every object of
// the window: each action, each value, each text. Nothing the user sees changes, and no other box comes
// up.
void ModalityTest::nothingAnAssistiveToolDoesChangesTheWindowBehindTheBox() {
    RealBoxesWindow f;
    auto *clear = f.find<QPushButton>("Command30");
    // A note long enough to scroll, laid out on its page; then the converter page.
    QVERIFY(f.fixture.selectPage(u"StickyNotePage"_s));
    f.find<QPushButton>("qhbzt")->click();
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString::number(i);
    auto *note = f.find<QPlainTextEdit>("Text36");
    note->setPlainText(lines.join(u'\n'));
    QTRY_VERIFY(note->verticalScrollBar()->maximum() > 0);
    QVERIFY(f.fixture.selectPageOf(clear));
    f.find<QLineEdit>("mai")->setText(u"100"_s);
    const QStringList before = windowState(&f.window);

    BoxWatcher watcher;
    QStringList behind;
    int tried = 0;
    watcher.onBox = [&](QMessageBox *box, int) {
        for (QAccessibleInterface *iface :
             everyAccessible(QAccessible::queryAccessibleInterface(&f.window))) {
            if (QAccessibleActionInterface *actions = iface->actionInterface())
                for (const QString &action : actions->actionNames()) {
                    actions->doAction(action);
                    ++tried;
                }
            if (QAccessibleValueInterface *value = iface->valueInterface()) {
                const bool atMaximum = value->currentValue() == value->maximumValue();
                value->setCurrentValue(atMaximum ? value->minimumValue() : value->maximumValue());
                ++tried;
            }
            if (QAccessibleEditableTextInterface *editable = iface->editableTextInterface()) {
                editable->insertText(0, u"7"_s);
                ++tried;
            }
            iface->setText(QAccessible::Value, u"7"_s);
        }
        QTimer::singleShot(400, box, [&, box] {
            behind = windowState(&f.window);
            buttonWithText(box, u"取消"_s)->click();
        });
    };
    pressByAccessibility(clear);
    QTRY_VERIFY(!behind.isEmpty());
    QTRY_VERIFY(openBoxes().isEmpty());
    QVERIFY(tried > 0);
    QCOMPARE(watcher.prompts, QStringList{ClearDataQuestion});
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(behind.value(i), before.at(i));
    QCOMPARE(windowState(&f.window), before);
}

QTEST_MAIN(ModalityTest)
#include "tst_modality.moc"
