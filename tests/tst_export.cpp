// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Export.h"
#include "platform/fakes/FakeDialogs.h"
#include "platform/fakes/MemoryFileSystem.h"
#include "support/TestHelpers.h"

#include <QtTest>

#include <tuple>

using namespace morvela;
using namespace Qt::StringLiterals;

namespace {
// These strings are shared by job() and the assertions, so each test compares the dialogs and the
// file against exactly the text handed to the export.
const QString Path = u"D:\\本机IP地址及计算机名.txt"_s;
const QString Question = u"您确定要保存数据吗？"_s;
const QString Success = u"资料已成功保存到D盘根目录！"_s;
} // namespace

// Each test builds its own FakeDialogs and MemoryFileSystem, so no state carries over from one
// data row to the next.
class ExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesInOrder();
    void cancelDoesNothing_data();
    void cancelDoesNothing();
    void failureKeepsEarlierFile_data();
    void failureKeepsEarlierFile();
    void warningNamesTheReason_data();
    void warningNamesTheReason();
    void reasonEndsWithOneFullStop_data();
    void reasonEndsWithOneFullStop();
    void fileHeldForAMomentIsWritten_data();
    void fileHeldForAMomentIsWritten();
    void fileHeldTooLongFails_data();
    void fileHeldTooLongFails();
    void otherFailureWhenPlacedIsNotRetried();

private:
    // An export that logs when its callbacks run, into the same log the file system writes.
    ExportJob job(MemoryFileSystem &files, QStringList &events, QStringList lines = {u"a"_s, u"b"_s}) {
        // Both callbacks capture events and files by reference and lines by copy, so the returned
        // job must not outlive the caller's locals. Each call appends its own name, then the file
        // log as it stands at that moment.
        return ExportJob{Question,
                         [&events, &files] {
                             // When prepare runs before any file work, the log is empty and only
                             // "prepare" is added. That is how writesInOrder shows the path is
                             // asked for first.
                             events << u"prepare"_s << files.log();
                             return Path;
                         },
                         [&events, &files, lines] {
                             // In writesInOrder the snapshot taken here holds just "create
                             // <Path>". That places the request for lines after the file is opened
                             // and before the first write.
                             events << u"lines"_s << files.log();
                             return lines;
                         },
                         Success};
    }
};

// The test sees the full run with Ok as the answer. Each callback appends a snapshot of the file
// log, so the event list shows how far the file work had got when the path and the lines were
// asked for.
void ExportTest::writesInOrder() {
    FakeDialogs dialogs;
    MemoryFileSystem files;
    QStringList events;
    // The queued answer is used by the confirmation; the information box afterwards needs no
    // answer.
    dialogs.answer(DialogAnswer::Ok);

    // Trace: "prepare" plus an empty log, then "lines" plus a log holding only the create entry.
    // That gives the three events compared next.
    QCOMPARE(runExport(dialogs, files, test::systemRegional(), job(files, events)), ExportResult::Written);

    // The path is asked for before anything is created; the lines once the file is open.
    QCOMPARE(events, (QStringList{u"prepare"_s, u"lines"_s, u"create "_s + Path}));
    // Each of the two lines gives its own numbered write, and commit comes only after the last
    // one.
    QCOMPARE(files.log(),
             (QStringList{u"create "_s + Path, u"write 1"_s, u"write 2"_s, u"commit "_s + Path}));
    // Every line, the last included, is ended with CR LF.
    QCOMPARE(files.bytes(Path), QByteArray("a\r\nb\r\n"));
    // Exactly two dialogs: the OK/Cancel confirmation first, then an information box with the
    // success text.
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(dialogs.shown()[0].kind, FakeDialogs::Kind::Confirm);
    QCOMPARE(dialogs.shown()[0].prompt, Question);
    QCOMPARE(dialogs.shown()[0].form, ConfirmForm::OkCancel);
    QCOMPARE(dialogs.shown()[1].kind, FakeDialogs::Kind::Info);
    QCOMPARE(dialogs.shown()[1].prompt, Success);
    QCOMPARE(dialogs.shown()[1].icon, InfoIcon::Information);
}

// Cancel and a dismissed dialog (NoAnswer) must both be treated as refusal.
void ExportTest::cancelDoesNothing_data() {
    QTest::addColumn<DialogAnswer>("answer");
    QTest::newRow("cancel") << DialogAnswer::Cancel;
    QTest::newRow("no answer") << DialogAnswer::NoAnswer;
}

void ExportTest::cancelDoesNothing() {
    QFETCH(DialogAnswer, answer);
    FakeDialogs dialogs;
    MemoryFileSystem files;
    // The existing content lets the test show that the file is left as it was.
    files.put(Path, "old");
    QStringList events;
    dialogs.answer(answer);

    QCOMPARE(runExport(dialogs, files, test::systemRegional(), job(files, events)), ExportResult::Cancelled);
    // No callback ran, so the path is not even asked for until the user has confirmed.
    QVERIFY(events.isEmpty());
    QVERIFY(files.log().isEmpty());
    QCOMPARE(files.bytes(Path), QByteArray("old"));
    // Only the question was shown; no message follows a refusal.
    QCOMPARE(dialogs.prompts(), QStringList{Question});
}

// Every step can fail, for any reason; the pages' save buttons all come here (tst_pages).
void ExportTest::failureKeepsEarlierFile_data() {
    // writeNumber picks which occurrence of the step fails. It is 1 for create and commit, which
    // happen once.
    QTest::addColumn<MemoryFileSystem::FailAt>("step");
    QTest::addColumn<int>("writeNumber");
    QTest::addColumn<FileFailure>("kind");
    QTest::addColumn<QStringList>("log");
    const QString create = u"create "_s + Path;
    // This is the log when all three lines are written, the base for the commit rows.
    const QStringList allLines{create, u"write 1"_s, u"write 2"_s, u"write 3"_s};
    // A failing create is still logged, so the expected log holds the create entry and nothing
    // after it.
    QTest::newRow("open") << MemoryFileSystem::FailAt::Create << 1 << FileFailure::DiskFull
                          << QStringList{create};
    QTest::newRow("open: no drive") << MemoryFileSystem::FailAt::Create << 1 << FileFailure::NoDrive
                                    << QStringList{create};
    QTest::newRow("open: read-only") << MemoryFileSystem::FailAt::Create << 1 << FileFailure::NoPermission
                                     << QStringList{create};
    QTest::newRow("first write") << MemoryFileSystem::FailAt::Write << 1 << FileFailure::DiskFull
                                 << QStringList{create, u"write 1"_s};
    QTest::newRow("first write: read-only") << MemoryFileSystem::FailAt::Write << 1
                                            << FileFailure::NoPermission << QStringList{create, u"write 1"_s};
    // When the second write fails, the log stops at "write 2": no third line is attempted.
    QTest::newRow("second write: no further line")
        << MemoryFileSystem::FailAt::Write << 2 << FileFailure::DiskFull
        << QStringList{create, u"write 1"_s, u"write 2"_s};
    // When the last write fails, no commit is attempted.
    QTest::newRow("last write: not closed")
        << MemoryFileSystem::FailAt::Write << 3 << FileFailure::Other << allLines;
    // Even when commit is reached and fails, the bytes at Path must stay the earlier ones. Path
    // may change only when commit succeeds.
    QTest::newRow("close") << MemoryFileSystem::FailAt::Commit << 1 << FileFailure::DiskFull
                           << allLines + QStringList{u"commit "_s + Path};
    QTest::newRow("close: read-only") << MemoryFileSystem::FailAt::Commit << 1 << FileFailure::NoPermission
                                      << allLines + QStringList{u"commit "_s + Path};
}

void ExportTest::failureKeepsEarlierFile() {
    QFETCH(MemoryFileSystem::FailAt, step);
    QFETCH(int, writeNumber);
    QFETCH(FileFailure, kind);
    QFETCH(QStringList, log);
    FakeDialogs dialogs;
    MemoryFileSystem files;
    files.put(Path, "earlier file");
    files.failAt(step, kind, writeNumber);
    QStringList events;
    dialogs.answer(DialogAnswer::Ok);

    // Three lines are given so that failures at write 2 and write 3 have earlier lines already
    // written.
    const ExportResult result =
        runExport(dialogs, files, test::systemRegional(), job(files, events, {u"1"_s, u"2"_s, u"3"_s}));

    QCOMPARE(result, ExportResult::Failed);
    QCOMPARE(files.log(), log);
    QCOMPARE(files.bytes(Path), QByteArray("earlier file"));
    // Confirmation plus one warning; the success box is never shown after a failure.
    QCOMPARE(dialogs.shown().size(), 2);
    const FakeDialogs::Shown warning = dialogs.shown()[1];
    QCOMPARE(warning.kind, FakeDialogs::Kind::Info);
    // The warning is an information box with the Warning icon, not a separate dialog kind.
    QCOMPARE(warning.icon, InfoIcon::Warning);
    QVERIFY(warning.prompt != Success);
    // The failing prompt is passed as the message, so a mismatch prints what was actually shown.
    QVERIFY2(warning.prompt.contains(Path), qPrintable(warning.prompt));
}

void ExportTest::warningNamesTheReason_data() {
    QTest::addColumn<MemoryFileSystem::FailAt>("step");
    QTest::addColumn<FileFailure>("kind");
    QTest::addColumn<QString>("reason");
    // Reasons are matched with contains(), so a fragment is enough. The InUse and FolderInTheWay
    // fragments begin with CR LF, which requires their sentence to start on a new line.
    const QList<std::tuple<const char *, FileFailure, QString>> reasons{
        {"no drive", FileFailure::NoDrive, u"找不到D盘"_s},
        {"no permission", FileFailure::NoPermission, u"没有写入该文件的权限"_s},
        {"disk full", FileFailure::DiskFull, u"空间不足"_s},
        {"too large", FileFailure::TooLarge, u"超出了系统允许的大小"_s},
        {"bad name", FileFailure::BadName, u"文件名"_s},
        {"in use", FileFailure::InUse, u"\r\n该文件已在另一个程序中打开。"_s},
        {"folder in the way", FileFailure::FolderInTheWay, u"\r\nD盘上已有一个同名的文件夹。"_s},
        {"other", FileFailure::Other, u"写入文件时出错"_s},
    };
    // At creation, at the first of several lines and at closing: the export stops there, and what it says
    // is why that step failed (no later step may put a reason of its own in its place).
    for (const auto &[name, kind, reason] : reasons) {
        // Eight kinds times three steps gives 24 rows. FailAt::Write with number 1 fails the first
        // of the three lines.
        QTest::addRow("creating: %s", name) << MemoryFileSystem::FailAt::Create << kind << reason;
        QTest::addRow("first line: %s", name) << MemoryFileSystem::FailAt::Write << kind << reason;
        QTest::addRow("closing: %s", name) << MemoryFileSystem::FailAt::Commit << kind << reason;
    }
}

void ExportTest::warningNamesTheReason() {
    QFETCH(MemoryFileSystem::FailAt, step);
    QFETCH(FileFailure, kind);
    QFETCH(QString, reason);
    FakeDialogs dialogs;
    MemoryFileSystem files;
    // Occurrence 1 of the chosen step fails, so the export stops at its first chance.
    files.failAt(step, kind, 1);
    QStringList events;
    dialogs.answer(DialogAnswer::Ok);
    // The result is not checked here; only the text of the warning matters.
    runExport(dialogs, files, test::systemRegional(), job(files, events, {u"1"_s, u"2"_s, u"3"_s}));
    // messages() does not count the confirmation question, as fileHeldForAMomentIsWritten shows.
    // Size 1 means one warning and nothing after it.
    QCOMPARE(dialogs.messages().size(), 1);
    const QString prompt = dialogs.messages().value(0);
    QVERIFY2(prompt.startsWith(u"保存失败！"_s), qPrintable(prompt));
    QVERIFY2(prompt.contains(reason), qPrintable(prompt));
}

// The last line of the warning is one sentence with one full stop, whatever words the system gives for an
// unnamed failure (Windows ends its own messages with a full stop: "拒绝访问。").
void ExportTest::reasonEndsWithOneFullStop_data() {
    QTest::addColumn<FileFailure>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("reason");
    // Trace: the trailing stop is removed, the words go into full-width brackets, and one
    // ideographic stop is added.
    QTest::newRow("system words with an ideographic full stop")
        << FileFailure::Other << u"拒绝访问。"_s << u"写入文件时出错（拒绝访问）。"_s;
    // The line break and the stop before it are both removed: "设备未就绪。\r\n" becomes "（设备未就绪）。".
    QTest::newRow("system words with a full stop and a line break")
        << FileFailure::Other << u"设备未就绪。\r\n"_s << u"写入文件时出错（设备未就绪）。"_s;
    QTest::newRow("system words with a plain full stop")
        << FileFailure::Other << u"Input/output error."_s << u"写入文件时出错（Input/output error）。"_s;
    QTest::newRow("system words without a stop")
        << FileFailure::Other << u"Input/output error"_s << u"写入文件时出错（Input/output error）。"_s;
    // Detail that is only blank leaves no words, so the brackets are dropped as well.
    QTest::newRow("no words") << FileFailure::Other << u" "_s << u"写入文件时出错。"_s;
    // Once its stop is removed, nothing is left, so this row gives the same result as the blank
    // one.
    QTest::newRow("only a stop") << FileFailure::Other << u"。"_s << u"写入文件时出错。"_s;
    // Named kinds carry an empty expected reason, so only the one-stop checks below apply, with
    // system words still supplied.
    for (const FileFailure kind :
         {FileFailure::NoDrive, FileFailure::NoPermission, FileFailure::InUse, FileFailure::DiskFull,
          FileFailure::TooLarge, FileFailure::BadName, FileFailure::FolderInTheWay})
        QTest::addRow("named reason %d", int(kind)) << kind << u"拒绝访问。"_s << QString();
}

void ExportTest::reasonEndsWithOneFullStop() {
    QFETCH(FileFailure, kind);
    QFETCH(QString, detail);
    QFETCH(QString, reason);
    FakeDialogs dialogs;
    MemoryFileSystem files;
    // The default job gives two lines; the failure is set for a write.
    files.failAt(MemoryFileSystem::FailAt::Write, kind);
    files.setFailureDetail(detail);
    QStringList events;
    dialogs.answer(DialogAnswer::Ok);
    QCOMPARE(runExport(dialogs, files, test::systemRegional(), job(files, events)), ExportResult::Failed);
    const QString prompt = dialogs.messages().value(0);
    // Everything after this fixed head is the reason line that the checks below examine.
    const QString head = u"保存失败！文件“"_s + Path + u"”未能写入：\r\n"_s;
    QVERIFY2(prompt.startsWith(head), qPrintable(prompt));
    const QString shown = prompt.mid(head.size());
    // An empty expected reason marks the named-kind rows, whose exact text is not compared.
    if (!reason.isEmpty())
        QCOMPARE(shown, reason);
    // One sentence: it ends with one full stop, and no other stop stands before a bracket or a stop.
    QVERIFY2(shown.endsWith(u'。'), qPrintable(shown));
    QCOMPARE(shown.count(u'。'), 1);
    // ".）" would reveal a Latin stop left inside the bracket, and "\n" a line break kept from the
    // system words.
    QVERIFY2(!shown.contains(u".）"_s) && !shown.contains(u"\n"_s), qPrintable(shown));
}

// A virus scanner that opens a file just written holds it for a moment: putting the file in place fails with
// a sharing violation (or "access denied") a few times, then works. The export succeeds after short waits.
void ExportTest::fileHeldForAMomentIsWritten_data() {
    QTest::addColumn<FileFailure>("kind");
    QTest::addColumn<int>("times");
    QTest::newRow("sharing violation once") << FileFailure::InUse << 1;
    QTest::newRow("sharing violation three times") << FileFailure::InUse << 3;
    QTest::newRow("access denied twice") << FileFailure::NoPermission << 2;
}

void ExportTest::fileHeldForAMomentIsWritten() {
    QFETCH(FileFailure, kind);
    QFETCH(int, times);
    FakeDialogs dialogs;
    MemoryFileSystem files;
    files.put(Path, "earlier file");
    QList<std::chrono::milliseconds> waits;
    // The standard pause schedule is kept, but the wait function only records each pause. The
    // retries therefore run without real sleeping.
    files.setReplaceRetry(
        {ReplaceRetry::standard().pauses, [&](std::chrono::milliseconds w) { waits << w; }});
    // The first `times` attempts to put the file in place fail with `kind`; the next one succeeds.
    files.holdWhenPlaced(times, kind);
    QStringList events;
    dialogs.answer(DialogAnswer::Ok);

    QCOMPARE(runExport(dialogs, files, test::systemRegional(), job(files, events)), ExportResult::Written);
    QCOMPARE(files.bytes(Path), QByteArray("a\r\nb\r\n"));
    // Each failed placement leaves a "held " entry in the log, so counting them counts the failed
    // tries.
    QCOMPARE(files.log().filter(u"held "_s).size(), times);
    QCOMPARE(waits.size(), times); // one wait before each further try
    for (const auto w : waits)
        QVERIFY(w.count() > 0 && w.count() <= 500);
    // Only the success box appears; the failed tries raise no warning.
    QCOMPARE(dialogs.messages(), QStringList{Success});
}

// Held for longer than about a second: the export gives up, names the reason and leaves the earlier file.
void ExportTest::fileHeldTooLongFails_data() {
    QTest::addColumn<FileFailure>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sharing violation") << FileFailure::InUse << u"该文件已在另一个程序中打开。"_s;
    QTest::newRow("access denied") << FileFailure::NoPermission << u"没有写入该文件的权限，或D盘是只读的。"_s;
}

void ExportTest::fileHeldTooLongFails() {
    QFETCH(FileFailure, kind);
    QFETCH(QString, reason);
    FakeDialogs dialogs;
    MemoryFileSystem files;
    files.put(Path, "earlier file");
    // waited sums every pause, so the total time spent retrying can be bounded.
    std::chrono::milliseconds waited{0};
    int tries = 0;
    files.setReplaceRetry(
        {ReplaceRetry::standard().pauses, [&](std::chrono::milliseconds w) { waited += w; }});
    // 1000 holds is more than the retries allow, so every try fails.
    files.holdWhenPlaced(1000, kind);
    QStringList events;
    dialogs.answer(DialogAnswer::Ok);

    QCOMPARE(runExport(dialogs, files, test::systemRegional(), job(files, events)), ExportResult::Failed);
    tries = int(files.log().filter(u"held "_s).size());
    // A few tries, spread over about a second.
    QVERIFY2(tries >= 3 && tries <= 10, qPrintable(QString::number(tries)));
    // Together these bounds fix the retry budget: 3 to 10 tries over 700 to 1500 ms of pauses.
    QVERIFY2(waited.count() >= 700 && waited.count() <= 1500, qPrintable(QString::number(waited.count())));
    QCOMPARE(files.bytes(Path), QByteArray("earlier file"));
    // The prompt is exactly head plus reason, with no system detail. The head already ends in CR
    // LF, so this reason needs none of its own.
    QCOMPARE(dialogs.messages().value(0), u"保存失败！文件“"_s + Path + u"”未能写入：\r\n"_s + reason);
}

// Any other failure of the last step fails at once: no wait, one try.
void ExportTest::otherFailureWhenPlacedIsNotRetried() {
    // Fresh fakes are built for each kind. A failing QCOMPARE returns from the whole test without
    // naming the kind that failed.
    for (const FileFailure kind :
         {FileFailure::DiskFull, FileFailure::NoDrive, FileFailure::BadName, FileFailure::Other}) {
        FakeDialogs dialogs;
        MemoryFileSystem files;
        int waits = 0;
        files.setReplaceRetry({ReplaceRetry::standard().pauses, [&](std::chrono::milliseconds) { ++waits; }});
        // Only one placement fails, so a second try would have succeeded. A single "held " entry
        // proves none was made.
        files.holdWhenPlaced(1, kind);
        QStringList events;
        dialogs.answer(DialogAnswer::Ok);
        QCOMPARE(runExport(dialogs, files, test::systemRegional(), job(files, events)), ExportResult::Failed);
        QCOMPARE(files.log().filter(u"held "_s).size(), 1);
        QCOMPARE(waits, 0);
        // With no earlier file put there, a failed placement must leave nothing at Path.
        QVERIFY(!files.contains(Path));
    }
}

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ExportTest)
#include "tst_export.moc"
