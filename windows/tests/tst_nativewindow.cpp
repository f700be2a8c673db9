// SPDX-License-Identifier: GPL-3.0-or-later
// The real window as morvela.exe shows it: on the windows platform (a native window, not the offscreen one
// the other test programs use) and in the Windows style. Its frame as Windows itself reports it, and its
// looks behind an open message box.
#include "app/ApplicationIdentity.h"
#include "support/LooksBehindBox.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QStyle>
#include <QtTest>

#include <cstdlib>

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
    // Under Wine 10 a box's blinking text cursor shows in one grab and not in the other (a line of 16 pixels
    // at the text's start), which this comparison cannot tell from a change of looks yet.
    using Version = const char *(CDECL *)();
    if (const FARPROC found = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
        found && std::atoi(reinterpret_cast<Version>(reinterpret_cast<void (*)()>(found))()) >= 10)
        QSKIP("under Wine 10 the text cursor's phase differs between the grabs");
    const QStringList changed = textBoxesChangedBehindQuestion(pagesWithTextBoxes().at(index));
    QVERIFY2(changed.isEmpty(), qPrintable(u"looks different behind the box: "_s + changed.join(u", ")));
}

QTEST_MAIN(NativeWindowTest)
#include "tst_nativewindow.moc"
