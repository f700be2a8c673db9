// SPDX-License-Identifier: GPL-3.0-or-later
// The real window as morvela.exe shows it: on the windows platform (a native window, not the offscreen one
// the other test programs use) and in the Windows style. Its frame as Windows itself reports it, and its
// looks behind an open message box.
#include "ProcessWindows.h"
#include "app/ApplicationIdentity.h"
#include "support/LooksBehindBox.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QStyle>
#include <QtTest>

#include <windows.h>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

class NativeWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theWindowsVistaStyleIsChosenWhateverQtWouldPick();
    void frameHasNoMaximizeButtonAndNoSizingBorder();
    void textBoxesKeepTheirLooksBehindTheBox_data();
    void textBoxesKeepTheirLooksBehindTheBox();
};

void NativeWindowTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), u"windows"_s);
    applyApplicationIdentity(); // as main() does before the window
    QCOMPARE(QApplication::style()->name(), u"windowsvista"_s);
}

// Qt picks its Windows 11 style on Windows 11 (under Wine, which reports Windows 10, the Vista style): the
// program chooses the Vista style itself, whichever style was active before.
void NativeWindowTest::theWindowsVistaStyleIsChosenWhateverQtWouldPick() {
    QVERIFY(QApplication::setStyle(u"fusion"_s));
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
    applyApplicationIdentity();
    QCOMPARE(QApplication::style()->name(), u"windowsvista"_s);
}

// What Windows knows of the frame: a caption with the system menu, minimize and close; no maximize button
// and no sizing border, so the frame can be neither maximized nor dragged to another size.
void NativeWindowTest::frameHasNoMaximizeButtonAndNoSizingBorder() {
    WindowFixture f;
    f.window.show();
    const auto hwnd = reinterpret_cast<HWND>(f.window.winId());
    QVERIFY(IsWindow(hwnd));
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    QVERIFY2(!(style & WS_MAXIMIZEBOX), "a maximize button");
    QVERIFY2(!(style & WS_THICKFRAME), "a sizing border");
    QVERIFY2(style & WS_MINIMIZEBOX, "no minimize button");
    QVERIFY2(style & WS_SYSMENU, "no system menu (and so no close button)");
    QVERIFY2((style & WS_CAPTION) == WS_CAPTION, "no title bar");

    RECT client{};
    QVERIFY(GetClientRect(hwnd, &client));
    QCOMPARE(client.right - client.left, 993);
    QCOMPARE(client.bottom - client.top, 610);
}

void NativeWindowTest::textBoxesKeepTheirLooksBehindTheBox_data() {
    QTest::addColumn<int>("index");
    const QList<QuestionPage> pages = pagesWithTextBoxes();
    for (int i = 0; i < pages.size(); ++i)
        QTest::newRow(pages.at(i).name) << i;
}

// The window is disabled behind a box but keeps its looks; the Windows style draws a disabled box's
// background in a grey of its own unless the box's colours say otherwise.
void NativeWindowTest::textBoxesKeepTheirLooksBehindTheBox() {
    QFETCH(int, index);
    // Wine 10's theme leaves four pixels at each end of a box frame's top and bottom lines unpainted (beside
    // the rounded corners, within 9 pixels of each end), and the Vista style paints theme parts through a
    // buffer it reuses, so those pixels show whatever was drawn there before: in the saved grabs the same
    // box, enabled or not, has them in the frame's grey in one grab and white in another, box after box in no
    // order. They are left out there; every other pixel of the frame, the background and the text is
    // compared.
    LeftOut leftOut;
    if (const std::optional<QVersionNumber> wine = wineVersion(); wine && wine->majorVersion() >= 10)
        leftOut = [](QSize size) {
            constexpr int End = 9;
            const int last = size.height() - 1, right = size.width() - End;
            return QList<QRect>{QRect(0, 0, End, 1), QRect(right, 0, End, 1), QRect(0, last, End, 1),
                                QRect(right, last, End, 1)};
        };
    const QStringList changed = textBoxesChangedBehindQuestion(pagesWithTextBoxes().at(index), leftOut);
    QVERIFY2(changed.isEmpty(), qPrintable(u"looks different behind the box: "_s + changed.join(u", ")));
}

QTEST_MAIN(NativeWindowTest)
#include "tst_nativewindow.moc"
