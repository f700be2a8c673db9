// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule page in the real window: revealing the grid, clearing it and exporting it.

#include "schedule/SchedulePage.h"
#include "support/ExpectedSchedule.h"
#include "support/RealDrive.h"
#include "support/TestHelpers.h"
#include "support/VisibilityLog.h"
#include "support/WindowFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace morvela;
using morvela::test::VisibilityLog;
using namespace Qt::StringLiterals;
using morvela::test::expectedSlots;
using morvela::test::gbkLines;
using morvela::test::WindowFixture;
using namespace morvela::schedulepage;

namespace {

// The dialog texts are compared exactly, character for character, against what the fake dialogs
// record.
const QString ExportQuestion = u"您确定要保存日程表吗？"_s;
const QString ExportDone = u"日程表已成功保存到D盘根目录！"_s;
const QString ClearQuestion = u"您确定要清空日程表中的所有数据吗？"_s;
const QString ClearAgain = u"此操作无法恢复，继续吗？"_s;
// The name an export gets on 23 July 2009. That is the day the fixture's clock reports unless a
// test sets it.
const QString July23File = u"D:\\2009-7-23 的日程表.txt"_s;
const QDateTime Evening(QDate(2009, 7, 23), QTime(21, 27, 5));

// Matches the slot table: half-hour slots from 06:00 to 22:30.
const int SlotCount = 34;

// The expected file: title, empty line, one line per slot (entries by slot number), empty line, last line.
QByteArray expectedFile(const QString &date, const QMap<int, QString> &entries, const QString &written) {
    // Date and moment are given exactly as they must appear, for example "2009-8-1 9:05:03", where
    // the hour has no leading zero but minutes and seconds do.
    return gbkLines(test::expectedScheduleLinesOn(date, entries, written));
}

// names("d", 6, 22) gives d6 to d22, 17 names. names("Text", 2, 35) gives Text2 to Text35, 34
// names, in number order, which is the order the start button shows the boxes.
QStringList names(const char *prefix, int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::fromLatin1(prefix) + QString::number(n);
    return out;
}

const QStringList HourLabels = names("d", 6, 22);
const QStringList BoxesByNumber = names("Text", 2, 35);

// The grid's controls: hour labels, column headers, slot boxes, and the clear and export buttons.
QList<QWidget *> gridControls(const WindowFixture &f) {
    // Returns 17 labels, 34 boxes, two headers and two buttons, 55 controls in all. The tests use
    // this list to check that the grid is all hidden or all visible.
    QList<QWidget *> out;
    for (const QString &name : HourLabels)
        out << f.control<QLabel>(name);
    for (const QString &name : BoxesByNumber)
        out << f.control<QLineEdit>(name);
    out << f.control<QLabel>(FullHourHeader) << f.control<QLabel>(HalfHourHeader)
        << f.control<QPushButton>(ClearButton) << f.control<QPushButton>(SaveButton);
    return out;
}

// Opens the page, reveals the grid and puts the given entries (by slot number) into their boxes.
bool revealAndFill(WindowFixture &f, const QMap<int, QString> &entries) {
    // Returns false when the page cannot be shown, so callers wrap the call in QVERIFY. Entries
    // are keyed by slot number and reach their box through expectedSlots, so slot 7 fills Text22.
    if (!f.showPage(Page))
        return false;
    f.press(StartButton);
    for (auto it = entries.begin(); it != entries.end(); ++it)
        f.control<QLineEdit>(expectedSlots().at(it.key()).box)->setText(it.value());
    return true;
}

QStringList allSlotTexts(const WindowFixture &f) {
    // Collects the texts in slot order, not box-number order: slot 0 is Text2 but slot 1 is
    // Text19.
    QStringList out;
    for (const test::ExpectedSlot &slot : expectedSlots())
        out << f.control<QLineEdit>(slot.box)->text();
    return out;
}

} // namespace

// Drives the real window with the fixture's fake dialogs, files and clock. Each test records which
// prompts were shown and which files were written.
class SchedulePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startShowsOnlyTheStartButton();
    void startButtonRevealsTheGridForGood();
    void clearAsksTwiceThenEmpties_data();
    void clearAsksTwiceThenEmpties();
    void exportWritesTheWholeSchedule();
    void exportWithEveryBoxEmpty();
    void cancelledExportWritesNothing_data();
    void cancelledExportWritesNothing();
    void secondExportTheSameDayReplacesTheFile();
    void exportsOnDifferentDaysLeaveOneFileEach();
    void clockIsReadForTheNameThenForTheLastLine();
    void exportToTheDisk();
    void pastedLineBreaksStayOutOfTheSlot_data();
    void pastedLineBreaksStayOutOfTheSlot();
};

void SchedulePageTest::startShowsOnlyTheStartButton() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY(f.showPage(Page));
    QVERIFY(f.control<QPushButton>(StartButton)->isVisible());
    QVERIFY(f.control<QWidget>("Image2")->isVisible());
    for (QWidget *c : gridControls(f))
        QVERIFY2(c->isHidden(), qPrintable(c->objectName()));

    // A click where the hidden clear and export buttons lie reaches neither of them.
    p.dialogs.answer({DialogAnswer::Ok, DialogAnswer::Ok});
    for (QLatin1String name : {ClearButton, SaveButton}) {
        QPushButton *hidden = f.control<QPushButton>(name);
        // The click is sent to the window at the button's centre, not to the button itself, so the
        // window's hit testing decides what receives it.
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {},
                          hidden->mapTo(&f.window, hidden->rect().center()));
    }
    QVERIFY(p.dialogs.shown().isEmpty());
    QVERIFY(p.files.log().isEmpty());
}

void SchedulePageTest::startButtonRevealsTheGridForGood() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY(f.showPage(Page));
    QList<QWidget *> watched = gridControls(f);
    watched << f.control<QPushButton>(StartButton);
    // The log records each show and hide of the watched widgets in the order they happen.
    VisibilityLog log(watched);

    f.press(StartButton);

    // Hour labels, boxes in the order of their numbers, the column headers, clear, export; then ks goes.
    QStringList expected;
    for (const QString &name :
         HourLabels + BoxesByNumber + QStringList{u"min0"_s, u"min30"_s, u"qk"_s, u"bc"_s})
        expected << u"show "_s + name;
    expected << u"hide ks"_s;
    QCOMPARE(log.events, expected);
    QVERIFY(p.dialogs.shown().isEmpty());
    // Revealing the grid leaves every box empty and asks no question.
    QCOMPARE(allSlotTexts(f), QStringList(SlotCount, QString()));

    // A typed entry and the grid survive a trip to other tabs; the start button never comes back.
    f.control<QLineEdit>(u"Text22"_s)->setText(u"开会"_s);
    // Switching both tab widgets takes the page out of view. The check on the clear button below
    // confirms that the page was really left.
    f.control<QTabWidget>("SSTab1")->setCurrentIndex(2);
    f.control<QTabWidget>("SSTab2")->setCurrentIndex(1);
    QVERIFY(!f.control<QPushButton>(ClearButton)->isVisible());
    QVERIFY(f.showPage(Page));
    for (QWidget *c : gridControls(f))
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
    QVERIFY(!f.control<QPushButton>(StartButton)->isVisible());
    QCOMPARE(f.control<QLineEdit>(u"Text22"_s)->text(), u"开会"_s);
}

void SchedulePageTest::clearAsksTwiceThenEmpties_data() {
    QTest::addColumn<QList<DialogAnswer>>("answers");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("emptied");
    // The second question comes only after OK to the first. Cancel, or closing without an answer,
    // stops clearing at whichever question it answers.
    QTest::newRow("OK, OK") << QList<DialogAnswer>{DialogAnswer::Ok, DialogAnswer::Ok} << true << true;
    QTest::newRow("OK, Cancel") << QList<DialogAnswer>{DialogAnswer::Ok, DialogAnswer::Cancel} << true
                                << false;
    QTest::newRow("Cancel") << QList<DialogAnswer>{DialogAnswer::Cancel} << true << false;
    QTest::newRow("closed without an answer") << QList<DialogAnswer>{DialogAnswer::NoAnswer} << true << false;
    QTest::newRow("already empty, OK, OK")
        << QList<DialogAnswer>{DialogAnswer::Ok, DialogAnswer::Ok} << false << true;
}

void SchedulePageTest::clearAsksTwiceThenEmpties() {
    QFETCH(QList<DialogAnswer>, answers);
    QFETCH(bool, filled);
    QFETCH(bool, emptied);
    WindowFixture f;
    FakePlatform &p = f.platform;
    QMap<int, QString> entries;
    // Each slot gets a distinct text, so a box that clearing missed would still differ from empty.
    if (filled)
        for (int s = 0; s < SlotCount; ++s)
            entries.insert(s, u"事项%1"_s.arg(s));
    QVERIFY((revealAndFill(f, entries)));
    const QStringList before = allSlotTexts(f);
    QStringList changed;
    // Connected after filling, so only the changes made by clearing are recorded. The lambda takes
    // the name by value.
    for (const QString &name : BoxesByNumber)
        connect(f.control<QLineEdit>(name), &QLineEdit::textChanged, this,
                [&changed, name] { changed << name; });
    // A file exported earlier must keep its bytes, because clearing touches only the boxes.
    p.files.put(July23File, "exported earlier");
    for (DialogAnswer a : answers)
        p.dialogs.answer(a);

    f.press(ClearButton);

    QStringList prompts{ClearQuestion};
    if (answers.first() == DialogAnswer::Ok)
        prompts << ClearAgain;
    QCOMPARE(p.dialogs.prompts(), prompts);
    for (const FakeDialogs::Shown &shown : p.dialogs.shown()) {
        QCOMPARE(shown.kind, FakeDialogs::Kind::Confirm);
        QCOMPARE(shown.form, ConfirmForm::OkCancel);
    }
    QCOMPARE(allSlotTexts(f), emptied ? QStringList(SlotCount, QString()) : before);
    // The boxes are emptied in the order of their numbers.
    QCOMPARE(changed, emptied && filled ? BoxesByNumber : QStringList());
    // Clearing shows and hides nothing and touches no file.
    for (QWidget *c : gridControls(f))
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
    QVERIFY(f.control<QPushButton>(StartButton)->isHidden());
    QCOMPARE(p.files.bytes(July23File), QByteArray("exported earlier"));
    QCOMPARE(p.files.log(), QStringList());
}

void SchedulePageTest::exportWritesTheWholeSchedule() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    const QMap<int, QString> entries{{0, u"起床"_s}, {7, u"开会"_s}};
    QVERIFY((revealAndFill(f, entries)));
    // Only the confirmation needs an answer queued. After it come the confirm question and then
    // the information message, two dialogs in all.
    p.dialogs.answer(DialogAnswer::Ok);

    f.press(SaveButton);

    QCOMPARE(p.files.paths(), QStringList{July23File});
    QCOMPARE(p.files.bytes(July23File), expectedFile(u"2009-7-23"_s, entries, u"2009-7-23 21:27:05"_s));
    QCOMPARE(p.dialogs.shown().size(), 2);
    QCOMPARE(p.dialogs.shown()[0].kind, FakeDialogs::Kind::Confirm);
    QCOMPARE(p.dialogs.shown()[0].prompt, ExportQuestion);
    QCOMPARE(p.dialogs.shown()[0].form, ConfirmForm::OkCancel);
    QCOMPARE(p.dialogs.shown()[1].kind, FakeDialogs::Kind::Info);
    QCOMPARE(p.dialogs.shown()[1].prompt, ExportDone);
    QCOMPARE(p.dialogs.shown()[1].icon, InfoIcon::Information);
    // The page is left as it was.
    QCOMPARE(f.control<QLineEdit>(u"Text2"_s)->text(), u"起床"_s);
    QCOMPARE(f.control<QLineEdit>(u"Text22"_s)->text(), u"开会"_s);
    QVERIFY(f.control<QPushButton>(SaveButton)->isVisible());
    QVERIFY(f.control<QPushButton>(StartButton)->isHidden());
}

void SchedulePageTest::exportWithEveryBoxEmpty() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY((revealAndFill(f, {})));
    p.dialogs.answer(DialogAnswer::Ok);
    f.press(SaveButton);
    // An empty grid still produces the full file of 38 lines.
    QCOMPARE(p.files.bytes(July23File), expectedFile(u"2009-7-23"_s, {}, u"2009-7-23 21:27:05"_s));
    QCOMPARE(p.dialogs.messages(), QStringList{ExportDone});
}

void SchedulePageTest::cancelledExportWritesNothing_data() {
    QTest::addColumn<DialogAnswer>("answer");
    QTest::newRow("Cancel") << DialogAnswer::Cancel;
    QTest::newRow("closed without an answer") << DialogAnswer::NoAnswer;
}

void SchedulePageTest::cancelledExportWritesNothing() {
    QFETCH(DialogAnswer, answer);
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY((revealAndFill(f, {{0, u"起床"_s}})));
    p.files.put(July23File, "exported earlier");
    // The fake clock gives these moments in order, one per read. A cancelled export reads none of
    // them, so the next export is named for August 1 and stamped August 2 at 10:00:00.
    p.clock.setSequence(
        {QDateTime(QDate(2009, 8, 1), QTime(9, 5, 3)), QDateTime(QDate(2009, 8, 2), QTime(10, 0, 0))});
    p.dialogs.answer(answer);

    f.press(SaveButton);

    QCOMPARE(p.dialogs.prompts(), QStringList{ExportQuestion});
    QCOMPARE(p.files.log(), QStringList());
    QCOMPARE(p.files.bytes(July23File), QByteArray("exported earlier"));
    // The clock was not read: the next export is named for the first moment and made at the second.
    p.dialogs.answer(DialogAnswer::Ok);
    f.press(SaveButton);
    QCOMPARE(p.files.bytes(u"D:\\2009-8-1 的日程表.txt"_s),
             expectedFile(u"2009-8-1"_s, {{0, u"起床"_s}}, u"2009-8-2 10:00:00"_s));
}

void SchedulePageTest::secondExportTheSameDayReplacesTheFile() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    QMap<int, QString> many;
    // Fills slots 0, 3, ..., 33, twelve entries in all.
    for (int s = 0; s < SlotCount; s += 3)
        many.insert(s, u"很长的一条安排 %1"_s.arg(s));
    QVERIFY((revealAndFill(f, many)));
    p.dialogs.answer(DialogAnswer::Ok);
    f.press(SaveButton);

    // Two answers go to clearing's two questions and the third to the second export's
    // confirmation.
    p.dialogs.answer({DialogAnswer::Ok, DialogAnswer::Ok, DialogAnswer::Ok});
    f.press(ClearButton);
    f.control<QLineEdit>(u"Text35"_s)->setText(u"睡觉"_s);
    // One fixed moment serves both reads of the clock, so the second export gets the same name and
    // its bytes replace the first file.
    p.clock.set(QDateTime(QDate(2009, 7, 23), QTime(22, 40, 0)));
    f.press(SaveButton);

    QCOMPARE(p.files.paths(), QStringList{July23File});
    // Slot 33 is Text35, and nothing of the first export's twelve entries remains.
    QCOMPARE(p.files.bytes(July23File),
             expectedFile(u"2009-7-23"_s, {{33, u"睡觉"_s}}, u"2009-7-23 22:40:00"_s));
    QCOMPARE(p.dialogs.messages(), (QStringList{ExportDone, ExportDone}));
}

void SchedulePageTest::exportsOnDifferentDaysLeaveOneFileEach() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY((revealAndFill(f, {{0, u"起床"_s}})));
    // One confirmation answer for each of the two exports.
    p.dialogs.answer({DialogAnswer::Ok, DialogAnswer::Ok});
    f.press(SaveButton);
    p.clock.set(QDateTime(QDate(2009, 8, 1), QTime(9, 5, 3)));
    f.control<QLineEdit>(u"Text2"_s)->setText(u"跑步"_s);
    f.press(SaveButton);

    // A new day gives a new name, so the July file keeps its first contents.
    QCOMPARE(p.files.paths(), (QStringList{July23File, u"D:\\2009-8-1 的日程表.txt"_s}));
    QCOMPARE(p.files.bytes(July23File),
             expectedFile(u"2009-7-23"_s, {{0, u"起床"_s}}, u"2009-7-23 21:27:05"_s));
    QCOMPARE(p.files.bytes(u"D:\\2009-8-1 的日程表.txt"_s),
             expectedFile(u"2009-8-1"_s, {{0, u"跑步"_s}}, u"2009-8-1 9:05:03"_s));
}

// An export that straddles midnight: today is read first (name and title), the moment afterwards.
void SchedulePageTest::clockIsReadForTheNameThenForTheLastLine() {
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY((revealAndFill(f, {{33, u"睡觉"_s}})));
    // The first export takes the first two moments: July 23 for the name and title, then midnight
    // of July 24, which makes the last line the date alone.
    p.clock.setSequence(
        {QDateTime(QDate(2009, 7, 23), QTime(23, 59, 59)), QDateTime(QDate(2009, 7, 24), QTime(0, 0, 0)),
         QDateTime(QDate(2009, 8, 1), QTime(9, 5, 3)), QDateTime(QDate(2009, 8, 2), QTime(10, 0, 0))});
    p.dialogs.answer(DialogAnswer::Ok);

    f.press(SaveButton);

    QCOMPARE(p.files.paths(), QStringList{July23File});
    QCOMPARE(p.files.bytes(July23File), expectedFile(u"2009-7-23"_s, {{33, u"睡觉"_s}}, u"2009-7-24"_s));

    // Two readings and no more: the next export takes the next two moments.
    p.dialogs.answer(DialogAnswer::Ok);
    f.press(SaveButton);
    QCOMPARE(p.files.bytes(u"D:\\2009-8-1 的日程表.txt"_s),
             expectedFile(u"2009-8-1"_s, {{33, u"睡觉"_s}}, u"2009-8-2 10:00:00"_s));
}

// The whole way down to a real file.
void SchedulePageTest::exportToTheDisk() {
    // The export goes through the real file system into w.drive.
    test::RealDriveWindow w;
    QVERIFY(w.drive.isValid());
    FakePlatform &p = w.platform;
    const QMap<int, QString> entries{{0, u"起床"_s}, {7, u"开会"_s}};
    QVERIFY((revealAndFill(w.f, entries)));
    p.dialogs.answer(DialogAnswer::Ok);

    w.f.press(SaveButton);

    QFile file(w.drive.filePath(u"2009-7-23 的日程表.txt"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expectedFile(u"2009-7-23"_s, entries, u"2009-7-23 21:27:05"_s));
    // Exactly one entry is left in the directory, the schedule file, with no second or leftover
    // file beside it.
    QCOMPARE(w.drive.entries(), QStringList{u"2009-7-23 的日程表.txt"_s});
    QCOMPARE(p.dialogs.messages(), QStringList{ExportDone});
}

// Cursor positions count characters. For example "去开" with the cursor at 1 and the paste "公司\r\n会"
// keeps only "公司", which gives "去公司开" with the cursor at 1 + 2 = 3. A paste that begins with a
// break adds nothing, and the cursor stays where it was.
void SchedulePageTest::pastedLineBreaksStayOutOfTheSlot_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter"); // just after what was pasted, as with any paste
    QTest::newRow("one line") << QString() << 0 << u"开会"_s << u"开会"_s << 2;
    QTest::newRow("CR LF: the first line") << QString() << 0 << u"开会\r\n带电脑"_s << u"开会"_s << 2;
    QTest::newRow("LF: the first line") << QString() << 0 << u"开会\n带电脑\n"_s << u"开会"_s << 2;
    QTest::newRow("lone CR") << QString() << 0 << u"开会\r带电脑"_s << u"开会"_s << 2;
    QTest::newRow("into typed text, which stays") << u"去开"_s << 1 << u"公司\r\n会"_s << u"去公司开"_s << 3;
    QTest::newRow("starts with a break") << u"跑步"_s << 2 << u"\n晨练"_s << u"跑步"_s << 2;
    QTest::newRow("at the start of typed text") << u"开会"_s << 0 << u"九点\n十点"_s << u"九点开会"_s << 2;
}

// A slot box holds one line: pasted text keeps its first line, so the file keeps 38 lines ended by CR LF.
void SchedulePageTest::pastedLineBreaksStayOutOfTheSlot() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    WindowFixture f;
    FakePlatform &p = f.platform;
    // Slot 0 is the Text2 box, and it is filled even when before is empty.
    QVERIFY((revealAndFill(f, {{0, before}})));
    QLineEdit *slot = f.control<QLineEdit>(u"Text2"_s);
    slot->setFocus();
    slot->setCursorPosition(cursor);
    // The system clipboard is shared, so each row sets it before pasting.
    QGuiApplication::clipboard()->setText(clipboard);
    // Ctrl+V goes through the box's own paste handling, the way a user's paste would.
    QTest::keyClick(slot, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(slot->text(), after);
    QCOMPARE(slot->cursorPosition(), cursorAfter);

    p.dialogs.answer({DialogAnswer::Ok, DialogAnswer::Ok});
    f.press(SaveButton);
    // The pasted text appears only on slot 0's line, and the file keeps its 38 lines.
    QCOMPARE(p.files.bytes(July23File), expectedFile(u"2009-7-23"_s, {{0, after}}, u"2009-7-23 21:27:05"_s));
}

// The moc include is needed because the Q_OBJECT test class is defined in this .cpp.
QTEST_MAIN(SchedulePageTest)
#include "tst_schedulepage.moc"
