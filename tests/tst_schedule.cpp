// SPDX-License-Identifier: GPL-3.0-or-later
// The slot table, the schedule file's name and its lines, checked without a window.

#include "common/AppTexts.h"
#include "common/TextFileWriter.h"
#include "platform/DiskFileSystem.h"
#include "platform/fakes/MemoryFileSystem.h"
#include "schedule/ScheduleExport.h"
#include "schedule/ScheduleSlot.h"
#include "support/ExpectedSchedule.h"
#include "support/TestHelpers.h"

#include <QSet>
#include <QtTest>

using namespace morvela;
using namespace Qt::StringLiterals;
using morvela::test::expectedScheduleLines;
using morvela::test::expectedSlots;
using morvela::test::gbkLines;
using morvela::test::hexBytes;
using morvela::test::writtenBytes;

namespace {

// One fixed day shared by the name, title and table tests. Evening is a moment on that day, so the
// last line of a normal export reads 2009-7-23 21:27:05.
const QDate July23(2009, 7, 23);
const QDateTime Evening(July23, QTime(21, 27, 5));

// The 38 expected lines, with the title and the last line in the user's forms.
QStringList expectedLines(const QString &title, const QMap<int, QString> &entries, const QString &last) {
    // Only the title and the last line pass through test::regional. The slot lines are compared as
    // they stand, since their times are fixed text with a full-width colon.
    return expectedScheduleLines(test::regional(title), entries, test::regional(last));
}

// Holds ScheduleSlotCount empty strings. Tests assign single indices such as texts[7] on this
// list, so it must be full length before any index is written.
QStringList emptySlots() {
    return QStringList(ScheduleSlotCount, QString());
}

} // namespace

// Checks the schedule functions without a window: the slot-to-box table, the file name built from
// a date, and the 38 lines with their encoded bytes.
class ScheduleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slotTableFollowsTheHourRule_data();
    void slotTableFollowsTheHourRule();
    void slotTableUsesEveryBoxOnce();

    void fileNameUnderTheReferenceDateForm_data();
    void fileNameUnderTheReferenceDateForm();
    void fileNameSafeTextReplacesForbiddenCharacters_data();
    void fileNameSafeTextReplacesForbiddenCharacters();
    void slashDateGivesANameTheDiskAccepts();

    void exampleFileIsExact();
    void emptyScheduleWritesAll38Lines();
    void emptySlotLineBytes();
    void midnightGivesTheDateAlone();
    void slotTextIsWrittenAsTyped();
    void shortSlotListCountsAsEmpty();
};

// Gives two rows per hour from 6 to 22, which makes 34 rows. For example h = 9 gives slot 6 as
// "09：00" in Text5 and slot 7 as "09：30" in Text22. h = 6 gives slot 0 in Text2, and h = 22 gives
// slot 33 in Text35.
void ScheduleTest::slotTableFollowsTheHourRule_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("box");
    // For hour h, h:00 is Text(h - 4) and h:30 is Text(h + 13).
    for (int h = 6; h <= 22; ++h) {
        // Pads the hour to two digits, so 6 becomes "06" as in the table's time text.
        const QString hh = u"%1"_s.arg(h, 2, 10, QLatin1Char('0'));
        const int s = (h - 6) * 2;
        // addRow names each row by its slot number, so a failure points straight at the slot.
        QTest::addRow("slot %d", s) << s << hh + QChar(0xFF1A) + u"00"_s << u"Text%1"_s.arg(h - 4);
        QTest::addRow("slot %d", s + 1) << s + 1 << hh + QChar(0xFF1A) + u"30"_s << u"Text%1"_s.arg(h + 13);
    }
}

// Checks both the production table and the test support's own table against the same rule, so the
// expectations the other tests build cannot drift from what the code uses.
void ScheduleTest::slotTableFollowsTheHourRule() {
    QFETCH(int, slot);
    QFETCH(QString, timeText);
    QFETCH(QString, box);
    const ScheduleSlot &entry = scheduleSlots().at(slot);
    QCOMPARE(entry.timeText, timeText);
    QCOMPARE(QString::fromLatin1(entry.box), box);
    // The table the other tests expect agrees with the rule.
    QCOMPARE(expectedSlots().at(slot).time, timeText);
    QCOMPARE(expectedSlots().at(slot).box, box);
}

// Checks that the boxes Text2 to Text35 each appear once and that no other box appears.
void ScheduleTest::slotTableUsesEveryBoxOnce() {
    QSet<QString> boxes;
    for (const ScheduleSlot &entry : scheduleSlots())
        boxes.insert(QString::fromLatin1(entry.box));
    QSet<QString> expected;
    for (int n = 2; n <= 35; ++n)
        expected.insert(u"Text%1"_s.arg(n));
    // A set drops repeats, so this comparison catches a missing or foreign box but not a doubled
    // one; the count of 34 below and the per-slot rule test cover that.
    QCOMPARE(boxes, expected);
    const QStringList expectedBoxes = test::expectedSlotBoxes();
    QCOMPARE(QSet<QString>(expectedBoxes.cbegin(), expectedBoxes.cend()), expected);
    QCOMPARE(test::expectedSlots().size(), qsizetype(34));
    // Pins the ends of the table: 06:00 is Text2 (6 - 4) and 22:30 is Text35 (22 + 13).
    QCOMPARE(QString::fromLatin1(scheduleSlots().front().box), u"Text2"_s);
    QCOMPARE(QString::fromLatin1(scheduleSlots().back().box), u"Text35"_s);
}

void ScheduleTest::fileNameUnderTheReferenceDateForm_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("path");
    QTest::newRow("23 July 2009") << July23 << u"D:\\2009-7-23 的日程表.txt"_s;
    QTest::newRow("1 August 2009") << QDate(2009, 8, 1) << u"D:\\2009-8-1 的日程表.txt"_s;
    QTest::newRow("31 December 2010") << QDate(2010, 12, 31) << u"D:\\2010-12-31 的日程表.txt"_s;
}

void ScheduleTest::fileNameUnderTheReferenceDateForm() {
    QFETCH(QDate, today);
    QFETCH(QString, path);
    QCOMPARE(ScheduleFileName(today, test::systemRegional()), path);
}

void ScheduleTest::fileNameSafeTextReplacesForbiddenCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("reference form") << u"2009-7-23"_s << u"2009-7-23"_s;
    QTest::newRow("M/d/yyyy") << u"7/23/2009"_s << u"7-23-2009"_s;
    QTest::newRow("yyyy/MM/dd") << u"2009/07/23"_s << u"2009-07-23"_s;
    QTest::newRow("dots") << u"23.07.2009"_s << u"23.07.2009"_s;
    QTest::newRow("chinese") << u"2009年7月23日"_s << u"2009年7月23日"_s;
    QTest::newRow("every forbidden one") << u"a\\b/c:d*e?f\"g<h>i|j"_s << u"a-b-c-d-e-f-g-h-i-j"_s;
    QTest::newRow("control character") << u"7\t23"_s << u"7-23"_s;
    QTest::newRow("empty") << QString() << QString();
}

void ScheduleTest::fileNameSafeTextReplacesForbiddenCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(fileNameSafeText(text), safe);
}

// A slash date would make a name the disk refuses; the schedule's name takes the safe form.
void ScheduleTest::slashDateGivesANameTheDiskAccepts() {
    // nativePath returns an empty string for a name it refuses. Showing first that the raw slash
    // date is refused is what gives the later non-empty check its meaning.
    QVERIFY(DiskFileSystem::nativePath(OutputRoot + u"7/23/2009 的日程表.txt"_s).isEmpty());
    // Goes through the safe-text step, so 7/23/2009 becomes 7-23-2009 before it is joined to the
    // root and suffix.
    const QString path = scheduleFileNameForDateText(u"7/23/2009"_s);
    QCOMPARE(path, u"D:\\7-23-2009 的日程表.txt"_s);
    QVERIFY(!DiskFileSystem::nativePath(path).isEmpty());
    // A date already in the reference form comes out unchanged.
    QCOMPARE(scheduleFileNameForDateText(u"2009-7-23"_s), u"D:\\2009-7-23 的日程表.txt"_s);
}

void ScheduleTest::exampleFileIsExact() {
    // Index 0 is 06:00, and index 7 is 09:30 (hour 9, half past).
    QStringList texts = emptySlots();
    texts[0] = u"起床"_s;
    texts[7] = u"开会"_s;
    const QStringList lines = ScheduleFileLines(July23, Evening, texts, test::systemRegional());
    // 38 lines are the title, one empty line, the 34 slot lines, another empty line and the last
    // line.
    QCOMPARE(lines.size(), 38);

    // Every slot line is the time, four blanks, then the text. An empty slot still keeps its four
    // blanks.
    const QString blank4 = u"    "_s;
    QStringList expected{test::regional(u"2009-7-23 的日程表"_s), QString(),
                         u"06：00"_s + blank4 + u"起床"_s};
    // Starts at 1 because slot 0's line, with its entry, was already put into the list.
    for (int s = 1; s < 34; ++s)
        expected << expectedSlots().at(s).time + blank4 + (s == 7 ? u"开会"_s : QString());
    expected << QString() << test::regional(u"制表时间： 2009-7-23 21:27:05"_s);
    QCOMPARE(lines, expected);

    // The whole output must equal the expected lines run through the GBK helper. The fixed byte
    // checks below pin the result apart from both helpers.
    const QByteArray bytes = writtenBytes(lines);
    QCOMPARE(bytes, gbkLines(expected));
    // The start of the file, byte by byte: title, empty line, 06:00 with 起床, 06:30 empty.
    // "2009-7-23" in ASCII (in the regional form on Windows), then the rest in GBK.
    QVERIFY(bytes.startsWith(QByteArray(test::regional(u"2009-7-23"_s).toLatin1() +
                                        hexBytes("20 B5 C4 C8 D5 B3 CC B1 ED 0D 0A"
                                                 " 0D 0A"
                                                 " 30 36 A3 BA 30 30 20 20 20 20 C6 F0 B4 B2 0D 0A"
                                                 " 30 36 A3 BA 33 30 20 20 20 20 0D 0A"))));
    // A line from the middle of the file is checked as well as the start and the end.
    QVERIFY(bytes.contains(hexBytes("0D 0A 30 39 A3 BA 33 30 20 20 20 20 BF AA BB E1 0D 0A")));
    // The end: 22:30 empty, the empty line 37, and line 38.
    QVERIFY(bytes.endsWith(QByteArray(hexBytes("32 32 A3 BA 33 30 20 20 20 20 0D 0A 0D 0A"
                                               " D6 C6 B1 ED CA B1 BC E4 A3 BA 20") +
                                      test::regional(u"2009-7-23 21:27:05"_s).toLatin1() + "\r\n")));
    // The file begins straight with the title's bytes, with no UTF-8 byte-order mark in front.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Each of the 38 lines, the last one included, ends with CR LF, so the count equals the line
    // count.
    QCOMPARE(bytes.count("\r\n"), 38);
}

void ScheduleTest::emptyScheduleWritesAll38Lines() {
    // Even with every box empty, all 34 slot lines are written, not just the filled ones.
    const QStringList lines = ScheduleFileLines(July23, Evening, emptySlots(), test::systemRegional());
    const QStringList expected =
        expectedLines(u"2009-7-23 的日程表"_s, {}, u"制表时间： 2009-7-23 21:27:05"_s);
    QCOMPARE(lines, expected);
    QCOMPARE(writtenBytes(lines), gbkLines(expected));
}

void ScheduleTest::emptySlotLineBytes() {
    const QStringList lines = ScheduleFileLines(July23, Evening, emptySlots(), test::systemRegional());
    // Index 2 is slot 0, the first line after the title and the empty line. An empty slot encodes
    // as the time and the four blanks with nothing after them.
    QCOMPARE(encodeAnsiLine(lines.at(2), test::systemRegional()),
             hexBytes("30 36 A3 BA 30 30 20 20 20 20 0D 0A"));
}

// The day changes between the two readings of the clock: the title keeps the day the export began,
// the last line is the date alone because the moment is exactly midnight.
void ScheduleTest::midnightGivesTheDateAlone() {
    // The title comes from the first argument (July 23) and the last line from the second moment
    // (July 24, 00:00:00), so the two may name different days.
    const QStringList lines = ScheduleFileLines(July23, QDateTime(QDate(2009, 7, 24), QTime(0, 0, 0)),
                                                emptySlots(), test::systemRegional());
    const QStringList expected = expectedLines(u"2009-7-23 的日程表"_s, {}, u"制表时间： 2009-7-24"_s);
    QCOMPARE(writtenBytes(lines), gbkLines(expected));
    // The file ends right after the date, which shows that no time follows it at midnight.
    QVERIFY(writtenBytes(lines).endsWith(
        QByteArray(hexBytes("A3 BA 20") + test::regional(u"2009-7-24"_s).toLatin1() + "\r\n")));
}

void ScheduleTest::slotTextIsWrittenAsTyped() {
    QStringList texts = emptySlots();
    // Slot 4 is 08:00. The two leading blanks and the trailing blank must survive, so no trimming
    // takes place.
    texts[4] = u"  喝水\U0001F600 "_s;
    // Slot 33 is 22:30. Quotes, a comma and a tab are written with no quoting or escaping.
    texts[33] = u"\"引号\"、逗号,和\t制表符"_s;
    const QStringList lines = ScheduleFileLines(July23, Evening, texts, test::systemRegional());
    // Index 6 is slot 4, because two lines come before slot 0. The line in the list still holds
    // the emoji; it is replaced only when the line is encoded.
    QCOMPARE(lines.at(6), u"08：00      喝水\U0001F600 "_s);

    // In the expected bytes the emoji is a "?", because GBK has no code for it.
    const QStringList expected =
        expectedLines(u"2009-7-23 的日程表"_s, {{4, u"  喝水? "_s}, {33, u"\"引号\"、逗号,和\t制表符"_s}},
                      u"制表时间： 2009-7-23 21:27:05"_s);
    QCOMPARE(writtenBytes(lines), gbkLines(expected));
    // Six blanks before the entry (four of the line, two of the text), the emoji as one "?", one blank after.
    QCOMPARE(encodeAnsiLine(lines.at(6), test::systemRegional()),
             hexBytes("30 38 A3 BA 30 30 20 20 20 20 20 20 BA C8 CB AE 3F 20 0D 0A"));
}

void ScheduleTest::shortSlotListCountsAsEmpty() {
    // Slot 0 gets the single given text, and the 33 slots the list does not reach are written as
    // empty lines with their times.
    const QStringList lines = ScheduleFileLines(July23, Evening, {u"起床"_s}, test::systemRegional());
    const QStringList expected =
        expectedLines(u"2009-7-23 的日程表"_s, {{0, u"起床"_s}}, u"制表时间： 2009-7-23 21:27:05"_s);
    QCOMPARE(lines, expected);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(ScheduleTest)
#include "tst_schedule.moc"
