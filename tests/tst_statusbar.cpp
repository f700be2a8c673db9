// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: its five panels at start, and the date and time panels following the clock.

#include "app/StatusBar.h"
#include "support/TestHelpers.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

// Seconds and milliseconds default to 0.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return {QDate(y, mo, d), QTime(h, mi, s, ms)};
}

// The status bar is found by its object name.
StatusBar *barOf(const WindowFixture &f) {
    return f.find<StatusBar>(u"StatusBar1"_s);
}

// Panel number 1 … 5 of the status bar, by its name.
QLabel *panelOf(const WindowFixture &f, int number) {
    // This returns nullptr when the bar is not found. It also returns nullptr when no direct child
    // label has the name panelN, so labels nested deeper are never matched.
    StatusBar *bar = barOf(f);
    return bar ? bar->findChild<QLabel *>(u"panel%1"_s.arg(number), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

// Every slot builds its own WindowFixture, so the fake clock starts at the same moment in each
// test, and each test sets it on from there.
class StatusBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panelsAtStart_data();
    void panelsAtStart();
    void panelsShowTheClockAtStart();
    void refreshFollowsTheClock_data();
    void refreshFollowsTheClock();
    void panelsUpdateThemselvesAtTheTurnOfTheMinute_data();
    void panelsUpdateThemselvesAtTheTurnOfTheMinute();
    void nextReadingIsAtTheStartOfTheNextMinute_data();
    void nextReadingIsAtTheStartOfTheNextMinute();
};

void StatusBarTest::panelsAtStart_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text"); // empty for the date and time panels, checked below
    // Widths 2400, 3200, 1800, 1440 twips, and the rest of the 993-pixel bar.
    QTest::newRow("1 developer") << 1 << 0 << 160 << u"   软件开发：  莫薇拉"_s;
    // At 15 twips per pixel the widths come out as 160, 213, 120 and 96 pixels; 3200/15 = 213.3 is
    // cut to 213. Each left is the previous left plus its width, and 993 − 589 leaves 404 for
    // panel 5.
    QTest::newRow("2 e-mail") << 2 << 160 << 213 << u"  作者邮箱：morvela@example.com"_s;
    QTest::newRow("3 date") << 3 << 373 << 120 << QString();
    QTest::newRow("4 time") << 4 << 493 << 96 << QString();
    QTest::newRow("5 empty") << 5 << 589 << 404 << QString();
}

void StatusBarTest::panelsAtStart() {
    QFETCH(int, panel);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(QString, text);
    WindowFixture f;
    StatusBar *bar = barOf(f);
    QVERIFY(bar);
    // Exactly five labels are direct children of the bar; no extra or missing panel is allowed.
    QCOMPARE(bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).size(), 5);
    QLabel *label = panelOf(f, panel);
    QVERIFY(label);
    QCOMPARE(label->x(), left);
    QCOMPARE(label->width(), width);
    QCOMPARE(label->height(), 26);
    QCOMPARE(label->frameShape(), QFrame::Panel);
    QCOMPARE(label->frameShadow(), QFrame::Sunken);
    QVERIFY(label->alignment() & Qt::AlignLeft);
    QVERIFY(label->isEnabled());
    QVERIFY(!label->isHidden());
    // The date and time texts depend on the clock, so they are compared in the other tests.
    if (panel != 3 && panel != 4)
        QCOMPARE(label->text(), text);
}

void StatusBarTest::panelsShowTheClockAtStart() {
    WindowFixture f; // the fake clock stands at 2009-07-23 21:27:05
    QCOMPARE(panelOf(f, 3)->text(), test::regional(u"2009-7-23"_s));
    QCOMPARE(panelOf(f, 4)->text(), u"21:27"_s);
}

void StatusBarTest::refreshFollowsTheClock_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("a minute on") << at(2009, 7, 23, 21, 28) << test::regional(u"2009-7-23"_s)
                                 << test::regional(u"21:28"_s);
    QTest::newRow("next day, midnight")
        << at(2009, 7, 24, 0, 0) << test::regional(u"2009-7-24"_s) << test::regional(u"0:00"_s);
    // At 9:05:59 the seconds are dropped, not rounded. The hour has no leading zero, while the
    // minutes keep two digits.
    QTest::newRow("one-digit hour") << at(2009, 7, 24, 9, 5, 59) << test::regional(u"2009-7-24"_s)
                                    << test::regional(u"9:05"_s);
    QTest::newRow("new year") << at(2010, 1, 1, 0, 1) << test::regional(u"2010-1-1"_s)
                              << test::regional(u"0:01"_s);
}

void StatusBarTest::refreshFollowsTheClock() {
    QFETCH(QDateTime, moment);
    QFETCH(QString, date);
    QFETCH(QString, time);
    WindowFixture f;
    // Setting the clock alone does not change the panels. Only refresh, or the bar's own timer,
    // reads the clock again.
    f.platform.clock.set(moment);
    barOf(f)->refresh();
    QCOMPARE(panelOf(f, 3)->text(), date);
    QCOMPARE(panelOf(f, 4)->text(), time);
    // The fixed panels stay as they were.
    QCOMPARE(panelOf(f, 1)->text(), u"   软件开发：  莫薇拉"_s);
    // Panel 5 keeps its empty text after a refresh.
    QCOMPARE(panelOf(f, 5)->text(), QString());
}

// The clock is set just before a change of minute (or of day): the bar reads it again by itself.
void StatusBarTest::panelsUpdateThemselvesAtTheTurnOfTheMinute_data() {
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("minute") << at(2009, 7, 23, 21, 27, 59, 950) << at(2009, 7, 23, 21, 28)
                            << test::regional(u"2009-7-23"_s) << test::regional(u"21:28"_s);
    QTest::newRow("day") << at(2009, 7, 23, 23, 59, 59, 950) << at(2009, 7, 24, 0, 0)
                         << test::regional(u"2009-7-24"_s) << test::regional(u"0:00"_s);
}

// The clock is set 50 ms before the change, then refresh arms the bar's timer for the next minute.
void StatusBarTest::panelsUpdateThemselvesAtTheTurnOfTheMinute() {
    QFETCH(QDateTime, before);
    QFETCH(QDateTime, after);
    QFETCH(QString, date);
    QFETCH(QString, time);
    WindowFixture f;
    f.platform.clock.set(before);
    barOf(f)->refresh();
    // This makes sure the expected text is not already shown, so the QTRY_COMPARE below can only
    // pass if the bar updates itself.
    QVERIFY(panelOf(f, 4)->text() != time);
    // The clock moves on before the timer fires, so the timer's reading sees the new minute.
    f.platform.clock.set(after);
    // QTRY_COMPARE keeps running the event loop until the timer has fired and the text matches, or
    // its timeout runs out.
    QTRY_COMPARE(panelOf(f, 4)->text(), time);
    QCOMPARE(panelOf(f, 3)->text(), date);
}

void StatusBarTest::nextReadingIsAtTheStartOfTheNextMinute_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<int>("toNextMinute"); // milliseconds
    // 60000 − 5000 leaves 55000 ms; on the exact minute a full 60000 is expected rather than 0; at
    // 59.500 only 500 ms remain.
    QTest::newRow("21:27:05") << at(2009, 7, 23, 21, 27, 5) << 55000;
    QTest::newRow("on the minute") << at(2009, 7, 23, 21, 27, 0) << 60000;
    QTest::newRow("21:27:59.500") << at(2009, 7, 23, 21, 27, 59, 500) << 500;
}

void StatusBarTest::nextReadingIsAtTheStartOfTheNextMinute() {
    QFETCH(QDateTime, moment);
    QFETCH(int, toNextMinute);
    WindowFixture f;
    f.platform.clock.set(moment);
    barOf(f)->refresh();
    const QList<QTimer *> timers = barOf(f)->findChildren<QTimer *>();
    // Construction plus one refresh leaves exactly one QTimer under the bar.
    QCOMPARE(timers.size(), 1);
    QTimer *timer = timers.first();
    QVERIFY(timer->isActive());
    // The timer must be armed and single-shot.
    QVERIFY(timer->isSingleShot());
    // Set for just after the minute changes, never before it.
    QVERIFY2(timer->interval() >= toNextMinute && timer->interval() <= toNextMinute + 100,
             qPrintable(QString::number(timer->interval())));
}

QTEST_MAIN(StatusBarTest)
#include "tst_statusbar.moc"
