// SPDX-License-Identifier: GPL-3.0-or-later
// What a UI Automation client (Narrator, NVDA) reads of the real program, from a process of its own as a
// screen reader does: this test starts morvela.exe, goes to each page the way a user does (a click on each
// tab on the way, found by its name in the tree; text typed as Unicode key presses; a click on the button),
// and reads the window through both client interfaces a screen reader may use: the node functions of
// uiautomationcore.dll (UiaNodeFromHandle, UiaNavigate, UiaFind, UiaGetPropertyValue; looked up at run time,
// MinGW-w64's import library lacks them) and the COM client (IUIAutomation::ElementFromHandle, FindAll). It
// asserts on names, control types and AutomationIds (the object names): the clients of Wine 10 give no
// prebuilt tree walkers, no GetCurrentPattern and no value of the Value pattern. What the client cannot read
// (a box's value, the announcement of a result) is checked through Qt's accessibility interfaces in this
// process. Wine 8's client hangs the program's window for good (UiaNodeFromHandle never returns: the window's
// thread stays in its WM_GETOBJECT answer), so below Wine 10 the client tests skip before touching any
// window.
#include "ProcessWindows.h"
#include "hostinfo/HostInfoPage.h"
#include "rebate/RebatePage.h"
#include "solvers/LinearSystemPage.h"
#include "solvers/QuadraticPage.h"
#include "support/WindowFixture.h"
#include "verbs/VerbLookupPage.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QVersionNumber>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
// MinGW-w64 12's (scripts/mingw-uia-headers.sh): the client's COM interfaces and the node functions' types.
#include <uiautomation.h>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

// Why the client cannot be used here, or nothing.
QString clientUnusable() {
    const std::optional<QVersionNumber> wine = wineVersion();
    if (wine && wine->majorVersion() < 10)
        return u"Wine %1's UI Automation client hangs the window it reads (UiaNodeFromHandle never returns)"_s
            .arg(wine->toString());
    return {};
}

QString fromBstr(BSTR text) {
    return text ? QString::fromWCharArray(text, int(SysStringLen(text))) : QString();
}

// What a client reads of one element.
struct Element {
    QString name;
    QString automationId;
    int controlType = 0;
    QRectF rect;        // on the screen, in pixels
    QString labelledBy; // the name of the element that labels it, if any
    QString value;      // its value (the Value pattern's), where the client reads one
    // The same element, read alike (the status bar's date and time panels keep themselves current: their
    // names may differ between two readings).
    bool operator==(const Element &other) const {
        const bool clock = automationId.endsWith(u".panel3"_s) || automationId.endsWith(u".panel4"_s);
        return (clock || name == other.name) && automationId == other.automationId &&
               controlType == other.controlType;
    }
};

// The object name an AutomationId ends with (Qt's ids are the object names of the way down, joined by dots).
bool isControl(const Element &e, QLatin1String objectName) {
    return e.automationId == objectName || e.automationId.endsWith(u'.' + QString(objectName));
}

const Element *byControl(const QList<Element> &elements, QLatin1String objectName) {
    for (const Element &e : elements)
        if (isControl(e, objectName))
            return &e;
    return nullptr;
}

const Element *byControl(const QList<Element> &elements, const QString &objectName) {
    const QByteArray latin1 = objectName.toLatin1();
    return byControl(elements, QLatin1String(latin1));
}

QString describe(const QList<Element> &elements) {
    QStringList out;
    for (const Element &e : elements)
        out << u"%1 [%2] %3"_s.arg(e.name).arg(e.controlType).arg(e.automationId.section(u'.', -1));
    return out.join(u'\n');
}

// The node functions of uiautomationcore.dll.
struct NodeClient {
    decltype(&UiaNodeFromHandle) nodeFromHandle = nullptr;
    decltype(&UiaNodeRelease) release = nullptr;
    decltype(&UiaGetPropertyValue) getPropertyValue = nullptr;
    decltype(&UiaNavigate) navigate = nullptr;
    decltype(&UiaFind) find = nullptr;
    decltype(&UiaHUiaNodeFromVariant) nodeFromVariant = nullptr;
    QString missing;

    NodeClient() {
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
        get(release, "UiaNodeRelease");
        get(getPropertyValue, "UiaGetPropertyValue");
        get(navigate, "UiaNavigate");
        get(find, "UiaFind");
        get(nodeFromVariant, "UiaHUiaNodeFromVariant");
    }

    QString string(HUIANODE node, PROPERTYID id) const {
        VARIANT v;
        VariantInit(&v);
        QString out;
        if (SUCCEEDED(getPropertyValue(node, id, &v)) && v.vt == VT_BSTR)
            out = fromBstr(v.bstrVal);
        VariantClear(&v);
        return out;
    }
    int integer(HUIANODE node, PROPERTYID id) const {
        VARIANT v;
        VariantInit(&v);
        int out = 0;
        if (SUCCEEDED(getPropertyValue(node, id, &v)) && v.vt == VT_I4)
            out = v.lVal;
        VariantClear(&v);
        return out;
    }
    QRectF rect(HUIANODE node) const {
        VARIANT v;
        VariantInit(&v);
        QRectF out;
        if (SUCCEEDED(getPropertyValue(node, UIA_BoundingRectanglePropertyId, &v)))
            out = rectIn(v);
        VariantClear(&v);
        return out;
    }
    // A place on the screen as the client gives it: left, top, width, height.
    static QRectF rectIn(const VARIANT &v) {
        LONG upper = 0;
        double *values = nullptr;
        QRectF out;
        if (v.vt == (VT_ARRAY | VT_R8) && v.parray && SUCCEEDED(SafeArrayGetUBound(v.parray, 1, &upper)) &&
            upper >= 3 && SUCCEEDED(SafeArrayAccessData(v.parray, reinterpret_cast<void **>(&values)))) {
            out = QRectF(values[0], values[1], values[2], values[3]);
            SafeArrayUnaccessData(v.parray);
        }
        return out;
    }
    // The name of the element a property names (LabeledBy), or nothing.
    QString nameOfElementIn(HUIANODE node, PROPERTYID id) const {
        VARIANT v;
        VariantInit(&v);
        QString out;
        HUIANODE other = nullptr;
        if (SUCCEEDED(getPropertyValue(node, id, &v)) && v.vt == VT_UNKNOWN && v.punkVal &&
            SUCCEEDED(nodeFromVariant(&v, &other)) && other) {
            out = string(other, UIA_NamePropertyId);
            release(other);
        }
        VariantClear(&v);
        return out;
    }
    Element read(HUIANODE node) const {
        return {string(node, UIA_NamePropertyId),
                string(node, UIA_AutomationIdPropertyId),
                integer(node, UIA_ControlTypePropertyId),
                rect(node),
                QString(),
                QString()};
    }

    // The node in a direction, or none.
    HUIANODE step(HUIANODE node, NavigateDirection direction) const {
        UiaCondition condition{ConditionType_True};
        UiaCacheRequest request{&condition, TreeScope_Element,         nullptr, 0, nullptr,
                                0,          AutomationElementMode_Full};
        SAFEARRAY *data = nullptr;
        BSTR structure = nullptr;
        HUIANODE next = nullptr;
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

    // Every element below `node`, depth first, as a client walks the tree with UiaNavigate.
    void walk(HUIANODE node, int depth, QList<Element> &out) const {
        if (depth > 25)
            return;
        for (HUIANODE child = step(node, NavigateDirection_FirstChild); child;) {
            out.append(read(child));
            walk(child, depth + 1, out);
            HUIANODE next = step(child, NavigateDirection_NextSibling);
            release(child);
            child = next;
        }
    }

    // Every element below `node` that UiaFind gives for the true condition, in the tree's order, read from
    // the cache it fills in the same call (name, control type, AutomationId, place, the value where the
    // client reads one); for those that `labelled` picks, also the name of the element that labels it.
    QList<Element> findAll(HUIANODE node, const std::function<bool(const Element &)> &labelled,
                           QString *fault) const {
        UiaCondition condition{ConditionType_True};
        PROPERTYID properties[] = {UIA_NamePropertyId, UIA_ControlTypePropertyId, UIA_AutomationIdPropertyId,
                                   UIA_BoundingRectanglePropertyId, UIA_ValueValuePropertyId};
        constexpr int Properties = int(std::size(properties));
        UiaCacheRequest request{&condition, TreeScope_Element,         properties, Properties, nullptr,
                                0,          AutomationElementMode_Full};
        UiaFindParams params{-1, FALSE, TRUE, &condition};
        SAFEARRAY *data = nullptr, *offsets = nullptr, *structures = nullptr;
        QList<Element> out;
        const HRESULT found = find(node, &params, &request, &data, &offsets, &structures);
        if (FAILED(found) || !data) {
            *fault = u"UiaFind failed (0x%1)"_s.arg(ulong(found), 8, 16, QLatin1Char('0'));
        } else {
            LONG rows = 0, columns = 0;
            SafeArrayGetUBound(data, 1, &rows);
            SafeArrayGetUBound(data, 2, &columns);
            for (LONG row = 0; row <= rows; ++row) {
                VARIANT cell[Properties + 1];
                for (LONG column = 0; column <= Properties; ++column) {
                    LONG index[2] = {row, column};
                    VariantInit(&cell[column]);
                    if (column <= columns)
                        SafeArrayGetElement(data, index, &cell[column]);
                }
                Element e;
                if (cell[1].vt == VT_BSTR)
                    e.name = fromBstr(cell[1].bstrVal);
                if (cell[2].vt == VT_I4)
                    e.controlType = cell[2].lVal;
                if (cell[3].vt == VT_BSTR)
                    e.automationId = fromBstr(cell[3].bstrVal);
                e.rect = rectIn(cell[4]);
                if (cell[5].vt == VT_BSTR)
                    e.value = fromBstr(cell[5].bstrVal);
                HUIANODE element = nullptr;
                if (labelled && labelled(e) && SUCCEEDED(nodeFromVariant(&cell[0], &element)) && element) {
                    e.labelledBy = nameOfElementIn(element, UIA_LabeledByPropertyId);
                    release(element);
                }
                for (VARIANT &v : cell)
                    VariantClear(&v);
                out.append(e);
            }
        }
        for (SAFEARRAY *array : {data, offsets, structures})
            if (array)
                SafeArrayDestroy(array);
        return out;
    }
};

// The COM client: every element below the window, by IUIAutomation::ElementFromHandle and FindAll.
QList<Element> comElements(HWND window, QString *fault) {
    QList<Element> out;
    IUIAutomation *automation = nullptr;
    HRESULT result = CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                      __uuidof(IUIAutomation), reinterpret_cast<void **>(&automation));
    if (FAILED(result) || !automation) {
        *fault =
            u"CoCreateInstance(CUIAutomation) failed (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
        return out;
    }
    IUIAutomationElement *root = nullptr;
    IUIAutomationCondition *all = nullptr;
    IUIAutomationElementArray *found = nullptr;
    if (FAILED(result = automation->ElementFromHandle(window, &root)) || !root)
        *fault = u"ElementFromHandle failed (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
    else if (FAILED(result = automation->CreateTrueCondition(&all)) || !all)
        *fault = u"CreateTrueCondition failed (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
    else if (FAILED(result = root->FindAll(TreeScope_Descendants, all, &found)) || !found)
        *fault = u"FindAll failed (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
    else {
        int count = 0;
        found->get_Length(&count);
        for (int i = 0; i < count; ++i) {
            IUIAutomationElement *element = nullptr;
            if (FAILED(found->GetElement(i, &element)) || !element)
                continue;
            Element e;
            BSTR text = nullptr;
            if (SUCCEEDED(element->get_CurrentName(&text)))
                e.name = fromBstr(text);
            SysFreeString(text);
            text = nullptr;
            if (SUCCEEDED(element->get_CurrentAutomationId(&text)))
                e.automationId = fromBstr(text);
            SysFreeString(text);
            CONTROLTYPEID type = 0;
            if (SUCCEEDED(element->get_CurrentControlType(&type)))
                e.controlType = type;
            element->Release();
            out.append(e);
        }
    }
    for (IUnknown *p : std::initializer_list<IUnknown *>{found, all, root, automation})
        if (p)
            p->Release();
    return out;
}

// Runs `work` on a thread of its own (a client's calls wait for the program's answers, and the test's own
// window goes on answering meanwhile), for at most a minute; false when it did not end by then (the thread is
// then left behind: the test process ends soon).
bool onClientThread(const std::function<void()> &work) {
    auto done = std::make_shared<std::atomic_bool>(false);
    std::thread asking([work, done] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        work();
        CoUninitialize();
        *done = true;
    });
    QDeadlineTimer deadline(60000);
    while (!*done && !deadline.hasExpired())
        QTest::qWait(20);
    if (!*done) {
        asking.detach();
        return false;
    }
    asking.join();
    return true;
}

// Makes Qt's UI Automation bridge of this process active, as a screen reader's first question does: a client
// asks for the window's node (from a thread of its own, while this one answers). False where it stays
// inactive.
bool activateBridge(QWidget &window) {
    const NodeClient client;
    if (!client.missing.isEmpty())
        return false;
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    onClientThread([&client, hwnd] {
        HUIANODE node = nullptr;
        if (SUCCEEDED(client.nodeFromHandle(hwnd, &node)) && node)
            client.release(node);
    });
    return QAccessible::isActive();
}

// Key presses and clicks as the system's input (SendInput), as a user gives them.
void click(QPointF at) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT &input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = LONG(at.x() * 65535.0 / (width - 1));
        input.mi.dy = LONG(at.y() * 65535.0 / (height - 1));
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

void pressKey(WORD key, bool control = false) {
    QList<INPUT> inputs;
    const auto add = [&inputs](WORD k, DWORD flags) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = k;
        input.ki.dwFlags = flags;
        inputs.append(input);
    };
    if (control)
        add(VK_CONTROL, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (control)
        add(VK_CONTROL, KEYEVENTF_KEYUP);
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Text typed as Unicode key presses (KEYEVENTF_UNICODE), which carries Chinese as well.
void typeText(const QString &text) {
    for (QChar c : text) {
        INPUT inputs[2] = {};
        for (INPUT &input : inputs) {
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c.unicode();
            input.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, inputs, sizeof(INPUT));
    }
}

// What a client hears as UI Automation notifications (the texts), handled on the client's own threads.
class NotificationListener final : public IUIAutomationNotificationEventHandler {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; } // lives as long as the test
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **out) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IUIAutomationNotificationEventHandler)) {
            *out = static_cast<IUIAutomationNotificationEventHandler *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement *, NotificationKind,
                                                      NotificationProcessing, BSTR text, BSTR) override {
        QMutexLocker lock(&m_mutex);
        m_heard << fromBstr(text);
        return S_OK;
    }
    QStringList heard() {
        QMutexLocker lock(&m_mutex);
        return m_heard;
    }

private:
    std::atomic<ULONG> m_references = 1;
    QMutex m_mutex;
    QStringList m_heard;
};

// Registers `listener` for the notifications of the window and everything in it (IUIAutomation5, Windows 10
// 1709 and later); what failed, or nothing. The registration stays until the test process ends.
QString listenForNotifications(HWND window, NotificationListener *listener) {
    QString fault;
    onClientThread([&] {
        IUIAutomation *automation = nullptr;
        IUIAutomation5 *automation5 = nullptr;
        IUIAutomationElement *root = nullptr;
        // The client of Windows 8 and later (CUIAutomation8), which has the newer interfaces.
        HRESULT result = CoCreateInstance(__uuidof(CUIAutomation8), nullptr, CLSCTX_INPROC_SERVER,
                                          __uuidof(IUIAutomation), reinterpret_cast<void **>(&automation));
        if (FAILED(result) || !automation)
            fault = u"CoCreateInstance(CUIAutomation8) failed (0x%1)"_s.arg(ulong(result), 8, 16,
                                                                            QLatin1Char('0'));
        else if (FAILED(result = automation->QueryInterface(__uuidof(IUIAutomation5),
                                                            reinterpret_cast<void **>(&automation5))))
            fault = u"the client has no IUIAutomation5 (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
        else if (FAILED(result = automation->ElementFromHandle(window, &root)) || !root)
            fault = u"ElementFromHandle failed (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
        else if (FAILED(result = automation5->AddNotificationEventHandler(root, TreeScope_Subtree, nullptr,
                                                                          listener)))
            fault =
                u"AddNotificationEventHandler failed (0x%1)"_s.arg(ulong(result), 8, 16, QLatin1Char('0'));
        for (IUnknown *p : std::initializer_list<IUnknown *>{root, automation5})
            if (p)
                p->Release();
        // The client object stays: its registrations go with it.
    });
    return fault;
}

class Program;
QList<Element> readUntil(const Program &program, const std::function<bool(const QList<Element> &)> &test,
                         QString *fault, int milliseconds = 30000);

// The running program and what a client reads of it.
class Program {
public:
    ~Program() {
        if (m_process.state() != QProcess::NotRunning) {
            if (m_window)
                PostMessageW(m_window, WM_CLOSE, 0, 0);
            if (!m_process.waitForFinished(20000))
                m_process.kill();
        }
    }

    // Starts morvela.exe beside the test programs' folder and waits for its window.
    QString start() {
        const QString exe =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../app/morvela.exe"_s);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(exe, {});
        if (!m_process.waitForStarted(60000))
            return u"morvela.exe did not start: "_s + m_process.errorString();
        m_window = waitForWindowOf(DWORD(m_process.processId()));
        return m_window ? QString() : u"morvela.exe showed no window within a minute"_s;
    }

    HWND window() const { return m_window; }
    DWORD processId() const { return DWORD(m_process.processId()); }

    // Every element of the window now, as UiaFind gives them (with the names that label those `labelled`
    // picks); `fault` says why nothing was read.
    QList<Element> elements(QString *fault, const std::function<bool(const Element &)> &labelled = {}) const {
        return elementsOf(m_window, fault, labelled);
    }

    // The same for another window of the program (a message box, titled as the window is).
    QList<Element> elementsOf(HWND window, QString *fault,
                              const std::function<bool(const Element &)> &labelled = {}) const {
        QList<Element> out;
        QString why;
        const NodeClient &client = m_client;
        if (!onClientThread([&] {
                HUIANODE root = nullptr;
                const HRESULT found = client.nodeFromHandle(window, &root);
                if (FAILED(found) || !root) {
                    why = u"UiaNodeFromHandle gives no node for the window (0x%1)"_s.arg(ulong(found), 8, 16,
                                                                                         QLatin1Char('0'));
                    return;
                }
                const Element top = client.read(root);
                if (top.name != u"Morvela"_s || top.controlType != UIA_WindowControlTypeId)
                    why = u"the window reads as \"%1\", control type %2"_s.arg(top.name).arg(top.controlType);
                else
                    out = client.findAll(root, labelled, &why);
                client.release(root);
            }))
            why = u"the client's calls did not return within a minute"_s;
        *fault = why;
        return out;
    }

    // The same walked with UiaNavigate, one element after another.
    QList<Element> walked(QString *fault) const {
        QList<Element> out;
        const NodeClient &client = m_client;
        const HWND window = m_window;
        if (!onClientThread([&] {
                HUIANODE root = nullptr;
                if (FAILED(client.nodeFromHandle(window, &root)) || !root) {
                    *fault = u"UiaNodeFromHandle gives no node for the window"_s;
                    return;
                }
                client.walk(root, 0, out);
                client.release(root);
            }))
            *fault = u"UiaNavigate did not return within a minute"_s;
        return out;
    }

    // The same through the COM client.
    QList<Element> comFound(QString *fault) const {
        QList<Element> out;
        const HWND window = m_window;
        if (!onClientThread([&] { out = comElements(window, fault); }))
            *fault = u"the COM client did not return within a minute"_s;
        return out;
    }

    // Clicks the element of `elements` (as read last) that `which` picks: a page tab, a box or a button.
    bool clickOn(const QList<Element> &elements, const std::function<bool(const Element &)> &which,
                 QString *fault) const {
        for (const Element &e : elements) {
            if (which(e)) {
                if (e.rect.isEmpty()) {
                    *fault = u"%1 has no place on the screen"_s.arg(e.name);
                    return false;
                }
                SetForegroundWindow(m_window);
                click(e.rect.center());
                return true;
            }
        }
        *fault = u"no such element among:\n"_s + describe(elements);
        return false;
    }

    // Goes to a page as a user does, clicking the tabs on the way (from the outside in) where they are not
    // selected yet; the elements of the window once the page (by object name) has come up.
    QList<Element> goTo(const QStringList &tabs, QLatin1String page, QString *fault) const {
        const auto tab = [](const QString &name) {
            return [name](const Element &e) {
                return e.name == name && e.controlType == UIA_TabItemControlTypeId;
            };
        };
        QList<Element> now = elements(fault);
        if (!fault->isEmpty())
            return now;
        // The first tab not among the elements yet lies behind the one before it.
        for (qsizetype i = 1; i < tabs.size(); ++i) {
            if (std::none_of(now.cbegin(), now.cend(), tab(tabs[i]))) {
                if (!clickOn(now, tab(tabs[i - 1]), fault))
                    return now;
                now = readUntil(
                    *this,
                    [&](const QList<Element> &e) { return std::any_of(e.cbegin(), e.cend(), tab(tabs[i])); },
                    fault);
                if (!fault->isEmpty())
                    return now;
            }
        }
        if (!byControl(now, page)) {
            if (!clickOn(now, tab(tabs.last()), fault))
                return now;
            now = readUntil(
                *this, [page](const QList<Element> &e) { return byControl(e, page) != nullptr; }, fault);
        }
        if (fault->isEmpty() && !byControl(now, page))
            *fault = u"the page did not come up:\n"_s + describe(now);
        return now;
    }

    const NodeClient &client() const { return m_client; }

private:
    QProcess m_process;
    HWND m_window = nullptr;
    NodeClient m_client;
};

// Waits until the window, as a client reads it, satisfies `test` (the program answers input in its own time);
// the elements last read.
QList<Element> readUntil(const Program &program, const std::function<bool(const QList<Element> &)> &test,
                         QString *fault, int milliseconds) {
    QList<Element> now;
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();) {
        now = program.elements(fault);
        if (!fault->isEmpty() || test(now))
            return now;
        QTest::qWait(200);
    }
    return now;
}

// A page the user reaches: the tabs clicked on the way, what is typed into which box, the button pressed, and
// each result as a client finds it afterwards: by its caption, with the value it shows (where the
// client reads it).
struct Typed {
    QLatin1String box;
    QString text;
};
struct Result {
    QLatin1String control;
    QString caption;
    QString value;     // what the real program shows; empty: not compared (the IP address under Wine 10)
    QString fakeValue; // what the window on the fake platform shows, where that differs (the host's)
};

// A control of a page as a client finds it: its name (the caption the user sees, or what a box holds), its
// control type and its object name (the end of its AutomationId).
struct Shown {
    QString name;
    int controlType;
    QString id;
};

// The computer's name as the system gives it (the DNS host name), which the host page shows.
QString computerName() {
    wchar_t name[256];
    DWORD size = 256;
    return GetComputerNameExW(ComputerNameDnsHostname, name, &size) ? QString::fromWCharArray(name, int(size))
                                                                    : QString();
}

} // namespace

Q_DECLARE_METATYPE(QList<Typed>)
Q_DECLARE_METATYPE(QList<Result>)
Q_DECLARE_METATYPE(QList<Shown>)

class UiAutomationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyPageIsWalkedFromAnotherProcess_data();
    void everyPageIsWalkedFromAnotherProcess();
    void theDateQuerysAnswerIsReadInItsBox();
    void everyPageFromAnotherProcess_data() { pages(); }
    void everyPageFromAnotherProcess();
    void resultsThroughQtInterfaces_data() { pages(); }
    void resultsThroughQtInterfaces();
    void resultsAreHeardAsNotifications();
    void threeClientsReadTheSameTree();
    void noContainerIsUnnamed();

private:
    static void pages();
    std::unique_ptr<Program> m_program;
    QString m_unusable;
};

void UiAutomationTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), u"windows"_s);
    m_unusable = clientUnusable();
    if (!m_unusable.isEmpty())
        return;
    if (!NodeClient().missing.isEmpty()) {
        m_unusable = u"no UI Automation client functions here: "_s + NodeClient().missing;
        return;
    }
    m_program = std::make_unique<Program>();
    const QString failed = m_program->start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void UiAutomationTest::cleanupTestCase() {
    m_program.reset();
}

// Every page a user reaches, with the controls on it as the user sees them: the tabs clicked on the way, a
// button pressed first where the page shows its controls only then (the button is gone afterwards), and each
// control with its caption as its name (or, for a box, what it holds), its control type and its object name.
void UiAutomationTest::everyPageIsWalkedFromAnotherProcess_data() {
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<Shown>>("shown");
    constexpr int Button = UIA_ButtonControlTypeId, Edit = UIA_EditControlTypeId,
                  Text = UIA_TextControlTypeId;
    const QString schedule = u"日程管理"_s, tools = u"实用工具"_s;
    QTest::newRow("welcome") << QStringList{schedule, u"欢迎页"_s} << u"WelcomePage"_s << QString()
                             << QList<Shown>{{u"欢迎使用"_s, UIA_ImageControlTypeId, u"Image1"_s}};
    // The grid: one row an hour from 06:00 to 22:00, its label and the boxes of the full and the half hour,
    // each box named by the time of its slot.
    QList<Shown> grid{{u"+0 min"_s, Text, u"min0"_s},
                      {u"+30 min"_s, Text, u"min30"_s},
                      {u"清空日程表"_s, Button, u"qk"_s},
                      {u"保存为文本文件"_s, Button, u"bc"_s}};
    for (int hour = 6; hour <= 22; ++hour) {
        const QString hh = QString::number(hour).rightJustified(2, u'0');
        grid.append({hh + u"：00"_s, Text, u"d%1"_s.arg(hour)});
        grid.append({hh + u"：00"_s, Edit, u"Text%1"_s.arg(hour - 4)});
        grid.append({hh + u"：30"_s, Edit, u"Text%1"_s.arg(hour + 13)});
    }
    QTest::newRow("schedule") << QStringList{schedule, u"日程表"_s} << u"SchedulePage"_s
                              << u"开始始制作日程表"_s << grid;
    QTest::newRow("date query") << QStringList{schedule, u"日期查询"_s} << u"DateQueryPage"_s << QString()
                                << QList<Shown>{{u"日期"_s, Edit, u"Text1"_s},
                                                {u"同步为今日日期"_s, Button, u"Command17"_s},
                                                {u"计算当天为星期几"_s, Button, u"Command18"_s},
                                                {u"计算当天为第几周"_s, Button, u"Command19"_s},
                                                {u"计算当天为第几天"_s, Button, u"Command20"_s},
                                                {u"计算当天所处的季度"_s, Button, u"Command21"_s}};
    QTest::newRow("web mail")
        << QStringList{schedule, u"电子邮件"_s} << u"MailPage"_s << QString()
        << QList<Shown>{
               {u"Hotmail/Live 邮箱"_s, Button, u"Command1"_s}, {u"Gmail 邮箱"_s, Button, u"Command15"_s},
               {u"189 邮箱"_s, Button, u"Command11"_s},         {u"139 邮箱"_s, Button, u"Command12"_s},
               {u"雅虎邮箱"_s, Button, u"Command10"_s},         {u"新浪邮箱"_s, Button, u"Command9"_s},
               {u"搜狐邮箱"_s, Button, u"Command5"_s},          {u"搜狗邮箱"_s, Button, u"Command13"_s},
               {u"163 邮箱"_s, Button, u"Command7"_s},          {u"126 邮箱"_s, Button, u"Command8"_s},
               {u"yeah 邮箱"_s, Button, u"Command6"_s},         {u"21CN 邮箱"_s, Button, u"Command4"_s},
               {u"TOM 邮箱"_s, Button, u"Command3"_s},          {u"QQ 邮箱"_s, Button, u"Command2"_s},
               {u"foxmail 邮箱"_s, Button, u"Command14"_s},     {u"更多……"_s, Button, u"Command16"_s}};
    QTest::newRow("note") << QStringList{schedule, u"便纸条"_s} << u"StickyNotePage"_s << u"新建一个便纸条"_s
                          << QList<Shown>{{u"便纸条"_s, Edit, u"Text36"_s},
                                          {u"删除便纸条"_s, Button, u"qkbzt"_s},
                                          {u"保存为文本文件"_s, Button, u"bcbzt"_s}};
    QTest::newRow("linear system") << QStringList{tools, u"二元一次方程计算器"_s} << u"LinearSystemPage"_s
                                   << QString()
                                   << QList<Shown>{{u"第一个方程：x的系数"_s, Edit, u"a"_s},
                                                   {u"x+"_s, Text, u"Label2"_s},
                                                   {u"第一个方程：y的系数"_s, Edit, u"b"_s},
                                                   {u"y="_s, Text, u"Label3"_s},
                                                   {u"第一个方程：得数"_s, Edit, u"m"_s},
                                                   {u"第二个方程：x的系数"_s, Edit, u"c"_s},
                                                   {u"x+"_s, Text, u"Label4"_s},
                                                   {u"第二个方程：y的系数"_s, Edit, u"d"_s},
                                                   {u"y="_s, Text, u"Label5"_s},
                                                   {u"第二个方程：得数"_s, Edit, u"n"_s},
                                                   {u"计算"_s, Button, u"Command22"_s},
                                                   {u"清空"_s, Button, u"Command23"_s},
                                                   {u"x="_s, Text, u"Label6"_s},
                                                   {u"y="_s, Text, u"Label7"_s}};
    QTest::newRow("quadratic")
        << QStringList{tools, u"一元二次方程计算器"_s} << u"QuadraticPage"_s << QString()
        << QList<Shown>{{u"x二次项的系数"_s, Edit, u"e"_s},  {u"x^2+"_s, Text, u"Label13"_s},
                        {u"x一次项的系数"_s, Edit, u"f"_s},  {u"x="_s, Text, u"Label14"_s},
                        {u"方程的得数"_s, Edit, u"z"_s},     {u"计算"_s, Button, u"Command25"_s},
                        {u"清空"_s, Button, u"Command24"_s}, {u"x1="_s, Text, u"Label17"_s},
                        {u"x2="_s, Text, u"Label16"_s}};
    QTest::newRow("verb lookup") << QStringList{tools, u"不规则动词查询器"_s} << u"VerbLookupPage"_s
                                 << QString() << QList<Shown>{{u"动词原型："_s, Text, u"Label20"_s},
                                                              {u"动词原型："_s, Edit, u"dc"_s},
                                                              {u"搜索"_s, Button, u"Command26"_s},
                                                              {u"清空"_s, Button, u"Command27"_s},
                                                              {u"搜索结果："_s, Text, u"Label18"_s},
                                                              {u"中文含义："_s, Text, u"Label19"_s}};
    QTest::newRow("rebate") << QStringList{tools, u"返卷→打折转换器"_s} << u"RebatePage"_s << QString()
                            << QList<Shown>{{u"返卷规则：买"_s, Text, u"Label23"_s},
                                            {u"返卷规则：买"_s, Edit, u"mai"_s},
                                            {u"返"_s, Text, u"Label24"_s},
                                            {u"返"_s, Edit, u"fan"_s},
                                            {u"转换"_s, Button, u"Command31"_s},
                                            {u"清空"_s, Button, u"Command30"_s},
                                            {u"相当于打"_s, Text, u"Label25"_s},
                                            {u"相当于打…折"_s, Edit, u"zhe"_s},
                                            {u"折"_s, Text, u"Label26"_s}};
    QTest::newRow("host") << QStringList{tools, u"IP地址、计算机名获取器"_s} << u"HostInfoPage"_s << QString()
                          << QList<Shown>{{u"本机IP地址为："_s, Text, u"Label21"_s},
                                          {u"本机IP地址为："_s, Edit, u"ip"_s},
                                          {u"计算机名为："_s, Text, u"Label22"_s},
                                          {u"计算机名为："_s, Edit, u"cname"_s},
                                          {u"获取"_s, Button, u"Command28"_s},
                                          {u"保存"_s, Button, u"Command29"_s},
                                          {u"*若有杀毒软件拦截，请准许通过，本软件不会对电脑造成任何伤害！"_s,
                                           Text, u"Label27"_s}};
    QTest::newRow("about") << QStringList{u"关于"_s} << u"AboutPage"_s << QString()
                           << QList<Shown>{{u"日历徽标"_s, UIA_ImageControlTypeId, u"Image12"_s},
                                           {u"名称：Morvela"_s, Text, u"Label1"_s},
                                           {u"版本：1.00"_s, Text, u"Label9"_s},
                                           {u"大小：18.5 MB"_s, Text, u"Label28"_s},
                                           {u"开发者：莫薇拉"_s, Text, u"Label11"_s},
                                           {u"发布日期：2009年8月1日"_s, Text, u"Label12"_s}};
}

// Each page is reached by clicking its tabs, found by their names (a button that reveals the page's controls
// is clicked too); then the page is named by its tab, each of its controls is there with its name and control
// type (and, where the client gives AutomationIds, as the control of that object name), and no element the
// client finds in the window is unnamed.
void UiAutomationTest::everyPageIsWalkedFromAnotherProcess() {
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    QFETCH(QStringList, tabs);
    QFETCH(QString, page);
    QFETCH(QString, setup);
    QFETCH(QList<Shown>, shown);
    QString fault;
    const QByteArray pageBytes = page.toLatin1();
    const QLatin1String pageName(pageBytes);
    QList<Element> now = m_program->goTo(tabs, pageName, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const Element *pageElement = byControl(now, pageName);
    QCOMPARE(pageElement->name, tabs.last());
    QCOMPARE(pageElement->controlType, int(UIA_PaneControlTypeId));
    if (!setup.isEmpty()) {
        const auto isSetup = [&setup](const Element &e) {
            return e.name == setup && e.controlType == UIA_ButtonControlTypeId;
        };
        QVERIFY2(m_program->clickOn(now, isSetup, &fault), qPrintable(fault));
        now = readUntil(
            *m_program, [&](const QList<Element> &e) { return std::none_of(e.cbegin(), e.cend(), isSetup); },
            &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(std::none_of(now.cbegin(), now.cend(), isSetup), qPrintable(setup + u" is still there"_s));
    }
    // The node functions give each element its AutomationId (the object names of the way down); a client
    // that gives none finds each control by its name and type alone.
    const bool ids =
        std::any_of(now.cbegin(), now.cend(), [](const Element &e) { return !e.automationId.isEmpty(); });
    if (!ids)
        qInfo("the client gives no AutomationId: each control is found by its name and type");
    QStringList faults;
    for (const Shown &c : shown) {
        if (ids) {
            const Element *e = byControl(now, c.id);
            if (!e)
                faults << u"no %1 (\"%2\")"_s.arg(c.id, c.name);
            else if (e->name != c.name || e->controlType != c.controlType)
                faults << u"%1 reads as \"%2\" [%3], not \"%4\" [%5]"_s.arg(c.id, e->name)
                              .arg(e->controlType)
                              .arg(c.name)
                              .arg(c.controlType);
        } else if (std::none_of(now.cbegin(), now.cend(), [&c](const Element &e) {
                       return e.name == c.name && e.controlType == c.controlType;
                   })) {
            faults << u"no \"%1\" [%2]"_s.arg(c.name).arg(c.controlType);
        }
    }
    for (const Element &e : now)
        if (e.name.trimmed().isEmpty())
            faults << u"unnamed: [%1] %2"_s.arg(e.controlType).arg(e.automationId);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n') + u"\namong:\n"_s + describe(now)));
}

// The date query answers in a message box, a window of its own: a client reads the answer there, with the
// button that closes it. 1 August 2009 was a Saturday.
void UiAutomationTest::theDateQuerysAnswerIsReadInItsBox() {
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    QString fault;
    const QList<Element> now = m_program->goTo({u"日程管理"_s, u"日期查询"_s}, "DateQueryPage"_L1, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(
        m_program->clickOn(
            now, [](const Element &e) { return isControl(e, "Text1"_L1) || e.name == u"日期"_s; }, &fault),
        qPrintable(fault));
    pressKey('A', true);
    typeText(u"2009-08-01"_s);
    QVERIFY2(m_program->clickOn(
                 now,
                 [](const Element &e) {
                     return e.name == u"计算当天为星期几"_s && e.controlType == UIA_ButtonControlTypeId;
                 },
                 &fault),
             qPrintable(fault));
    // The box: the program's other visible top-level window.
    HWND box = nullptr;
    for (QDeadlineTimer deadline(30000); !box && !deadline.hasExpired();) {
        for (HWND w : visibleWindowsOf(m_program->processId()))
            if (w != m_program->window())
                box = w;
        if (!box)
            QTest::qWait(100);
    }
    QVERIFY2(box, "no message box came up");
    // Whatever happens below, the box goes, so that the window takes input again.
    const auto closeBox = qScopeGuard([box] {
        if (IsWindow(box))
            PostMessageW(box, WM_CLOSE, 0, 0);
    });
    const QList<Element> inBox = m_program->elementsOf(box, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(std::any_of(inBox.cbegin(), inBox.cend(),
                         [](const Element &e) {
                             return e.name == u"这一天是星期六。"_s && e.controlType == UIA_TextControlTypeId;
                         }),
             qPrintable(describe(inBox)));
    // Answered as a user does: a click on its one button, 确定.
    const auto ok = [](const Element &e) {
        return e.name == u"确定"_s && e.controlType == UIA_ButtonControlTypeId;
    };
    QVERIFY2(std::count_if(inBox.cbegin(), inBox.cend(), ok) == 1, qPrintable(describe(inBox)));
    SetForegroundWindow(box);
    click(std::find_if(inBox.cbegin(), inBox.cend(), ok)->rect.center());
    QVERIFY2(QTest::qWaitFor([box] { return !IsWindow(box) || !IsWindowVisible(box); }, 30000),
             "the box stayed after a click on 确定");
}

// The pages with results: the tabs on the way, what is typed, the button (its caption and name) and the
// results.
void UiAutomationTest::pages() {
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<Typed>>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QList<Result>>("results");
    namespace linear = linearsystempage;
    namespace quadratic = quadraticpage;
    namespace verbs = verblookuppage;
    namespace rebate = rebatepage;
    namespace host = hostinfopage;
    // 1x + 1y = 3, 1x - 1y = 1: x = 2, y = 1.
    QTest::newRow("linear system") << QStringList{u"实用工具"_s, u"二元一次方程计算器"_s}
                                   << u"LinearSystemPage"_s
                                   << QList<Typed>{{linear::A, u"1"_s},  {linear::B, u"1"_s},
                                                   {linear::M, u"3"_s},  {linear::C, u"1"_s},
                                                   {linear::D, u"-1"_s}, {linear::N, u"1"_s}}
                                   << u"计算"_s << QString(linear::SolveButton)
                                   << QList<Result>{{linear::XResult, u"x="_s, u"2"_s, QString()},
                                                    {linear::YResult, u"y="_s, u"1"_s, QString()}};
    // x^2 - 3x = -2: the roots 2 and 1.
    QTest::newRow("quadratic") << QStringList{u"实用工具"_s, u"一元二次方程计算器"_s} << u"QuadraticPage"_s
                               << QList<Typed>{{quadratic::E, u"1"_s},
                                               {quadratic::F, u"-3"_s},
                                               {quadratic::Z, u"-2"_s}}
                               << u"计算"_s << QString(quadratic::SolveButton)
                               << QList<Result>{{quadratic::X1Result, u"x1="_s, u"2"_s, QString()},
                                                {quadratic::X2Result, u"x2="_s, u"1"_s, QString()}};
    QTest::newRow("verb lookup") << QStringList{u"实用工具"_s, u"不规则动词查询器"_s} << u"VerbLookupPage"_s
                                 << QList<Typed>{{verbs::VerbBox, u"go"_s}} << u"搜索"_s
                                 << QString(verbs::SearchButton)
                                 << QList<Result>{
                                        {verbs::FormsResult, u"搜索结果："_s, u"go-went-gone"_s, QString()},
                                        {verbs::MeaningResult, u"中文含义："_s, u"走"_s, QString()}};
    // 300 spent for 100 back: 300 / 400 of the price, 7.5 折.
    QTest::newRow("rebate") << QStringList{u"实用工具"_s, u"返卷→打折转换器"_s} << u"RebatePage"_s
                            << QList<Typed>{{rebate::SpendBox, u"300"_s}, {rebate::RebateBox, u"100"_s}}
                            << u"转换"_s << QString(rebate::ConvertButton)
                            << QList<Result>{{rebate::DiscountBox, u"相当于打…折"_s, u"7.5"_s, QString()}};
    // The computer's name is the one the system gives this process; Wine 10 reads no address here but
    // 127.0.0.1 (its GetAdaptersAddresses fails), so the address is compared only elsewhere. The fake
    // platform's host is 192.168.1.10, OFFICE-PC.
    QTest::newRow("host") << QStringList{u"实用工具"_s, u"IP地址、计算机名获取器"_s} << u"HostInfoPage"_s
                          << QList<Typed>{} << u"获取"_s << QString(host::FetchButton)
                          << QList<Result>{
                                 {host::AddressBox, u"本机IP地址为："_s, QString(), u"192.168.1.10"_s},
                                 {host::NameBox, u"计算机名为："_s, computerName(), u"OFFICE-PC"_s}};
}

// Each page is reached by clicking its tabs, found by their names; each result is found after its button by
// its caption, with the value it shows.
void UiAutomationTest::everyPageFromAnotherProcess() {
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    QFETCH(QStringList, tabs);
    QFETCH(QString, page);
    QFETCH(QList<Typed>, typed);
    QFETCH(QString, button);
    QFETCH(QList<Result>, results);
    QString fault;
    const QByteArray pageBytes = page.toLatin1();
    const QLatin1String pageName(pageBytes);
    QList<Element> now = m_program->goTo(tabs, pageName, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(byControl(now, pageName)->name, tabs.last()); // the page, named by its tab
    // The boxes and the button where they were read (a page does not move).
    for (const Typed &t : typed) {
        QVERIFY2(m_program->clickOn(
                     now, [&](const Element &e) { return isControl(e, t.box); }, &fault),
                 qPrintable(fault));
        pressKey('A', true); // what the box held, replaced
        typeText(t.text);
    }
    QVERIFY2(
        m_program->clickOn(
            now,
            [&](const Element &e) { return e.name == button && e.controlType == UIA_ButtonControlTypeId; },
            &fault),
        qPrintable(fault));
    // Each result by its caption (its name, or the name of the element that labels it), with its value where
    // the client reads one: the Value pattern's value, or the value after the caption in the name. Wine 10's
    // client reads no value of the Value pattern: a result whose value shows only there is found by its
    // caption alone, and its value read through Qt's interfaces below (resultsThroughQtInterfaces).
    const auto isResult = [&results](const Element &e) {
        return std::any_of(results.cbegin(), results.cend(),
                           [&e](const Result &r) { return isControl(e, r.control); });
    };
    const auto valueOf = [](const Element &e, const Result &r) {
        if (!e.value.isEmpty())
            return e.value;
        return e.name.startsWith(r.caption) ? e.name.mid(r.caption.size()).trimmed() : QString();
    };
    const auto valuesShown = [&](const QList<Element> &elements) {
        return std::all_of(results.cbegin(), results.cend(), [&](const Result &r) {
            const Element *e = byControl(elements, r.control);
            return e && !valueOf(*e, r).isEmpty() && (r.value.isEmpty() || valueOf(*e, r).contains(r.value));
        });
    };
    for (QDeadlineTimer deadline(5000);;) {
        now = m_program->elements(&fault, isResult);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (valuesShown(now) || deadline.hasExpired())
            break;
    }
    for (const Result &r : results) {
        const Element *e = byControl(now, r.control);
        QVERIFY2(e, qPrintable(u"no result "_s + r.control + u" among:\n"_s + describe(now)));
        QVERIFY2(e->name.startsWith(r.caption) || e->labelledBy.startsWith(r.caption),
                 qPrintable(e->name + u" / labelled by "_s + e->labelledBy));
        const QString value = valueOf(*e, r);
        if (value.isEmpty())
            qInfo("%s: the client reads no value (name \"%s\")", r.control.data(), qUtf8Printable(e->name));
        else if (!r.value.isEmpty())
            QCOMPARE(value.section(u' ', 0, 0), r.value); // "7.5 折": the value, then the caption after it
    }
}

// What the client cannot read of a result under Wine (its value, and that it was announced), read through
// Qt's accessibility interfaces of the window on the windows platform in this process: each result is
// labelled by its caption, shows its value as its text, and is announced with its caption and value once its
// button is pressed (Qt 6.8's windows platform raises an announcement as a UI Automation notification, which
// Narrator and NVDA speak).
void UiAutomationTest::resultsThroughQtInterfaces() {
    QFETCH(QString, page);
    QFETCH(QList<Typed>, typed);
    QFETCH(QString, buttonName);
    QFETCH(QList<Result>, results);
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    WindowFixture f;
    QVERIFY(f.showPage(page));
    QVERIFY2(activateBridge(f.window), "Qt's UI Automation bridge did not become active when a client asked");
    static QStringList announced;
    announced.clear();
    const QAccessible::UpdateHandler programs =
        QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Announcement)
                announced << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        });
    const auto stop = qScopeGuard([programs] { QAccessible::installUpdateHandler(programs); });
    for (const Typed &t : typed)
        f.type(t.box, t.text);
    f.press(buttonName);
    QTRY_VERIFY(!announced.isEmpty());
    QTest::qWait(100); // nothing more is announced for one press
    QCOMPARE(announced.size(), 1);
    for (const Result &r : results) {
        const QString value = r.fakeValue.isEmpty() ? r.value : r.fakeValue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.control(r.control));
        QVERIFY(iface);
        // Its captions (the box between two: "相当于打…折"), each tied to it as the label that names it.
        const QStringList parts = r.caption.split(u'…');
        QStringList labels;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        labels.sort();
        QStringList expected = parts;
        expected.sort();
        QCOMPARE(labels, expected);
        QVERIFY2(!iface->text(QAccessible::Name).contains(value),
                 "the value is in the name as well as the text");
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY2(text, "no text to read");
        QCOMPARE(text->text(0, text->characterCount()), value);
        for (const QString &part : parts)
            QVERIFY2(announced.first().contains(part), qPrintable(announced.first()));
        QVERIFY2(announced.first().contains(value), qPrintable(announced.first()));
    }
}

// A screen reader (Narrator, NVDA) hears a result as a UI Automation notification raised when it appears
// (Qt 6.8 raises one for each announcement): a client that listens hears the discount with its caption after
// 转换. Where the client cannot register for notifications, or its system never delivers them, the test says
// so and skips: the announcement itself is checked through Qt's interfaces (resultsThroughQtInterfaces).
void UiAutomationTest::resultsAreHeardAsNotifications() {
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    static NotificationListener listener;
    const QString refused = listenForNotifications(m_program->window(), &listener);
    if (!refused.isEmpty())
        QSKIP(qPrintable(u"no notifications for this client: "_s + refused));
    QString fault;
    const QList<Element> now =
        m_program->goTo({u"实用工具"_s, u"返卷→打折转换器"_s}, rebatepage::Page, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (const auto &[box, text] :
         {std::pair{rebatepage::SpendBox, u"200"_s}, {rebatepage::RebateBox, u"50"_s}}) {
        QVERIFY2(m_program->clickOn(
                     now, [&](const Element &e) { return isControl(e, box); }, &fault),
                 qPrintable(fault));
        pressKey('A', true);
        typeText(text);
    }
    QVERIFY2(
        m_program->clickOn(
            now,
            [](const Element &e) { return e.name == u"转换"_s && e.controlType == UIA_ButtonControlTypeId; },
            &fault),
        qPrintable(fault));
    // 200 spent for 50 back: 200 / 250 of the price, 8 折.
    const auto heardIt = [] {
        const QStringList heard = listener.heard();
        return std::any_of(heard.cbegin(), heard.cend(),
                           [](const QString &t) { return t.contains(u"相当于打"_s) && t.contains(u'8'); });
    };
    for (QDeadlineTimer deadline(10000); !heardIt() && !deadline.hasExpired();)
        QTest::qWait(100);
    if (!heardIt() && wineVersion())
        QSKIP(qPrintable(u"Wine %1 delivers no notification to the client (heard: %2)"_s.arg(
            wineVersion()->toString(), listener.heard().join(u" | "_s))));
    QVERIFY2(heardIt(), qPrintable(listener.heard().join(u" | "_s)));
}

// The node functions' walk (UiaNavigate), their search (UiaFind) and the COM client (ElementFromHandle,
// FindAll) read the same elements, with the same names, types and ids.
void UiAutomationTest::threeClientsReadTheSameTree() {
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    QString fault;
    const QList<Element> walked = m_program->walked(&fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(walked.size() > 10);
    const QList<Element> found = m_program->elements(&fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QList<Element> com = m_program->comFound(&fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(found == walked, qPrintable(describe(found) + u"\n---\n"_s + describe(walked)));
    // Wine 10's COM client gives no AutomationId (get_CurrentAutomationId answers an empty one): there the
    // names and types are compared, the ids wherever the client gives them.
    const bool comIds =
        std::any_of(com.cbegin(), com.cend(), [](const Element &e) { return !e.automationId.isEmpty(); });
    QList<Element> comparable = walked;
    if (!comIds) {
        qInfo("the COM client gives no AutomationId");
        for (Element &e : comparable)
            e.automationId.clear();
    }
    QVERIFY2(com.size() == comparable.size(),
             qPrintable(describe(com) + u"\n---\n"_s + describe(comparable)));
    for (qsizetype i = 0; i < com.size(); ++i) {
        const bool clock = walked.at(i).automationId.endsWith(u".panel3"_s) ||
                           walked.at(i).automationId.endsWith(u".panel4"_s);
        QVERIFY2((clock || com.at(i).name == comparable.at(i).name) &&
                     com.at(i).controlType == comparable.at(i).controlType &&
                     com.at(i).automationId == comparable.at(i).automationId,
                 qPrintable(describe(com) + u"\n---\n"_s + describe(comparable)));
    }
}

// No container that a screen reader announces is unnamed: tab controls, their stacks of pages, the pages, the
// status bar and its panels, and every other element a client finds.
void UiAutomationTest::noContainerIsUnnamed() {
    if (!m_unusable.isEmpty())
        QSKIP(qPrintable(m_unusable));
    QString fault;
    const QList<Element> now = m_program->elements(&fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QStringList unnamed;
    for (const Element &e : now)
        if (e.name.trimmed().isEmpty())
            unnamed << u"[%1] %2"_s.arg(e.controlType).arg(e.automationId);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

QTEST_MAIN(UiAutomationTest)
#include "tst_uiautomation.moc"
