// SPDX-License-Identifier: GPL-3.0-or-later
// The pages under the regional forms users set: the schedule and note files, the date query reading back
// what "同步为今日日期" wrote, and the quadratic's numbers with the user's decimal separator. One table of
// forms; the expected texts are written out by hand from each row's forms.

#include "common/TextFileWriter.h"
#include "dates/DateQueryPage.h"
#include "note/StickyNotePage.h"
#include "platform/fakes/FakeRegionalSettings.h"
#include "schedule/SchedulePage.h"
#include "solvers/QuadraticPage.h"
#include "support/ExpectedSchedule.h"
#include "support/TestHelpers.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QtTest>

using namespace morvela;
using namespace Qt::StringLiterals;
using morvela::test::gbkLines;
using morvela::test::hexBytes;
using morvela::test::WindowFixture;

namespace {

const QDateTime July23Evening(QDate(2009, 7, 23), QTime(21, 27, 5));
const QDateTime August1Morning(QDate(2009, 8, 1), QTime(9, 5, 3));

// The forms of a row: short date, long time, short time (Qt's format letters), decimal separator, and
// the locale whose AM/PM texts they use.
RegionalForms formsOf(const QString &shortDate, const QString &longTime, const QString &shortTime,
                      const QString &separator, const QString &localeName) {
    RegionalForms forms;
    forms.shortDate = shortDate;
    forms.longTime = longTime;
    forms.shortTime = shortTime;
    forms.decimalSeparator = separator;
    forms.locale = QLocale(localeName);
    return forms;
}

// The table every test here reads: the forms, then what they give on 23 July 2009 at 21:27:05 (the
// schedule's file, title and last line), on 1 August 2009 at 9:05:03 (the note's first line, the date
// "同步为今日日期" writes), and for the quadratic 2x² − x = 0.375 (z as the user types it, the two roots,
// and z with the other separator, which is not a number).
void formsTable() {
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("shortTime");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("scheduleFile");
    QTest::addColumn<QString>("scheduleTitle");
    QTest::addColumn<QString>("scheduleLast");
    QTest::addColumn<QString>("noteLine");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    QTest::addColumn<QString>("otherZ");

    QTest::newRow("reference") << u"yyyy-M-d"_s << u"H:mm:ss"_s << u"H:mm"_s << u"."_s << u"C"_s
                               << u"D:\\2009-7-23 的日程表.txt"_s << u"2009-7-23 的日程表"_s
                               << u"制表时间： 2009-7-23 21:27:05"_s << u"2009-8-1 9:05:03 时创建的便纸条"_s
                               << u"2009-8-1"_s << u"0.375"_s << u"0.75"_s << u"-0.25"_s << u"0,375"_s;
    // The day before the month, year first: the fixed forms would read the date "同步为今日日期" writes
    // (2009-1-8 for 1 August) as 8 January, so the user's own form must be tried before them.
    QTest::newRow("year, day, month")
        << u"yyyy-d-M"_s << u"H:mm:ss"_s << u"H:mm"_s << u"."_s << u"C"_s << u"D:\\2009-23-7 的日程表.txt"_s
        << u"2009-23-7 的日程表"_s << u"制表时间： 2009-23-7 21:27:05"_s
        << u"2009-1-8 9:05:03 时创建的便纸条"_s << u"2009-1-8"_s << u"0.375"_s << u"0.75"_s << u"-0.25"_s
        << u"0,375"_s;
    // Day first with leading zeros and "/": no file name holds "/", so the name has "-" where the
    // date has "/"; the title keeps the user's form.
    QTest::newRow("en-GB") << u"dd/MM/yyyy"_s << u"HH:mm:ss"_s << u"HH:mm"_s << u"."_s << u"C"_s
                           << u"D:\\23-07-2009 的日程表.txt"_s << u"23/07/2009 的日程表"_s
                           << u"制表时间： 23/07/2009 21:27:05"_s << u"01/08/2009 09:05:03 时创建的便纸条"_s
                           << u"01/08/2009"_s << u"0.375"_s << u"0.75"_s << u"-0.25"_s << u"0,375"_s;
    // Month first and a 12-hour clock.
    QTest::newRow("en-US") << u"M/d/yyyy"_s << u"h:mm:ss AP"_s << u"h:mm AP"_s << u"."_s << u"C"_s
                           << u"D:\\7-23-2009 的日程表.txt"_s << u"7/23/2009 的日程表"_s
                           << u"制表时间： 7/23/2009 9:27:05 PM"_s << u"8/1/2009 9:05:03 AM 时创建的便纸条"_s
                           << u"8/1/2009"_s << u"0.375"_s << u"0.75"_s << u"-0.25"_s << u"0,375"_s;
    // Dots between the date's numbers, and the decimal comma.
    QTest::newRow("de-DE") << u"dd.MM.yyyy"_s << u"HH:mm:ss"_s << u"HH:mm"_s << u","_s << u"C"_s
                           << u"D:\\23.07.2009 的日程表.txt"_s << u"23.07.2009 的日程表"_s
                           << u"制表时间： 23.07.2009 21:27:05"_s << u"01.08.2009 09:05:03 时创建的便纸条"_s
                           << u"01.08.2009"_s << u"0,375"_s << u"0,75"_s << u"-0,25"_s << u"0.375"_s;
    // Dots in the time as well, no leading zeros.
    QTest::newRow("fi-FI") << u"d.M.yyyy"_s << u"H.mm.ss"_s << u"H.mm"_s << u","_s << u"C"_s
                           << u"D:\\23.7.2009 的日程表.txt"_s << u"23.7.2009 的日程表"_s
                           << u"制表时间： 23.7.2009 21.27.05"_s << u"1.8.2009 9.05.03 时创建的便纸条"_s
                           << u"1.8.2009"_s << u"0,375"_s << u"0,75"_s << u"-0,25"_s << u"0.375"_s;
    // A two-digit year, day first with "-".
    QTest::newRow("nl-NL") << u"d-M-yy"_s << u"H:mm:ss"_s << u"H:mm"_s << u","_s << u"C"_s
                           << u"D:\\23-7-09 的日程表.txt"_s << u"23-7-09 的日程表"_s
                           << u"制表时间： 23-7-09 21:27:05"_s << u"1-8-09 9:05:03 时创建的便纸条"_s
                           << u"1-8-09"_s << u"0,375"_s << u"0,75"_s << u"-0,25"_s << u"0.375"_s;
    // A Chinese Windows' own short date, with the 12-hour clock in Chinese (上午 / 下午).
    QTest::newRow("zh-CN 12-hour") << u"yyyy/M/d"_s << u"AP h:mm:ss"_s << u"AP h:mm"_s << u"."_s << u"zh_CN"_s
                                   << u"D:\\2009-7-23 的日程表.txt"_s << u"2009/7/23 的日程表"_s
                                   << u"制表时间： 2009/7/23 下午 9:27:05"_s
                                   << u"2009/8/1 上午 9:05:03 时创建的便纸条"_s << u"2009/8/1"_s << u"0.375"_s
                                   << u"0.75"_s << u"-0.25"_s << u"0,375"_s;
}

// Sets the row's forms on the fixture's platform.
void setForms(WindowFixture &f) {
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(QString, shortTime);
    QFETCH(QString, separator);
    QFETCH(QString, locale);
    f.platform.regional.set(formsOf(shortDate, longTime, shortTime, separator, locale));
}

} // namespace

class RegionalFormsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scheduleFile_data() { formsTable(); }
    void scheduleFile();
    void noteFile_data() { formsTable(); }
    void noteFile();
    void dateQueryReadsWhatTodayWrote_data() { formsTable(); }
    void dateQueryReadsWhatTodayWrote();
    void quadraticReadsTheUserSeparator_data() { formsTable(); }
    void quadraticReadsTheUserSeparator();
    void codePageOfTheForms_data();
    void codePageOfTheForms();
};

void RegionalFormsTest::scheduleFile() {
    QFETCH(QString, scheduleFile);
    QFETCH(QString, scheduleTitle);
    QFETCH(QString, scheduleLast);
    WindowFixture f;
    setForms(f);
    FakePlatform &p = f.platform;
    p.clock.set(July23Evening);
    QVERIFY(f.showPage(schedulepage::Page));
    f.press(schedulepage::StartButton);
    f.control<QLineEdit>(test::expectedSlots().at(0).box)->setText(u"起床"_s);
    p.dialogs.answer(DialogAnswer::Ok);
    f.press(schedulepage::SaveButton);

    QCOMPARE(p.dialogs.messages(), QStringList{u"日程表已成功保存到D盘根目录！"_s});
    QCOMPARE(p.files.paths(), QStringList{scheduleFile});
    QCOMPARE(p.files.bytes(scheduleFile),
             gbkLines(test::expectedScheduleLines(scheduleTitle, {{0, u"起床"_s}}, scheduleLast)));
}

void RegionalFormsTest::noteFile() {
    QFETCH(QString, noteLine);
    WindowFixture f;
    setForms(f);
    FakePlatform &p = f.platform;
    p.clock.set(August1Morning);
    QVERIFY(f.showPage(stickynotepage::Page));
    f.press(stickynotepage::NewButton);
    f.control<QPlainTextEdit>(stickynotepage::NoteBox)->setPlainText(u"开会"_s);
    p.dialogs.answer(DialogAnswer::Ok);
    f.press(stickynotepage::SaveButton);

    // The name holds the time as six digits, whatever the forms.
    const QString file = u"D:\\便纸条\u2014090503.txt"_s;
    QCOMPARE(p.files.paths(), QStringList{file});
    QCOMPARE(p.files.bytes(file), gbkLines({noteLine, QString(), u"开会"_s}));
}

void RegionalFormsTest::dateQueryReadsWhatTodayWrote() {
    QFETCH(QString, today);
    WindowFixture f;
    setForms(f);
    FakePlatform &p = f.platform;
    p.clock.set(August1Morning);
    QVERIFY(f.showPage(datequerypage::Page));
    f.press(datequerypage::TodayButton);
    QCOMPARE(f.control<QLineEdit>(datequerypage::DateBox)->text(), today);

    // 1 August 2009 is a Saturday, in week 31, the 213th day of the year.
    f.press(datequerypage::WeekdayButton);
    f.press(datequerypage::WeekButton);
    f.press(datequerypage::DayButton);
    QCOMPARE(p.dialogs.messages(), (QStringList{u"这一天是星期六。"_s, u"这一天处于这一年的第31周。"_s,
                                                u"这一天是这一年的第213天。"_s}));
}

void RegionalFormsTest::quadraticReadsTheUserSeparator() {
    QFETCH(QString, z);
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    QFETCH(QString, otherZ);
    WindowFixture f;
    setForms(f);
    QVERIFY(f.showPage(quadraticpage::Page));
    QLabel *x1Result = f.control<QLabel>(quadraticpage::X1Result);
    QLabel *x2Result = f.control<QLabel>(quadraticpage::X2Result);
    const QString x1Before = x1Result->text();
    const QString x2Before = x2Result->text();
    f.type(quadraticpage::E, u"2"_s);
    f.type(quadraticpage::F, u"-1"_s);

    // The other separator is no number: the roots stay as they were.
    f.type(quadraticpage::Z, otherZ);
    f.press(quadraticpage::SolveButton);
    QCOMPARE(x1Result->text(), x1Before);
    QCOMPARE(x2Result->text(), x2Before);

    f.type(quadraticpage::Z, z);
    f.press(quadraticpage::SolveButton);
    QCOMPARE(x1Result->text(), x1);
    QCOMPARE(x2Result->text(), x2);
    QVERIFY(f.platform.dialogs.shown().isEmpty());
}

void RegionalFormsTest::codePageOfTheForms_data() {
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Characters the code page lacks are "?" each; one beyond the BMP is one "?" too.
    QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS") << u"日本語 é"_s
                               << hexBytes("93 FA 96 7B 8C EA 20 3F 0D 0A");
    QTest::newRow("windows-1252") << QByteArray("windows-1252") << u"café 中\U0001F600"_s
                                  << hexBytes("63 61 66 E9 20 3F 3F 0D 0A");
    QTest::newRow("GBK") << QByteArray("GBK") << u"日程表 é"_s
                         << hexBytes("C8 D5 B3 CC B1 ED 20 A8 A6 0D 0A");
}

// The forms' own code page, as a user's system may have it.
void RegionalFormsTest::codePageOfTheForms() {
    QFETCH(QByteArray, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    if (!QStringEncoder(codePage.constData()).isValid())
        QSKIP("Qt here knows no code page by that name (built without ICU)");
    RegionalForms forms = formsOf(u"yyyy-M-d"_s, u"H:mm:ss"_s, u"H:mm"_s, u"."_s, u"C"_s);
    forms.codePage = codePage;
    const FakeRegionalSettings regional(forms);
    QCOMPARE(encodeAnsiLine(text, regional), bytes);
    // The encoder is fresh after a character it could not hold.
    QCOMPARE(encodeAnsiLine(u"abc"_s, regional), QByteArray("abc\r\n"));
}

QTEST_MAIN(RegionalFormsTest)
#include "tst_regionalforms.moc"
