// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real window opens on a Windows desktop with a task bar: under Wine, on a Wine desktop that shows
// Wine's own task bar (so the monitor's work area is the screen less the task bar's strip), drawn on an X
// display, at the display scale the run names (96 or 144 dots per inch: 100 % or 150 %). The frame, title bar
// included, lies inside the work area of the monitor under the pointer, centred where it fits and from the
// work area's left or top edge where it does not; a move by the user (a drag on the title bar) and a restore
// from minimised keep the user's place.
//
// scripts/wine-desktop-test.sh makes the desktop (windows/CMakeLists.txt names its size and scale):
//   MORVELA_WINE_DESKTOP_SIZE  the desktop's size (WIDTHxHEIGHT), which the monitor must have
//   MORVELA_WINE_LOGPIXELS     the dots per inch the run set, which the window must have been given
// Every place and size here is in Windows' own pixels, as the user sees them: the program is aware of the
// scale (Qt's windows platform), so Windows reports the frame, the monitor and its work area unscaled.
#include "app/ApplicationIdentity.h"
#include "support/FramePlacement.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <thread>

#include <windows.h>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

QRect qRect(const RECT &r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

HWND handleOf(const QWidget &window) {
    return reinterpret_cast<HWND>(window.winId());
}

// The frame as Windows has it, title bar and border included.
QRect frameOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return qRect(r);
}

// The window's client area (where Qt draws) on the screen.
QRect clientOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    return QRect(corner.x, corner.y, r.right - r.left, r.bottom - r.top);
}

struct Monitor {
    QRect screen;
    QRect workArea;
};

Monitor monitorAt(POINT point) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONULL), &info);
    return {qRect(info.rcMonitor), qRect(info.rcWork)};
}

// Waits up to 5 s for `condition`, off the window's thread (which answers it meanwhile).
template <class Condition> bool waitUntil(Condition condition) {
    for (int waited = 0; waited < 5000; waited += 10) {
        if (condition())
            return true;
        Sleep(10);
    }
    return condition();
}

// Sends the mouse as the user's hand moves it: absolute moves over the whole virtual screen.
void sendMouse(QPoint to, DWORD buttons) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = LONG((qint64(to.x() - left) * 65535 + (width - 1) / 2) / (width - 1));
    input.mi.dy = LONG((qint64(to.y() - top) * 65535 + (height - 1) / 2) / (height - 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | buttons;
    SendInput(1, &input, sizeof input);
}

} // namespace

class PlacementOnWineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void opensCentredInTheWorkAreaUnderThePointer();
    void movingByHandAndRestoringKeepTheUsersPlace();

private:
    // Shows the window and waits until it is on screen and the program has handled what showing it brought.
    static bool showAndSettle(MainWindow &window);
    // Lets the program handle every message and event so far: Windows' (the window's own) and Qt's.
    static void settle(HWND hwnd);
    int slack() const { return m_dpi == 96 ? 1 : 2; }

    int m_dpi = 0;
    Monitor m_monitor;
    POINT m_pointer{};
};

// The desktop is what the run asked for, or the tests would prove nothing: the scale is the one set, and the
// work area of the monitor is smaller than the monitor by the task bar, which lies outside it.
void PlacementOnWineTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), u"windows"_s);
    applyApplicationIdentity(); // as main() does before the window
    m_dpi = qEnvironmentVariableIntValue("MORVELA_WINE_LOGPIXELS");
    QVERIFY2(m_dpi == 96 || m_dpi == 144,
             "MORVELA_WINE_LOGPIXELS names no scale (scripts/wine-desktop-test.sh)");
    QCOMPARE(int(GetDpiForSystem()), m_dpi);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), m_dpi / 96.0);

    const HWND taskBar = FindWindowW(L"Shell_TrayWnd", nullptr);
    QVERIFY2(taskBar && IsWindowVisible(taskBar), "no task bar on the desktop");
    RECT bar{};
    QVERIFY(GetWindowRect(taskBar, &bar));
    const QRect taskBarRect = qRect(bar);
    m_pointer = {LONG(taskBarRect.center().x()), LONG(taskBarRect.top() / 2)};
    const auto leavesOutTheTaskBar = [&] {
        m_monitor = monitorAt(m_pointer);
        return m_monitor.screen.contains(taskBarRect) && !m_monitor.workArea.intersects(taskBarRect) &&
               m_monitor.screen.contains(m_monitor.workArea) && m_monitor.workArea != m_monitor.screen;
    };
    // The task bar reserves its strip once it is on screen.
    const bool reserved = QTest::qWaitFor(leavesOutTheTaskBar);
    const QString size = u"%1x%2"_s.arg(m_monitor.screen.width()).arg(m_monitor.screen.height());
    QCOMPARE(size, qEnvironmentVariable("MORVELA_WINE_DESKTOP_SIZE"));
    const QString desktop = u"monitor "_s + rectText(m_monitor.screen) + u", work area "_s +
                            rectText(m_monitor.workArea) + u", task bar "_s + rectText(taskBarRect);
    QVERIFY2(reserved, qPrintable(u"the work area does not leave out the task bar: "_s + desktop));
    qInfo("%s", qPrintable(desktop));
}

// Every window opens where the user's mouse is (the program was just started from there).
void PlacementOnWineTest::init() {
    QVERIFY(SetCursorPos(m_pointer.x, m_pointer.y));
}

void PlacementOnWineTest::settle(HWND hwnd) {
    // Twice: what the window does on Windows' answers (a move, a new frame) is answered in turn. A message
    // sent to the window is handled after every message posted to it before.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        SendMessageW(hwnd, WM_NULL, 0, 0);
        QCoreApplication::processEvents();
    }
}

bool PlacementOnWineTest::showAndSettle(MainWindow &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qWarning("the window was not exposed");
        return false;
    }
    const HWND hwnd = handleOf(window);
    if (!QTest::qWaitFor([&] { return IsWindowVisible(hwnd) && !IsIconic(hwnd); })) {
        qWarning("the window is not on screen");
        return false;
    }
    settle(hwnd);
    return true;
}

void PlacementOnWineTest::opensCentredInTheWorkAreaUnderThePointer() {
    WindowFixture f(WindowFixture::Pages::BuiltWhenShown);
    QVERIFY(showAndSettle(f.window));
    const HWND hwnd = handleOf(f.window);
    QCOMPARE(int(GetDpiForWindow(hwnd)), m_dpi);
    const QRect frame = frameOf(hwnd);
    const QRect client = clientOf(hwnd);
    // Windows drew a frame with a title bar above the window (taller at the larger scale).
    QVERIFY2(client.top() - frame.top() >= 15 * m_dpi / 96,
             qPrintable(u"no title bar: frame "_s + rectText(frame) + u", window "_s + rectText(client)));
    const QRect area = m_monitor.workArea;
    const QString where = u"frame "_s + rectText(frame) + u" in the work area "_s + rectText(area) + u": "_s;
    QVERIFY2(area.contains(frame), qPrintable(where + u"not inside it"_s));
    // Windows 10 draws the resize border round a window's left, right and bottom edges invisibly (outside
    // what the user sees as the frame), and Qt counts the frame without it. Wine draws no invisible border,
    // only a thinner visible one: the frame that is centred is the drawn one less Windows' resize border on
    // those three edges.
    const int resizeBorder = GetSystemMetricsForDpi(SM_CXSIZEFRAME, UINT(m_dpi));
    const QRect counted = frame.adjusted(resizeBorder, 0, -resizeBorder, -resizeBorder);
    const QString across =
        misplacement("across", counted.x(), counted.width(), area.x(), area.width(), slack());
    const QString centring = where + u"counted as "_s + rectText(counted) + u": "_s;
    QVERIFY2(across.isEmpty(), qPrintable(centring + across));
    const QString down =
        misplacement("down", counted.y(), counted.height(), area.y(), area.height(), slack());
    QVERIFY2(down.isEmpty(), qPrintable(centring + down));
}

// The user drags the window by its title bar, minimises it and brings it back (as the task bar does): it
// stays where the user put it, both times.
void PlacementOnWineTest::movingByHandAndRestoringKeepTheUsersPlace() {
    WindowFixture f(WindowFixture::Pages::BuiltWhenShown);
    QVERIFY(showAndSettle(f.window));
    const HWND hwnd = handleOf(f.window);
    const QRect placed = frameOf(hwnd);
    const QRect client = clientOf(hwnd);
    // A point on the title bar, clear of its icon and buttons.
    const QPoint grip((placed.left() + placed.right()) / 2, (placed.top() + client.top()) / 2);
    QCOMPARE(LRESULT(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(grip.x(), grip.y()))),
             LRESULT(HTCAPTION));
    const QPoint by(-60, -20);
    // The hand, on a thread of its own, while the window's thread runs Windows' move loop: it presses the
    // button on the title bar, waits for the move to begin, moves in steps (each followed by the frame) and
    // lets go.
    const DWORD windowThread = GetWindowThreadProcessId(hwnd, nullptr);
    const auto inMoveLoop = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(windowThread, &info) && (info.flags & GUI_INMOVESIZE);
    };
    QString handFailed;
    std::thread hand([&] {
        sendMouse(grip, 0);
        sendMouse(grip, MOUSEEVENTF_LEFTDOWN);
        if (!waitUntil(inMoveLoop))
            handFailed = u"no move began"_s;
        for (int step = 1; step <= 4 && handFailed.isEmpty(); ++step) {
            const QPoint to = grip + by * step / 4;
            sendMouse(to, 0);
            if (!waitUntil([&] { return frameOf(hwnd).topLeft() == placed.topLeft() + by * step / 4; }))
                handFailed = u"the frame did not follow the mouse to (%1, %2)"_s.arg(to.x()).arg(to.y());
        }
        sendMouse(grip + by, MOUSEEVENTF_LEFTUP);
    });
    const bool dropped =
        QTest::qWaitFor([&] { return frameOf(hwnd) == placed.translated(by) && !inMoveLoop(); });
    hand.join();
    QVERIFY2(handFailed.isEmpty(), qPrintable(handFailed));
    QVERIFY2(dropped, qPrintable(u"dragged by (-60, -20) from "_s + rectText(placed) + u", the frame is "_s +
                                 rectText(frameOf(hwnd))));
    settle(hwnd);
    const QRect moved = frameOf(hwnd);
    QCOMPARE(moved, placed.translated(by));

    SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    QVERIFY(QTest::qWaitFor([&] { return IsIconic(hwnd) && f.window.isMinimized(); }));
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    QVERIFY(QTest::qWaitFor([&] { return !IsIconic(hwnd) && !f.window.isMinimized(); }));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    settle(hwnd);
    QCOMPARE(frameOf(hwnd), moved);
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    PlacementOnWineTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placementonwine.moc"
