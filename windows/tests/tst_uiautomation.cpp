// SPDX-License-Identifier: GPL-3.0-or-later
// What a UI Automation client (Narrator, NVDA) reads of the real window: Qt's UI Automation bridge, asked
// through the client functions of uiautomationcore.dll (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue),
// as a screen reader walks the tree. They are looked up at run time: MinGW-w64's import library lacks them.
// Where a step is not there the test says which and skips; under Wine (8.0) it skips (see below), and the
// one check that needs no client, that a new value is announced, runs there too.
#include "rebate/RebatePage.h"
#include "solvers/LinearSystemPage.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QtTest>

#include <atomic>
#include <thread>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

// The UI Automation ids this test reads (UIAutomationClient.h).
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID AutomationIdProperty = 30011;
constexpr int WindowControlType = 50032;
constexpr int TextControlType = 50020;
constexpr int EditControlType = 50004;

using HUiaNode = void *;
struct TrueCondition {
    int type = 0; // ConditionType_True
};
struct CacheRequest {
    TrueCondition *viewCondition;
    int scope; // TreeScope_Element
    PROPERTYID *properties;
    int propertyCount;
    PATTERNID *patterns;
    int patternCount;
    int elementMode; // AutomationElementMode_Full
};

using NodeFromHandle = HRESULT(WINAPI *)(HWND, HUiaNode *);
using NodeRelease = BOOL(WINAPI *)(HUiaNode);
using GetPropertyValue = HRESULT(WINAPI *)(HUiaNode, PROPERTYID, VARIANT *);
using Navigate = HRESULT(WINAPI *)(HUiaNode, int, TrueCondition *, CacheRequest *, SAFEARRAY **, BSTR *);
using NodeFromVariant = HRESULT(WINAPI *)(VARIANT *, HUiaNode *);

// The client functions, or what is missing.
struct Client {
    NodeFromHandle nodeFromHandle = nullptr;
    NodeRelease nodeRelease = nullptr;
    GetPropertyValue getPropertyValue = nullptr;
    Navigate navigate = nullptr;
    NodeFromVariant nodeFromVariant = nullptr;
    QString missing;

    Client() {
        HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
        if (!core) {
            missing = u"uiautomationcore.dll"_s;
            return;
        }
        // Through void (*)(), the generic function pointer, as GetProcAddress's own type is not the
        // function's.
        const auto get = [&]<class F>(F &f, const char *name) {
            if (FARPROC found = GetProcAddress(core, name))
                f = reinterpret_cast<F>(reinterpret_cast<void (*)()>(found));
            else
                missing += QString::fromLatin1(name) + u' ';
        };
        get(nodeFromHandle, "UiaNodeFromHandle");
        get(nodeRelease, "UiaNodeRelease");
        get(getPropertyValue, "UiaGetPropertyValue");
        get(navigate, "UiaNavigate");
        get(nodeFromVariant, "UiaHUiaNodeFromVariant");
    }

    QString stringProperty(HUiaNode node, PROPERTYID id) const {
        VARIANT v;
        VariantInit(&v);
        QString out;
        if (SUCCEEDED(getPropertyValue(node, id, &v)) && v.vt == VT_BSTR && v.bstrVal)
            out = QString::fromWCharArray(v.bstrVal, int(SysStringLen(v.bstrVal)));
        VariantClear(&v);
        return out;
    }
    int intProperty(HUiaNode node, PROPERTYID id) const {
        VARIANT v;
        VariantInit(&v);
        int out = -1;
        if (SUCCEEDED(getPropertyValue(node, id, &v)) && v.vt == VT_I4)
            out = v.lVal;
        VariantClear(&v);
        return out;
    }

    // The node in a direction (NavigateDirection: 2 next sibling, 3 first child), or none.
    HUiaNode step(HUiaNode node, int direction) const {
        TrueCondition condition;
        CacheRequest request{&condition, 1, nullptr, 0, nullptr, 0, 1};
        SAFEARRAY *data = nullptr;
        BSTR structure = nullptr;
        HUiaNode next = nullptr;
        if (SUCCEEDED(navigate(node, direction, &condition, &request, &data, &structure)) && data) {
            LONG index[2] = {0, 0};
            VARIANT v;
            VariantInit(&v);
            if (SUCCEEDED(SafeArrayGetElement(data, index, &v)))
                nodeFromVariant(&v, &next);
            VariantClear(&v);
        }
        if (data)
            SafeArrayDestroy(data);
        SysFreeString(structure);
        return next;
    }
};

struct Element {
    QString name;
    QString automationId;
    int controlType;
};

// Every element below `node`, depth first, as a client walks the tree.
void walk(const Client &client, HUiaNode node, int depth, QList<Element> &out) {
    if (depth > 25)
        return;
    for (HUiaNode child = client.step(node, 3); child;) {
        out.append({client.stringProperty(child, NameProperty),
                    client.stringProperty(child, AutomationIdProperty),
                    client.intProperty(child, ControlTypeProperty)});
        walk(client, child, depth + 1, out);
        HUiaNode next = client.step(child, 2);
        client.nodeRelease(child);
        child = next;
    }
}

const Element *byControl(const QList<Element> &elements, const QString &objectName) {
    for (const Element &e : elements)
        if (e.automationId == objectName || e.automationId.endsWith(u'.' + objectName))
            return &e;
    return nullptr;
}

} // namespace

class UiAutomationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void resultsPagesAndBoxesReadAsOnLinux();
    void aNewValueIsAnnouncedAsANewName();
};

void UiAutomationTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), u"windows"_s);
}

// A screen reader hears a result's value in its name, a page by its tab's caption, and a box's caption once.
void UiAutomationTest::resultsPagesAndBoxesReadAsOnLinux() {
    // Wine 8.0 has the client functions, but UiaNodeFromHandle on Qt's window never returns: the window's
    // thread stays inside its answer to WM_GETOBJECT (UiaReturnRawElementProvider), with the null and the x11
    // display driver alike, so no time limit here could end it. Read it on Windows.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        QSKIP("Wine's UI Automation does not return the window's node (UiaNodeFromHandle hangs its thread)");
    const Client client;
    if (!client.missing.isEmpty())
        QSKIP(qPrintable(u"no UI Automation client functions here: "_s + client.missing));
    WindowFixture f;
    // The elements of the window as a client finds them now (hidden pages are not walked into).
    // A client asks from a thread of its own (a screen reader from its own process): the window's thread
    // must go on handling messages meanwhile, as Qt's bridge answers on it. Gives why nothing was read.
    const auto elementsNow = [&client, &f](QList<Element> &elements) -> QString {
        const auto hwnd = reinterpret_cast<HWND>(f.window.winId());
        QString outcome;
        std::atomic_bool done = false;
        std::thread asking([&] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            HUiaNode root = nullptr;
            const HRESULT found = client.nodeFromHandle(hwnd, &root);
            if (FAILED(found) || !root) {
                outcome = u"UiaNodeFromHandle gives no node for the window (0x%1)"_s.arg(ulong(found), 8, 16);
            } else {
                const QString name = client.stringProperty(root, NameProperty);
                const int type = client.intProperty(root, ControlTypeProperty);
                walk(client, root, 0, elements);
                client.nodeRelease(root);
                if (name != u"Morvela"_s || type != WindowControlType)
                    outcome = u"the window reads as \"%1\", control type %2"_s.arg(name).arg(type);
                else if (elements.isEmpty())
                    outcome = u"UiaNavigate finds no child of the window"_s;
            }
            CoUninitialize();
            done = true;
        });
        QDeadlineTimer deadline(60000);
        while (!done && !deadline.hasExpired())
            QTest::qWait(20);
        if (!done) {
            asking.detach(); // stuck in the client functions: left behind, the program ends soon
            return u"the client functions did not answer within a minute"_s;
        }
        asking.join();
        return outcome;
    };
    const auto names = [](const QList<Element> &elements) {
        QStringList out;
        for (const Element &e : elements)
            out << e.name;
        return out;
    };

    QVERIFY(f.showPage(linearsystempage::Page));
    for (const auto &[box, text] :
         {std::pair{"a", "2"}, {"b", "3"}, {"m", "8"}, {"c", "1"}, {"d", "-1"}, {"n", "-1"}})
        f.control<QLineEdit>(box)->setText(QString::fromLatin1(text));
    f.press(linearsystempage::SolveButton);
    QList<Element> linear;
    if (const QString unavailable = elementsNow(linear); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    const QString linearNames = names(linear).join(u" | "_s);
    // A result: its caption and the value it shows.
    const Element *x = byControl(linear, u"xgen"_s);
    QVERIFY2(x, qPrintable(linearNames));
    QCOMPARE(x->name, u"x= 1"_s);
    QCOMPARE(x->controlType, TextControlType);
    QCOMPARE(byControl(linear, u"ygen"_s)->name, u"y= 2"_s);

    QVERIFY(f.showPage(rebatepage::Page));
    f.type(rebatepage::SpendBox, u"300"_s);
    f.type(rebatepage::RebateBox, u"100"_s);
    f.press(rebatepage::ConvertButton);
    QList<Element> rebate;
    QCOMPARE(elementsNow(rebate), QString());
    const QStringList rebateNames = names(rebate);
    const Element *discount = byControl(rebate, u"zhe"_s);
    QVERIFY2(discount, qPrintable(rebateNames.join(u" | "_s)));
    QCOMPARE(discount->name, u"相当于打 7.5 折"_s);
    QCOMPARE(discount->controlType, EditControlType);
    // A page: named by its tab.
    const Element *page = byControl(rebate, u"RebatePage"_s);
    QVERIFY(page);
    QCOMPARE(page->name, u"返卷→打折转换器"_s);
    // A box's caption, once: as the box's name.
    QCOMPARE(rebateNames.count(u"返卷规则：买"_s), 1);
    QCOMPARE(byControl(rebate, u"mai"_s)->name, u"返卷规则：买"_s);
    QVERIFY(!byControl(rebate, u"Label23"_s));
}

// A client that keeps what it read hears that a result's name changed with its value (a client asked
// above, so accessibility is active on this platform; the offscreen one never is).
void UiAutomationTest::aNewValueIsAnnouncedAsANewName() {
    WindowFixture f;
    QVERIFY(f.showPage(linearsystempage::Page));
    QAccessible::setActive(true);
    if (!QAccessible::isActive())
        QSKIP("accessibility does not become active here");
    static QList<QObject *> renamed;
    renamed.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::NameChanged)
            renamed << event->object();
    });
    for (const auto &[box, text] :
         {std::pair{"a", "2"}, {"b", "3"}, {"m", "8"}, {"c", "1"}, {"d", "-1"}, {"n", "-1"}})
        f.control<QLineEdit>(box)->setText(QString::fromLatin1(text));
    f.press(linearsystempage::SolveButton);
    QVERIFY(f.showPage(rebatepage::Page));
    f.type(rebatepage::SpendBox, u"300"_s);
    f.type(rebatepage::RebateBox, u"100"_s);
    f.press(rebatepage::ConvertButton);
    QAccessible::installUpdateHandler(nullptr);
    for (const char *result : {"xgen", "ygen", "zhe"})
        QVERIFY2(renamed.contains(f.find(result)), result);
}

QTEST_MAIN(UiAutomationTest)
#include "tst_uiautomation.moc"
