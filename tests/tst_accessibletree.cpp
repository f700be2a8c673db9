// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds when it walks the window: the accessibility tree of every page, read
// through QAccessibleInterface from the page down, as an assistive tool reads it.

#include "common/ui/Announcement.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

struct Node {
    QAccessibleInterface *iface;
    QString path; // the names from the page down, for messages
};

// Every interface below `root`, depth first. Checks on the way that each child knows its parent and its
// place among the parent's children, as a tool that walks up and down relies on.
QList<Node> walk(QAccessibleInterface *root, QStringList *faults) {
    QList<Node> nodes;
    std::function<void(QAccessibleInterface *, const QString &, int)> visit = [&](QAccessibleInterface *iface,
                                                                                  const QString &path,
                                                                                  int depth) {
        if (depth > 20) {
            *faults << path + u": the tree does not end"_s;
            return;
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child || !child->isValid()) {
                *faults << path + u": child %1 is missing"_s.arg(i);
                continue;
            }
            const QString childPath = path + u" / "_s + child->text(QAccessible::Name);
            if (child->parent() != iface)
                *faults << childPath + u": does not name its parent"_s;
            if (iface->indexOfChild(child) != i)
                *faults << childPath +
                               u": its parent puts it at %1, not %2"_s.arg(iface->indexOfChild(child)).arg(i);
            nodes.append({child, childPath});
            visit(child, childPath, depth + 1);
        }
    };
    visit(root, root->text(QAccessible::Name), 0);
    return nodes;
}

QString controlName(QAccessibleInterface *iface) {
    return iface->object() ? iface->object()->objectName() : QString();
}

// Whether the label `caption` is tied to `control` both ways: the control is labelled by it, and it names
// the control as what it labels (AT-SPI's labelled-by and label-for, UI Automation's LabeledBy).
bool tied(QAccessibleInterface *caption, QAccessibleInterface *control) {
    bool labelled = false, labels = false;
    for (const auto &[other, relation] : control->relations(QAccessible::Label))
        labelled = labelled || other == caption;
    for (const auto &[other, relation] : caption->relations(QAccessible::Labelled))
        labels = labels || other == control;
    return labelled && labels;
}

bool isText(QAccessible::Role role) {
    return role == QAccessible::StaticText || role == QAccessible::Graphic;
}

const QStringList Pages{u"WelcomePage"_s,    u"SchedulePage"_s,     u"DateQueryPage"_s, u"MailPage"_s,
                        u"StickyNotePage"_s, u"LinearSystemPage"_s, u"QuadraticPage"_s, u"VerbLookupPage"_s,
                        u"RebatePage"_s,     u"HostInfoPage"_s,     u"AboutPage"_s};

// The pictures that carry something to read: the welcome words and the about page's emblem. Every other
// picture only decorates its page.
const QSet<QString> NamedPictures{u"Image1"_s, u"Image12"_s};
// The braces on the calculator pages are drawn only to group the rows they stand beside.
const QStringList Decorations{u"Image2"_s,  u"Image3"_s,  u"Image4"_s, u"wbzt"_s,   u"ybzt"_s,
                              u"Image6"_s,  u"Image7"_s,  u"Image8"_s, u"Image9"_s, u"Image10"_s,
                              u"Image11"_s, u"Label10"_s, u"Label8"_s, u"Label15"_s};

} // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyPageReadsWell_data();
    void everyPageReadsWell();
    void boxesSayWhatTheyHold_data();
    void boxesSayWhatTheyHold();
    void theWindowIsAFrameNamedMorvela();
    void theStatusBarHasNoEmptyText();
    void resultsSayWhatTheyShow_data();
    void resultsSayWhatTheyShow();
    void resultsAfterAPressAreAnnouncedOnce();
    void boxCaptionsAreReadOnce_data();
    void boxCaptionsAreReadOnce();
    void pagesAreNamedByTheirTabs();
    void containersAreNamedByWhatTheyShow_data();
    void containersAreNamedByWhatTheyShow();
    void theSpareResultLabelsAreSilentWhileEmpty();
    void oneObjectHoldsTheFocusAndEachCurrentTabIsSelected_data();
    void oneObjectHoldsTheFocusAndEachCurrentTabIsSelected();
    void focusOnARowOfTabsIsReportedOnItsCurrentTab();

private:
    std::unique_ptr<WindowFixture> m_f;
};

void AccessibleTreeTest::init() {
    m_f = std::make_unique<WindowFixture>();
    m_f->buildAllPages();
    m_f->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_f->window));
}

void AccessibleTreeTest::cleanup() {
    m_f.reset();
}

void AccessibleTreeTest::everyPageReadsWell_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("revealed"); // the schedule grid shown, a note on the note page
    for (const QString &page : Pages)
        QTest::newRow(qPrintable(page)) << page << false;
    QTest::newRow("SchedulePage, grid shown") << u"SchedulePage"_s << true;
    QTest::newRow("StickyNotePage, note shown") << u"StickyNotePage"_s << true;
}

// On every page: each control has a role; every text and picture that is read has a name (no empty
// label, no unnamed picture); the controls that take the focus have names, distinct on their page, and
// none repeats its name as its description; the pictures that only decorate are not there at all.
void AccessibleTreeTest::everyPageReadsWell() {
    QFETCH(QString, page);
    QFETCH(bool, revealed);
    WindowFixture &f = *m_f;
    QVERIFY(f.selectPage(page));
    if (revealed) {
        f.platform.dialogs.answer(DialogAnswer::Ok);
        if (page == u"SchedulePage"_s)
            f.find<QPushButton>("ks")->click();
        else
            f.find<QPushButton>("qhbzt")->click();
    }
    QCoreApplication::processEvents();

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(f.find(page));
    QVERIFY(root);
    QStringList faults;
    const QList<Node> nodes = walk(root, &faults);
    QVERIFY2(!nodes.isEmpty(), "the page shows nothing to assistive tools");

    QHash<QString, QString> focusableNames; // name -> the control that has it
    int shownControls = 0;
    for (const Node &node : nodes) {
        QAccessibleInterface *iface = node.iface;
        const QString name = iface->text(QAccessible::Name);
        const QString who = controlName(iface) + u" ("_s + node.path + u")"_s;
        if (iface->role() == QAccessible::NoRole)
            faults << who + u": no role"_s;
        if (isText(iface->role()) && name.trimmed().isEmpty())
            faults << who + u": a text or picture with nothing to read"_s;
        if (iface->role() == QAccessible::Graphic && !NamedPictures.contains(controlName(iface)))
            faults << who + u": a decoration is announced"_s;
        if (Decorations.contains(controlName(iface)))
            faults << who + u": a decoration is in the tree"_s;
        const QAccessible::State state = iface->state();
        if (state.focusable && !state.invisible) {
            ++shownControls;
            if (name.trimmed().isEmpty())
                faults << who + u": takes the focus but has no name"_s;
            else if (focusableNames.contains(name))
                faults << who + u": the same name as "_s + focusableNames.value(name);
            else
                focusableNames.insert(name, controlName(iface));
            const QString description = iface->text(QAccessible::Description);
            if (!description.isEmpty() && description == name)
                faults << who + u": repeats its name as its description"_s;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // Every control of the page that the user can reach is in the tree.
    int reachable = 0;
    for (QWidget *w : f.find(page)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            ++reachable;
    if (page != u"WelcomePage"_s && page != u"AboutPage"_s)
        QCOMPARE(shownControls, reachable);
}

void AccessibleTreeTest::boxesSayWhatTheyHold_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Which equation each box of the linear system belongs to, and what goes in it; its tooltip stays
    // the hint.
    QTest::newRow("a") << u"a"_s << u"第一个方程：x的系数"_s << u"请输入x的系数"_s;
    QTest::newRow("b") << u"b"_s << u"第一个方程：y的系数"_s << u"请输入y的系数"_s;
    QTest::newRow("m") << u"m"_s << u"第一个方程：得数"_s << u"请输入方程①的得数"_s;
    QTest::newRow("c") << u"c"_s << u"第二个方程：x的系数"_s << u"请输入x的系数"_s;
    QTest::newRow("d") << u"d"_s << u"第二个方程：y的系数"_s << u"请输入y的系数"_s;
    QTest::newRow("n") << u"n"_s << u"第二个方程：得数"_s << u"请输入方程②的得数"_s;
    QTest::newRow("e") << u"e"_s << u"x二次项的系数"_s << u"请输入x二次项的系数"_s;
    QTest::newRow("f") << u"f"_s << u"x一次项的系数"_s << u"请输入x一次项的系数"_s;
    QTest::newRow("z") << u"z"_s << u"方程的得数"_s << u"请输入方程的得数"_s;
    // The converter's result reads as the sentence it stands in.
    QTest::newRow("zhe") << u"zhe"_s << u"相当于打…折"_s << QString();
    QTest::newRow("emblem") << u"Image12"_s << u"日历徽标"_s << QString();
    QTest::newRow("welcome words") << u"Image1"_s << u"欢迎使用"_s << QString();
}

void AccessibleTreeTest::boxesSayWhatTheyHold() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_f->find(control));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void AccessibleTreeTest::theWindowIsAFrameNamedMorvela() {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&m_f->window);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), u"Morvela"_s);
    // The window holds the tab controls and the status bar, and the walk from it reaches every page once it
    // is shown, and no page of another tab.
    for (const QString &page : Pages) {
        QVERIFY(m_f->selectPage(page));
        QStringList faults;
        QSet<QString> reached;
        for (const Node &node : walk(iface, &faults))
            reached.insert(controlName(node.iface));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(reached.contains(page), qPrintable(page));
        for (const QString &other : Pages)
            QVERIFY2(other == page || !reached.contains(other), qPrintable(page + u" shows "_s + other));
        for (const QString &decoration : Decorations)
            QVERIFY2(!reached.contains(decoration), qPrintable(decoration));
    }
}

// The empty fifth panel of the status bar is not read as an empty text.
void AccessibleTreeTest::theStatusBarHasNoEmptyText() {
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_f->find("StatusBar1"));
    QVERIFY(bar);
    QStringList faults;
    QStringList texts;
    for (const Node &node : walk(bar, &faults)) {
        texts << node.iface->text(QAccessible::Name);
        if (node.iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << controlName(node.iface) + u": nothing to read"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.first(), u"   软件开发：  莫薇拉"_s);
}

void AccessibleTreeTest::resultsSayWhatTheyShow_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption"); // its name, whatever it shows
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("spoken");       // how it is announced, and read in flat review
    QTest::addColumn<QStringList>("captions"); // the labels that show the captions
    QTest::newRow("xgen") << u"LinearSystemPage"_s << u"xgen"_s << u"x="_s << u"0.75"_s << u"x= 0.75"_s
                          << QStringList{u"Label6"_s};
    QTest::newRow("ygen") << u"LinearSystemPage"_s << u"ygen"_s << u"y="_s << u"-1.5E-07"_s
                          << u"y= -1.5E-07"_s << QStringList{u"Label7"_s};
    QTest::newRow("x1gen") << u"QuadraticPage"_s << u"x1gen"_s << u"x1="_s << u"0"_s << u"x1= 0"_s
                           << QStringList{u"Label17"_s};
    QTest::newRow("x2gen") << u"QuadraticPage"_s << u"x2gen"_s << u"x2="_s << u"-1.61803398874989"_s
                           << u"x2= -1.61803398874989"_s << QStringList{u"Label16"_s};
    QTest::newRow("st") << u"VerbLookupPage"_s << u"st"_s << u"搜索结果："_s << u"go went gone"_s
                        << u"搜索结果： go went gone"_s << QStringList{u"Label18"_s};
    QTest::newRow("zwhy") << u"VerbLookupPage"_s << u"zwhy"_s << u"中文含义："_s << u"去"_s
                          << u"中文含义： 去"_s << QStringList{u"Label19"_s};
    // The discount is a box between two captions: the sentence as the row reads.
    QTest::newRow("zhe") << u"RebatePage"_s << u"zhe"_s << u"相当于打…折"_s << u"7.5"_s
                         << u"相当于打 7.5 折"_s << QStringList{u"Label25"_s, u"Label26"_s};
    // What "获取" fetched is a result as well.
    QTest::newRow("ip") << u"HostInfoPage"_s << u"ip"_s << u"本机IP地址为："_s << u"192.168.1.10"_s
                        << u"本机IP地址为： 192.168.1.10"_s << QStringList{u"Label21"_s};
    QTest::newRow("cname") << u"HostInfoPage"_s << u"cname"_s << u"计算机名为："_s << u"OFFICE-PC"_s
                           << u"计算机名为： OFFICE-PC"_s << QStringList{u"Label22"_s};
}

// A result is named by its caption alone, whatever it shows, with the value as its value and text: a
// screen reader that speaks a name and then a text does not hear the value twice. Its caption labels stay
// in the page beside it, tied to it (flat review reads "x= 0.75" from them), and it is announced as the
// captions around its value ("相当于打 7.5 折").
void AccessibleTreeTest::resultsSayWhatTheyShow() {
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QFETCH(QString, spoken);
    QFETCH(QStringList, captions);
    QVERIFY(m_f->selectPage(page));
    QAccessibleInterface *pageIface = QAccessible::queryAccessibleInterface(m_f->find(page));
    QWidget *result = m_f->find(control);
    QVERIFY(result);
    const auto setValue = [result](const QString &text) {
        if (auto *label = qobject_cast<QLabel *>(result))
            label->setText(text);
        else
            qobject_cast<QLineEdit *>(result)->setText(text);
    };
    const auto read = [pageIface] {
        QStringList faults, out;
        for (const Node &node : walk(pageIface, &faults))
            out << controlName(node.iface);
        return out;
    };
    const bool isLabel = qobject_cast<QLabel *>(result);
    for (const auto &[shown, announced] : {std::pair{QString(), QString()}, std::pair{value, spoken}}) {
        setValue(shown);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(result);
        QVERIFY(iface);
        QCOMPARE(iface->role(), isLabel ? QAccessible::StaticText : QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), caption);
        QCOMPARE(iface->text(QAccessible::Value), shown);
        QVERIFY(!iface->text(QAccessible::Description).contains(shown) || shown.isEmpty());
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY2(text, "no text to read");
        QCOMPARE(text->characterCount(), int(shown.size()));
        QCOMPARE(text->text(0, text->characterCount()), shown);
        const QStringList names = read();
        // A label that shows nothing is left out (its caption beside it says all there is).
        QCOMPARE(names.count(control), isLabel && shown.isEmpty() ? 0 : 1);
        for (const QString &label : captions) {
            QVERIFY2(names.contains(label), "a caption is left out of the page");
            QVERIFY2(tied(QAccessible::queryAccessibleInterface(m_f->find(label)), iface),
                     "a caption is not tied to its result");
        }
        QCOMPARE(iface->parent(), pageIface);
        QCOMPARE(spokenResult(result), announced);
    }
}

namespace {

// What the window announces: the notifications shown in it (their names), as a screen reader hears of them.
// Qt 6.8 and later announce with an event of their own, which only a platform's bridge receives.
QStringList shownNotifications(QWidget *window) {
    QStringList faults, names;
    for (const Node &node : walk(QAccessible::queryAccessibleInterface(window), &faults))
        if (node.iface->role() == QAccessible::Notification && !node.iface->state().invisible)
            names << node.iface->text(QAccessible::Name);
    return names;
}

} // namespace

// The results a press writes are announced once, together, with their captions, and the keyboard focus
// stays on the button; the names stay the captions.
void AccessibleTreeTest::resultsAfterAPressAreAnnouncedOnce() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8 announces with an event that only a platform's bridge receives");
#endif
    WindowFixture &f = *m_f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const auto press = [&f](const char *name) {
        auto *button = f.find<QPushButton>(name);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        const bool focusStayed = QApplication::focusWidget() == button;
        QCoreApplication::processEvents(); // a handler's results are announced once it has returned
        return focusStayed;
    };
    QCOMPARE(shownNotifications(&f.window), QStringList());

    QVERIFY(f.selectPage(u"LinearSystemPage"_s));
    // 2x + 3y = 8, x − y = −1: x = 1, y = 2.
    const QList<std::pair<const char *, QString>> boxes{{"a", u"2"_s}, {"b", u"3"_s},  {"m", u"8"_s},
                                                        {"c", u"1"_s}, {"d", u"-1"_s}, {"n", u"-1"_s}};
    for (const auto &[box, text] : boxes)
        f.find<QLineEdit>(box)->setText(text);
    QVERIFY2(press("Command22"), "the press moved the focus");
    QCOMPARE(shownNotifications(&f.window), QStringList{u"x= 1，y= 2"_s});
    QCOMPARE(QAccessible::queryAccessibleInterface(f.find("xgen"))->text(QAccessible::Name), u"x="_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.find("ygen"))->text(QAccessible::Name), u"y="_s);

    QVERIFY(f.selectPage(u"VerbLookupPage"_s));
    f.find<QLineEdit>("dc")->setText(u"go"_s);
    QVERIFY2(press("Command26"), "the press moved the focus");
    QVERIFY(!f.find<QLabel>("zwhy")->text().isEmpty());
    QCOMPARE(shownNotifications(&f.window), QStringList{u"搜索结果： "_s + f.find<QLabel>("st")->text() +
                                                        u"，中文含义： "_s + f.find<QLabel>("zwhy")->text()});

    QVERIFY(f.selectPage(u"RebatePage"_s));
    f.find<QLineEdit>("mai")->setText(u"300"_s);
    f.find<QLineEdit>("fan")->setText(u"100"_s);
    QVERIFY2(press("Command31"), "the press moved the focus");
    QCOMPARE(shownNotifications(&f.window), QStringList{u"相当于打 7.5 折"_s});
    QCOMPARE(QAccessible::queryAccessibleInterface(f.find("zhe"))->text(QAccessible::Name), u"相当于打…折"_s);
}

void AccessibleTreeTest::boxCaptionsAreReadOnce_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption"); // the label beside the box
    QTest::addColumn<QString>("name");
    QTest::newRow("dc") << u"VerbLookupPage"_s << u"dc"_s << u"Label20"_s << u"动词原型："_s;
    QTest::newRow("mai") << u"RebatePage"_s << u"mai"_s << u"Label23"_s << u"返卷规则：买"_s;
    QTest::newRow("fan") << u"RebatePage"_s << u"fan"_s << u"Label24"_s << u"返"_s;
    QTest::newRow("ip") << u"HostInfoPage"_s << u"ip"_s << u"Label21"_s << u"本机IP地址为："_s;
    QTest::newRow("cname") << u"HostInfoPage"_s << u"cname"_s << u"Label22"_s << u"计算机名为："_s;
}

// A box beside its caption is named by it and labelled by it: the caption stays in the page, tied to the
// box, so a screen reader speaks it once as the box's label. What is typed into the box is its value and
// text, never part of its name.
void AccessibleTreeTest::boxCaptionsAreReadOnce() {
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QVERIFY(m_f->selectPage(page));
    QCOMPARE(m_f->find<QLabel>(caption)->text(), name); // on screen, the caption is there
    QStringList faults;
    QStringList spoken;
    QStringList controls;
    for (const Node &node : walk(QAccessible::queryAccessibleInterface(m_f->find(page)), &faults)) {
        spoken << node.iface->text(QAccessible::Name);
        controls << controlName(node.iface);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(spoken.at(controls.indexOf(box)), name);
    QVERIFY(controls.contains(caption));
    QAccessibleInterface *boxIface = QAccessible::queryAccessibleInterface(m_f->find(box));
    QVERIFY(tied(QAccessible::queryAccessibleInterface(m_f->find(caption)), boxIface));
    // After typing, the name is still the caption alone.
    auto *edit = m_f->find<QLineEdit>(box);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    QTest::keyClicks(edit, u"192"_s);
    QCOMPARE(boxIface->text(QAccessible::Value), u"192"_s);
    QCOMPARE(boxIface->text(QAccessible::Name), name);
}

// Each page reads as its tab's caption, not as an unnamed group.
void AccessibleTreeTest::pagesAreNamedByTheirTabs() {
    const QList<std::pair<QString, QString>> pages{{u"WelcomePage"_s, u"欢迎页"_s},
                                                   {u"SchedulePage"_s, u"日程表"_s},
                                                   {u"DateQueryPage"_s, u"日期查询"_s},
                                                   {u"MailPage"_s, u"电子邮件"_s},
                                                   {u"StickyNotePage"_s, u"便纸条"_s},
                                                   {u"LinearSystemPage"_s, u"二元一次方程计算器"_s},
                                                   {u"QuadraticPage"_s, u"一元二次方程计算器"_s},
                                                   {u"VerbLookupPage"_s, u"不规则动词查询器"_s},
                                                   {u"RebatePage"_s, u"返卷→打折转换器"_s},
                                                   {u"HostInfoPage"_s, u"IP地址、计算机名获取器"_s},
                                                   {u"AboutPage"_s, u"关于"_s}};
    for (const auto &[page, caption] : pages) {
        QVERIFY(m_f->selectPage(page));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_f->find(page));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), caption);
        // A pane (which screen readers speak on entering it), a child of its tab control.
        QCOMPARE(iface->role(), QAccessible::Pane);
        QVERIFY(iface->parent());
        QVERIFY(qobject_cast<QTabWidget *>(iface->parent()->object()));
        QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
    }
    // No stack of pages, no unnamed container anywhere in the window.
    QStringList faults;
    for (const Node &node : walk(QAccessible::queryAccessibleInterface(&m_f->window), &faults)) {
        QVERIFY2(node.iface->role() != QAccessible::LayeredPane, qPrintable(node.path));
        if (node.iface->role() == QAccessible::Pane)
            QVERIFY2(!node.iface->text(QAccessible::Name).isEmpty(), qPrintable(node.path));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The pages that hold the inner tab controls.
    auto *outer = m_f->find<QTabWidget>("SSTab2");
    QVERIFY(outer);
    QStringList names;
    for (int i = 0; i < outer->count(); ++i)
        names << QAccessible::queryAccessibleInterface(outer->widget(i))->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{u"日程管理"_s, u"实用工具"_s, u"关于"_s}));
}

void AccessibleTreeTest::containersAreNamedByWhatTheyShow_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reveal"); // a button pressed first (the schedule grid, a note), or none
    QTest::addColumn<QString>("inner");  // the inner tab control the page lies on, or none
    QTest::addColumn<QStringList>("tabs");
    const QString schedule = u"SSTab1"_s, tools = u"SSTab3"_s;
    const auto row = [](const char *name, const QString &page, const QString &reveal, const QString &inner,
                        const QStringList &tabs) { QTest::newRow(name) << page << reveal << inner << tabs; };
    row("welcome", u"WelcomePage"_s, {}, schedule, {u"日程管理"_s, u"欢迎页"_s});
    row("schedule", u"SchedulePage"_s, {}, schedule, {u"日程管理"_s, u"日程表"_s});
    row("schedule, grid shown", u"SchedulePage"_s, u"ks"_s, schedule, {u"日程管理"_s, u"日程表"_s});
    row("date query", u"DateQueryPage"_s, {}, schedule, {u"日程管理"_s, u"日期查询"_s});
    row("mail", u"MailPage"_s, {}, schedule, {u"日程管理"_s, u"电子邮件"_s});
    row("note", u"StickyNotePage"_s, {}, schedule, {u"日程管理"_s, u"便纸条"_s});
    row("note shown", u"StickyNotePage"_s, u"qhbzt"_s, schedule, {u"日程管理"_s, u"便纸条"_s});
    row("linear system", u"LinearSystemPage"_s, {}, tools, {u"实用工具"_s, u"二元一次方程计算器"_s});
    row("quadratic", u"QuadraticPage"_s, {}, tools, {u"实用工具"_s, u"一元二次方程计算器"_s});
    row("verbs", u"VerbLookupPage"_s, {}, tools, {u"实用工具"_s, u"不规则动词查询器"_s});
    row("converter", u"RebatePage"_s, {}, tools, {u"实用工具"_s, u"返卷→打折转换器"_s});
    row("host", u"HostInfoPage"_s, {}, tools, {u"实用工具"_s, u"IP地址、计算机名获取器"_s});
    row("about", u"AboutPage"_s, {}, {}, {u"关于"_s});
}

// With a page shown, every container a screen reader announces on the way down to it (Narrator and NVDA say a
// group, a pane, a tab list or a status bar by its name) is named, and by what it shows: each tab control and
// its row of tabs by the caption of its current tab, the page that holds the inner tab control by its own
// tab's caption, the page by its tab's caption, the status bar as what it is.
void AccessibleTreeTest::containersAreNamedByWhatTheyShow() {
    QFETCH(QString, page);
    QFETCH(QString, reveal);
    QFETCH(QString, inner);
    QFETCH(QStringList, tabs);
    QVERIFY(m_f->selectPage(page));
    if (!reveal.isEmpty())
        m_f->find<QPushButton>(reveal)->click();
    const auto nameOf = [](QWidget *w) {
        QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        return iface ? iface->text(QAccessible::Name) : u"(none)"_s;
    };
    auto *outer = m_f->find<QTabWidget>("SSTab2");
    QVERIFY(outer);
    QCOMPARE(nameOf(outer), tabs.first());
    QCOMPARE(nameOf(outer->tabBar()), tabs.first());
    if (!inner.isEmpty()) {
        auto *tabControl = m_f->find<QTabWidget>(inner);
        QVERIFY(tabControl);
        QCOMPARE(nameOf(tabControl), tabs.last());
        QCOMPARE(nameOf(tabControl->tabBar()), tabs.last());
        QCOMPARE(tabControl->parentWidget(), outer->currentWidget());
        QCOMPARE(nameOf(outer->currentWidget()), tabs.first()); // the page that holds it
    }
    QCOMPARE(nameOf(m_f->find(page)), tabs.last());
    QCOMPARE(nameOf(m_f->find("StatusBar1")), u"状态栏"_s);

    // Walking down from the window: no container without a name, and the way to the page goes through the
    // containers named above, in that order.
    static const QSet<QAccessible::Role> containers{
        QAccessible::Window,      QAccessible::Client,      QAccessible::Pane,      QAccessible::Grouping,
        QAccessible::LayeredPane, QAccessible::PageTabList, QAccessible::StatusBar, QAccessible::ToolBar,
        QAccessible::Form,        QAccessible::Document,    QAccessible::Section,   QAccessible::Dialog};
    QStringList faults, unnamed;
    QString wayToPage;
    for (const Node &node : walk(QAccessible::queryAccessibleInterface(&m_f->window), &faults)) {
        if (containers.contains(node.iface->role()) && !node.iface->state().invisible &&
            node.iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << node.path + u" ("_s + controlName(node.iface) + u", role "_s +
                           QString::number(node.iface->role()) + u")"_s;
        if (node.iface->object() == m_f->find(page))
            wayToPage = node.path;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY2(unnamed.isEmpty(), qPrintable(u"unnamed containers:\n"_s + unnamed.join(u'\n')));
    // The window, the outer tab control, then (for an inner page) the page that holds the inner tab control
    // and that tab control, then the page.
    QStringList expected{u"Morvela"_s, tabs.first()};
    if (tabs.size() == 2)
        expected << tabs.first() << tabs.last();
    expected << tabs.last();
    QCOMPARE(wayToPage.split(u" / "_s), expected);
}

// The two labels below x2= are never written: they stay out of the tree while empty, and are named as
// what they are should they ever show something.
void AccessibleTreeTest::theSpareResultLabelsAreSilentWhileEmpty() {
    QVERIFY(m_f->selectPage(u"QuadraticPage"_s));
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(m_f->find("QuadraticPage"));
    QStringList faults, names;
    for (const Node &node : walk(page, &faults))
        names << controlName(node.iface);
    QVERIFY(!names.contains(u"x1fgen"_s));
    QVERIFY(!names.contains(u"x2fgen"_s));
    m_f->find<QLabel>("x1fgen")->setText(u"0"_s);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_f->find("x1fgen"));
    QVERIFY(page->indexOfChild(iface) >= 0);
    QVERIFY(iface->text(QAccessible::Name) != u"0"_s);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QCOMPARE(iface->text(QAccessible::Value), u"0"_s);
}

void AccessibleTreeTest::oneObjectHoldsTheFocusAndEachCurrentTabIsSelected_data() {
    QTest::addColumn<QString>("focus"); // the control given the keyboard focus
    QTest::newRow("a box on an inner page") << u"mai"_s;
    QTest::newRow("a button on an inner page") << u"Command31"_s;
    QTest::newRow("the inner row of tabs") << u"SSTab3"_s;
    QTest::newRow("the outer row of tabs") << u"SSTab2"_s;
}

// With the keyboard focus on one control, exactly one object in the whole window reads as focused: that
// control, or the current tab of a row of tabs that has the focus. In every row of tabs shown exactly the
// current tab reads as selected.
void AccessibleTreeTest::oneObjectHoldsTheFocusAndEachCurrentTabIsSelected() {
    QFETCH(QString, focus);
    WindowFixture &f = *m_f;
    QVERIFY(f.selectPage(u"RebatePage"_s));
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget *target = f.find(focus);
    QVERIFY(target);
    QString expected = focus;
    if (auto *tabs = qobject_cast<QTabWidget *>(target)) {
        target = tabs->tabBar();
        expected = tabs->tabText(tabs->currentIndex());
    }
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());

    QStringList faults;
    QStringList focused;
    QHash<QAccessibleInterface *, QStringList> selectedTabs; // row -> its selected tabs
    QHash<QAccessibleInterface *, QString> currentTabs;      // row -> its current tab's caption
    for (const Node &node : walk(QAccessible::queryAccessibleInterface(&f.window), &faults)) {
        const QAccessible::State state = node.iface->state();
        const QString who = node.iface->role() == QAccessible::PageTab ? node.iface->text(QAccessible::Name)
                                                                       : controlName(node.iface);
        if (state.focused)
            focused << who;
        if (node.iface->role() == QAccessible::PageTabList) {
            auto *row = qobject_cast<QTabBar *>(node.iface->object());
            QVERIFY(row);
            currentTabs.insert(node.iface, row->tabText(row->currentIndex()));
            selectedTabs[node.iface];
        }
        if (node.iface->role() == QAccessible::PageTab && state.selected)
            selectedTabs[node.iface->parent()] << who;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY2(focused == QStringList{expected}, qPrintable(focused.join(u", "_s)));
    QCOMPARE(currentTabs.size(), 2); // the outer row and the row of the page shown
    for (auto it = currentTabs.cbegin(); it != currentTabs.cend(); ++it)
        QCOMPARE(selectedTabs.value(it.key()), QStringList{it.value()});
}

namespace {

// What a report is about: "tab" or "row of tabs" and its name, or a control's object name and its name.
QString about(QAccessibleInterface *iface) {
    if (!iface)
        return u"nothing"_s;
    const QString what = iface->role() == QAccessible::PageTab       ? u"tab"_s
                         : iface->role() == QAccessible::PageTabList ? u"row of tabs"_s
                                                                     : controlName(iface);
    return what + u" "_s + iface->text(QAccessible::Name);
}

} // namespace

// When the keyboard focus comes to a row of tabs while a screen reader runs, Qt reports it on the row itself
// (a tab list): a screen reader would say the row, named by its current tab, and then the tab, or the row
// alone. The program's handling of the reports (the handler Qt hands each report to before the platform's
// bridge gets it) makes that report one about the row's current tab; a report about a tab, about another
// control, or of another kind goes on as it is. (Qt makes these reports only while a screen reader runs, so
// they are handed to the handler here as Qt hands them.)
void AccessibleTreeTest::focusOnARowOfTabsIsReportedOnItsCurrentTab() {
    WindowFixture &f = *m_f;
    QVERIFY(f.selectPage(u"DateQueryPage"_s));
    const QAccessible::UpdateHandler programs = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(programs);
    QVERIFY2(programs, "the program handles no reports");

    const auto reportedAs = [programs](QObject *object, int child,
                                       QAccessible::Event kind = QAccessible::Focus) {
        QAccessibleEvent report(object, kind);
        if (child >= 0)
            report.setChild(child);
        programs(&report);
        return about(report.accessibleInterface());
    };
    QTabBar *outer = f.find<QTabWidget>("SSTab2")->tabBar();
    QTabBar *inner = f.find<QTabWidget>("SSTab1")->tabBar();
    QCOMPARE(reportedAs(outer, -1), u"tab 日程管理"_s);
    QCOMPARE(reportedAs(inner, -1), u"tab 日期查询"_s);
    QCOMPARE(reportedAs(inner, 4), u"tab 便纸条"_s); // an arrow key moved to it
    QWidget *box = f.find("Text1");
    QCOMPARE(reportedAs(box, -1), about(QAccessible::queryAccessibleInterface(box)));
    QCOMPARE(reportedAs(inner, -1, QAccessible::NameChanged), u"row of tabs 日期查询"_s);
    // Still in place for the reports that follow.
    QVERIFY(QAccessible::installUpdateHandler(programs) == programs);
}

QTEST_MAIN(AccessibleTreeTest)
#include "tst_accessibletree.moc"
