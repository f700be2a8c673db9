// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real window opens on a real X11 desktop: Xvfb, openbox drawing the frames, a task bar along the
// left of the first screen and a panel along the top of every screen (both reserve their strip, so the work
// area is smaller than the screen), one screen or two side by side (RandR monitors), the mouse pointer on
// either, at the scale the run names (QT_SCALE_FACTOR). The frame, title bar included, lies inside the work
// area of the screen under the pointer, centred where it fits and from the work area's left or top edge where
// it does not; a move by the user (asked of the window manager, as a task bar or pager does) and a restore
// from minimised keep the user's place.
//
// Each run of this program is one desktop (CTest runs it once per screen layout, pointer and scale; see
// tests/x11/CMakeLists.txt), set by the environment:
//   MORVELA_X11_SCREENS      1 or 2 screens: 1280 x 1024, then 1600 x 1200 to its right
//   MORVELA_X11_POINTER_ON   the screen the pointer is on when the window opens: 0 (the first) or 1
//   QT_SCALE_FACTOR          the display scale (1 or 1.5)
// Without Xvfb the tests are skipped, saying so, unless MORVELA_REQUIRE_X11 is set (scripts/test.sh sets it).
// Every place and size here is the X server's own pixels, as the window manager and the user see them.
#include "app/ApplicationIdentity.h"
#include "platform/ScreenWorkAreas.h"
#include "support/FramePlacement.h"
#include "support/WindowFixture.h"
#include "x11/X11Desktop.h"

#include <QApplication>
#include <QtTest>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

// The desktop's layout, and what it leaves for windows, written out by hand.
const QRect FirstScreen(0, 0, 1280, 1024);
const QRect SecondScreen(1280, 0, 1600, 1200);
const int TaskBarWidth = 60; // along the left of the first screen
const int PanelHeight = 40;  // along the top of every screen
const QRect FirstWorkArea(60, 40, 1220, 984);
const QRect SecondWorkArea(1280, 40, 1600, 1160);

int screenCount() {
    return qEnvironmentVariableIntValue("MORVELA_X11_SCREENS") == 2 ? 2 : 1;
}

int pointerScreen() {
    return screenCount() == 2 ? qEnvironmentVariableIntValue("MORVELA_X11_POINTER_ON") : 0;
}

QList<X11Desktop::Panel> panels() {
    const QRect root = screenCount() == 2 ? FirstScreen | SecondScreen : FirstScreen;
    return {{X11Desktop::Panel::Left, TaskBarWidth, QRect(0, 0, TaskBarWidth, FirstScreen.height())},
            {X11Desktop::Panel::Top, PanelHeight, QRect(0, 0, root.width(), PanelHeight)}};
}

} // namespace

class PlacementOnX11Test : public QObject {
    Q_OBJECT
public:
    PlacementOnX11Test(X11Desktop *desktop, QString whyNot)
        : m_desktop(desktop), m_whyNot(std::move(whyNot)) {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void opensCentredInTheWorkAreaUnderThePointer();
    void movingByHandAndRestoringKeepTheUsersPlace();

private:
    // Shows the window and waits until the window manager has framed it and handled what the window asked.
    bool showAndSettle(MainWindow &window);
    // Waits until the window manager and the window have handled every request and event so far.
    bool settle();
    QRect workArea() const { return pointerScreen() == 1 ? SecondWorkArea : FirstWorkArea; }
    int slack() const { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? 3 : 1; }

    X11Desktop *m_desktop;
    QString m_whyNot;
};

void PlacementOnX11Test::initTestCase() {
    if (!m_desktop) {
        if (X11Desktop::serverProgram().isEmpty() && !qEnvironmentVariableIsSet("MORVELA_REQUIRE_X11"))
            QSKIP(qPrintable(u"no X11 desktop to place the window on: "_s + m_whyNot +
                             u" (scripts/install-deps.sh installs it)"_s));
        QFAIL(qPrintable(u"no X11 desktop to place the window on: "_s + m_whyNot));
    }
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QCOMPARE(QGuiApplication::screens().size(), screenCount());
    applyApplicationIdentity(); // as main() does before the window
}

// Every window opens where the user's mouse is (the program was just started from there).
void PlacementOnX11Test::init() {
    const QRect screen = pointerScreen() == 1 ? SecondScreen : FirstScreen;
    m_desktop->movePointer(screen.center());
}

bool PlacementOnX11Test::showAndSettle(MainWindow &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qWarning("the window was not exposed");
        return false;
    }
    const quint32 id = quint32(window.winId());
    if (!QTest::qWaitFor([&] { return m_desktop->isShown(id); })) {
        qWarning("the window manager did not frame and show the window");
        return false;
    }
    return settle();
}

bool PlacementOnX11Test::settle() {
    // Twice: what the window does on the window manager's answers (a move, a frame) is answered in turn.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        if (!m_desktop->syncWithWindowManager())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void PlacementOnX11Test::opensCentredInTheWorkAreaUnderThePointer() {
    WindowFixture f(WindowFixture::Pages::BuiltWhenShown);
    QVERIFY(showAndSettle(f.window));
    const quint32 id = quint32(f.window.winId());
    const QRect frame = m_desktop->frameOf(id);
    const QRect client = m_desktop->clientRectOf(id);
    // The window manager drew a frame with a title bar above the window.
    QVERIFY2(client.top() - frame.top() >= 10,
             qPrintable(u"no title bar: frame "_s + rectText(frame) + u", window "_s + rectText(client)));
    const QRect area = workArea();
    const QString where = u"frame "_s + rectText(frame) + u" in the work area "_s + rectText(area) + u": "_s;
    const QString across = misplacement("across", frame.x(), frame.width(), area.x(), area.width(), slack());
    QVERIFY2(across.isEmpty(), qPrintable(where + across));
    const QString down = misplacement("down", frame.y(), frame.height(), area.y(), area.height(), slack());
    QVERIFY2(down.isEmpty(), qPrintable(where + down));
}

// The user moves the window, minimises it and brings it back from the task bar: it stays where the user put
// it, both times.
void PlacementOnX11Test::movingByHandAndRestoringKeepTheUsersPlace() {
    WindowFixture f(WindowFixture::Pages::BuiltWhenShown);
    QVERIFY(showAndSettle(f.window));
    const quint32 id = quint32(f.window.winId());
    const QRect placed = m_desktop->frameOf(id);
    const QPoint by(40, -10);
    m_desktop->moveFrame(id, placed.topLeft() + by);
    QVERIFY(QTest::qWaitFor([&] { return m_desktop->frameOf(id).topLeft() != placed.topLeft(); }));
    QVERIFY(settle());
    const QRect moved = m_desktop->frameOf(id);
    QCOMPARE(moved, placed.translated(by));

    m_desktop->minimise(id);
    QVERIFY(QTest::qWaitFor([&] { return f.window.isMinimized() && !m_desktop->isShown(id); }));
    m_desktop->activate(id);
    QVERIFY(QTest::qWaitFor([&] { return !f.window.isMinimized() && m_desktop->isShown(id); }));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // openbox draws the frame growing back from the task bar: until it is whole again.
    QVERIFY(QTest::qWaitFor([&] { return m_desktop->frameOf(id).size() == moved.size(); }));
    QVERIFY(settle());
    QCOMPARE(m_desktop->frameOf(id), moved);
}

int main(int argc, char *argv[]) {
    // The desktop comes first and goes last: the application's connection to it is closed before it ends.
    X11Desktop desktop;
    QList<QSize> screens{FirstScreen.size()};
    if (screenCount() == 2)
        screens << SecondScreen.size();
    const bool started = desktop.start(screens, panels());
    if (started)
        qputenv("QT_QPA_PLATFORM", "xcb");
    readScreenWorkAreas(); // as main() does before the application
    QApplication app(argc, argv);
    PlacementOnX11Test test(started ? &desktop : nullptr, desktop.error());
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placementonx11.moc"
