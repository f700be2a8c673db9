// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens on a screen: centred on the work area, with the frame's top-left corner (and so the
// title bar, by which the window is moved) always inside the work area, at any display scale. Sizes are in
// Qt's device-independent pixels: at 150 % a 1280 x 1024 screen is 853 x 683 of them, less the task bar.
#include "app/WindowPlacement.h"

#include <QtTest>

using namespace morvela;

class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framePosition_data();
    void framePosition();
};

void WindowPlacementTest::framePosition_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("corner");
    // The window's client area is 993 x 610; a Windows 10 frame adds 8 px left, right and below, 31 px above.
    const QSize frame(1009, 649);
    QTest::newRow("100 %, 1920 x 1080, task bar below")
        << QRect(0, 0, 1920, 1040) << frame << QPoint(455, 195);
    QTest::newRow("100 %, 1280 x 1024") << QRect(0, 0, 1280, 984) << frame << QPoint(135, 167);
    // 1280 / 1.5 = 853.33: the window is wider than the screen, so it starts at the left edge.
    QTest::newRow("150 %, 1280 x 1024") << QRect(0, 0, 853, 656) << frame << QPoint(0, 3);
    QTest::newRow("150 %, 1280 x 800: too wide and too tall")
        << QRect(0, 0, 853, 507) << frame << QPoint(0, 0);
    QTest::newRow("200 %, 1920 x 1080") << QRect(0, 0, 960, 520) << frame << QPoint(0, 0);
    QTest::newRow("task bar on the left and on top") << QRect(62, 40, 791, 643) << frame << QPoint(62, 40);
    QTest::newRow("second screen to the right, too narrow")
        << QRect(1920, 0, 853, 656) << frame << QPoint(1920, 3);
    QTest::newRow("screen left of the primary, fits")
        << QRect(-1280, 0, 1280, 984) << frame << QPoint(-1145, 167);
    QTest::newRow("screen above the primary, too tall")
        << QRect(0, -600, 1280, 560) << frame << QPoint(135, -600);
    QTest::newRow("exactly the work area") << QRect(10, 20, 1009, 649) << frame << QPoint(10, 20);
}

void WindowPlacementTest::framePosition() {
    QFETCH(QRect, workArea);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    const QPoint placed = framePositionOnScreen(workArea, frame);
    QCOMPARE(placed, corner);
    QVERIFY(workArea.contains(placed));
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
