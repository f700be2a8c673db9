// SPDX-License-Identifier: GPL-3.0-or-later
// What several pages do alike, one table row per page: "清空" asks before it empties the page, and a
// save button goes through the export (its question, its file under D:\, its lines, its messages).
// How an export fails and which reason it names is tested once, in tst_export; here each exporting page
// shows that a failure reaches the user as the export's own warning.

#include "common/Export.h"
#include "hostinfo/HostInfoPage.h"
#include "note/StickyNotePage.h"
#include "rebate/RebatePage.h"
#include "schedule/SchedulePage.h"
#include "solvers/LinearSystemPage.h"
#include "solvers/QuadraticPage.h"
#include "support/ExpectedSchedule.h"
#include "support/TestHelpers.h"
#include "support/WindowFixture.h"
#include "verbs/VerbLookupPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace morvela;
using namespace Qt::StringLiterals;
using morvela::test::WindowFixture;

namespace {

const QString ClearQuestion = u"您确定要清空数据吗？"_s;

using Texts = QList<QPair<QString, QString>>; // (control name, text)

// A page with a "清空" button: what a user puts on it first (boxes typed, then a button pressed), what
// that shows, and what clearing empties.
struct ClearingPage {
    QString page;
    QString clear;
    Texts typed;
    QString compute; // pressed after typing, to fill the results
    Texts shown;     // the results it shows (boxes and labels)
    // The boxes that clearing empties, in the order it empties them, and the labels it empties.
    QStringList emptiedBoxes;
    QStringList emptiedLabels;
    QStringList untouched; // labels on the page that clearing leaves as they are
};

// A page with a save button that writes a file through the export.
struct ExportingPage {
    QString page;
    std::function<void(WindowFixture &)> prepare; // puts the page in a state to save (the grid shown, ...)
    QString save;
    QString question;
    QString path;
    QStringList lines;
    QString success;
    Texts filledBySave; // controls the save fills before it writes (fetched afresh); all else stays
};

} // namespace

Q_DECLARE_METATYPE(ClearingPage)
Q_DECLARE_METATYPE(ExportingPage)

namespace {

QString key(QLatin1String name) {
    return QString(name);
}

// Every page with "清空" that asks "您确定要清空数据吗？" once (the schedule's "清空日程表" asks twice and
// has its own test in tst_schedulepage). Control names in the expected orders are written out.
QList<ClearingPage> clearingPages() {
    namespace linear = linearsystempage;
    namespace quadratic = quadraticpage;
    namespace verbs = verblookuppage;
    namespace rebate = rebatepage;
    return {
        {key(linear::Page),
         key(linear::ClearButton),
         {{key(linear::A), u"1"_s},
          {key(linear::B), u"1"_s},
          {key(linear::M), u"3"_s},
          {key(linear::C), u"1"_s},
          {key(linear::D), u"-1"_s},
          {key(linear::N), u"1"_s}},
         key(linear::SolveButton),
         {{key(linear::XResult), u"2"_s}, {key(linear::YResult), u"1"_s}},
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"m"_s, u"n"_s},
         {u"xgen"_s, u"ygen"_s},
         {}},
        {key(quadratic::Page),
         key(quadratic::ClearButton),
         {{key(quadratic::E), u"1"_s}, {key(quadratic::F), u"-3"_s}, {key(quadratic::Z), u"-2"_s}},
         key(quadratic::SolveButton),
         {{key(quadratic::X1Result), u"2"_s}, {key(quadratic::X2Result), u"1"_s}},
         {u"e"_s, u"f"_s, u"z"_s},
         {u"x1gen"_s, u"x2gen"_s},
         // The two spare labels are never written.
         {u"x1fgen"_s, u"x2fgen"_s}},
        {key(verbs::Page),
         key(verbs::ClearButton),
         {{key(verbs::VerbBox), u"go"_s}},
         key(verbs::SearchButton),
         {{key(verbs::FormsResult), u"go-went-gone"_s}, {key(verbs::MeaningResult), u"走"_s}},
         {u"dc"_s},
         {u"st"_s, u"zwhy"_s},
         {}},
        {key(rebate::Page),
         key(rebate::ClearButton),
         {{key(rebate::SpendBox), u"100"_s}, {key(rebate::RebateBox), u"50"_s}},
         key(rebate::ConvertButton),
         {{key(rebate::DiscountBox), u"6.66666666666667"_s}},
         {u"mai"_s, u"fan"_s, u"zhe"_s},
         {},
         {}},
    };
}

// Every page whose save button writes a file. The window's clock stands at 2009-7-23 21:27:05 and the
// host is 192.168.1.10, OFFICE-PC (the fake platform's defaults).
QList<ExportingPage> exportingPages() {
    const QStringList schedule =
        test::expectedScheduleLinesOn(u"2009-7-23"_s, {{0, u"起床"_s}}, u"2009-7-23 21:27:05"_s);

    return {
        {key(schedulepage::Page),
         [](WindowFixture &f) {
             f.press(schedulepage::StartButton);
             f.type(u"Text2"_s, u"起床"_s);
         },
         key(schedulepage::SaveButton),
         u"您确定要保存日程表吗？"_s,
         u"D:\\2009-7-23 的日程表.txt"_s,
         schedule,
         u"日程表已成功保存到D盘根目录！"_s,
         {}},
        {key(stickynotepage::Page),
         [](WindowFixture &f) {
             f.press(stickynotepage::NewButton);
             f.control<QPlainTextEdit>(stickynotepage::NoteBox)->setPlainText(u"a\nb"_s);
         },
         key(stickynotepage::SaveButton),
         u"您确定要保存便纸条吗？"_s,
         u"D:\\便纸条\u2014212705.txt"_s,
         {test::regional(u"2009-7-23 21:27:05 时创建的便纸条"_s), QString(), u"a"_s, u"b"_s},
         u"便纸条已成功保存到D盘根目录！"_s,
         {}},
        {key(hostinfopage::Page),
         [](WindowFixture &) {},
         key(hostinfopage::SaveButton),
         u"您确定要保存数据吗？"_s,
         u"D:\\本机IP地址及计算机名.txt"_s,
         {u"本机IP地址为：192.168.1.10"_s, u"计算机名为：OFFICE-PC"_s},
         u"资料已成功保存到D盘根目录！"_s,
         // The boxes are filled before the file is created, so even when it cannot be created.
         {{key(hostinfopage::AddressBox), u"192.168.1.10"_s}, {key(hostinfopage::NameBox), u"OFFICE-PC"_s}}},
    };
}

QString textOf(const QWidget *w) {
    if (const auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    if (const auto *multi = qobject_cast<const QPlainTextEdit *>(w))
        return multi->toPlainText();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

// The page's named controls, one line each: name, hidden or not, enabled or not, text.
QStringList pageSnapshot(const WindowFixture &f, const QString &page) {
    QStringList lines;
    for (const QWidget *w : f.control(page)->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        lines << u"%1 hidden=%2 enabled=%3 [%4]"_s.arg(w->objectName())
                     .arg(w->isHidden())
                     .arg(w->isEnabled())
                     .arg(textOf(w));
    }
    lines.sort();
    return lines;
}

// The warning the export itself gives when the file at `path` fails the same way.
QString exportWarning(const QString &path, MemoryFileSystem::FailAt step, FileFailure kind) {
    FakeDialogs dialogs;
    MemoryFileSystem files;
    files.failAt(step, kind);
    dialogs.answer(DialogAnswer::Ok);
    const ExportJob job{u"?"_s, [path] { return path; }, [] { return QStringList{u"line"_s}; }, u"!"_s};
    if (runExport(dialogs, files, test::systemRegional(), job) != ExportResult::Failed ||
        dialogs.messages().size() != 1)
        return u"(the export did not fail)"_s;
    return dialogs.messages().first();
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clearAsksFirst_data();
    void clearAsksFirst();
    void clearAsksAlsoOnAnEmptyPage_data();
    void clearAsksAlsoOnAnEmptyPage();

    void saveGoesThroughTheExport_data();
    void saveGoesThroughTheExport();
    void failedSaveShowsTheExportsWarning_data();
    void failedSaveShowsTheExportsWarning();
};

void PagesTest::clearAsksFirst_data() {
    QTest::addColumn<ClearingPage>("page");
    QTest::addColumn<DialogAnswer>("answer");
    for (const ClearingPage &page : clearingPages()) {
        QTest::addRow("%s: OK empties", qPrintable(page.page)) << page << DialogAnswer::Ok;
        QTest::addRow("%s: Cancel keeps", qPrintable(page.page)) << page << DialogAnswer::Cancel;
        QTest::addRow("%s: closed keeps", qPrintable(page.page)) << page << DialogAnswer::NoAnswer;
    }
}

void PagesTest::clearAsksFirst() {
    QFETCH(ClearingPage, page);
    QFETCH(DialogAnswer, answer);
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY(f.showPage(page.page));
    for (const auto &[box, text] : page.typed)
        f.type(box, text);
    f.press(page.compute);
    for (const auto &[name, text] : page.shown)
        QCOMPARE(textOf(f.control(name)), text);
    QVERIFY(p.dialogs.shown().isEmpty());
    // A mark in each label that clearing leaves alone shows that it does.
    for (const QString &name : page.untouched)
        f.control<QLabel>(name)->setText(u"mark "_s + name);
    QStringList emptied;
    for (const QString &name : page.emptiedBoxes) {
        QLineEdit *box = f.control<QLineEdit>(name);
        connect(box, &QLineEdit::textChanged, this, [&emptied, box] { emptied << box->objectName(); });
    }
    p.dialogs.answer(answer);

    f.press(page.clear);

    QCOMPARE(p.dialogs.shown().size(), 1);
    const FakeDialogs::Shown &asked = p.dialogs.shown().first();
    QCOMPARE(asked.kind, FakeDialogs::Kind::Confirm);
    QCOMPARE(asked.prompt, ClearQuestion);
    QCOMPARE(asked.form, ConfirmForm::OkCancel);
    QCOMPARE(p.dialogs.unansweredScript(), 0);
    if (answer == DialogAnswer::Ok) {
        QCOMPARE(emptied, page.emptiedBoxes);
        for (const QString &name : page.emptiedBoxes + page.emptiedLabels)
            QVERIFY2(textOf(f.control(name)).isEmpty(), qPrintable(name));
    } else {
        QCOMPARE(emptied, QStringList());
        for (const auto &[box, text] : page.typed)
            QCOMPARE(f.control<QLineEdit>(box)->text(), text);
        for (const auto &[name, text] : page.shown)
            QCOMPARE(textOf(f.control(name)), text);
    }
    for (const QString &name : page.untouched)
        QCOMPARE(f.control<QLabel>(name)->text(), u"mark "_s + name);
}

void PagesTest::clearAsksAlsoOnAnEmptyPage_data() {
    QTest::addColumn<ClearingPage>("page");
    for (const ClearingPage &page : clearingPages())
        QTest::addRow("%s", qPrintable(page.page)) << page;
}

void PagesTest::clearAsksAlsoOnAnEmptyPage() {
    QFETCH(ClearingPage, page);
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY(f.showPage(page.page));
    p.dialogs.answer({DialogAnswer::Ok, DialogAnswer::Cancel});
    f.press(page.clear);
    f.press(page.clear);
    QCOMPARE(p.dialogs.prompts(), (QStringList{ClearQuestion, ClearQuestion}));
    QCOMPARE(p.dialogs.unansweredScript(), 0);
    for (const QString &name : page.emptiedBoxes + page.emptiedLabels)
        QVERIFY2(textOf(f.control(name)).isEmpty(), qPrintable(name));
}

void PagesTest::saveGoesThroughTheExport_data() {
    QTest::addColumn<ExportingPage>("page");
    for (const ExportingPage &page : exportingPages())
        QTest::addRow("%s", qPrintable(page.page)) << page;
}

void PagesTest::saveGoesThroughTheExport() {
    QFETCH(ExportingPage, page);
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY(f.showPage(page.page));
    page.prepare(f);
    p.dialogs.answer(DialogAnswer::Ok);

    f.press(page.save);

    QCOMPARE(p.files.paths(), QStringList{page.path});
    QCOMPARE(p.files.bytes(page.path), test::gbkLines(page.lines));
    QCOMPARE(p.dialogs.shown().size(), 2);
    QCOMPARE(p.dialogs.shown()[0].kind, FakeDialogs::Kind::Confirm);
    QCOMPARE(p.dialogs.shown()[0].prompt, page.question);
    QCOMPARE(p.dialogs.shown()[0].form, ConfirmForm::OkCancel);
    QCOMPARE(p.dialogs.shown()[1].kind, FakeDialogs::Kind::Info);
    QCOMPARE(p.dialogs.shown()[1].prompt, page.success);
    QCOMPARE(p.dialogs.shown()[1].icon, InfoIcon::Information);
}

void PagesTest::failedSaveShowsTheExportsWarning_data() {
    QTest::addColumn<ExportingPage>("page");
    QTest::addColumn<bool>("earlierFile");
    for (const ExportingPage &page : exportingPages()) {
        QTest::addRow("%s, over an earlier file", qPrintable(page.page)) << page << true;
        QTest::addRow("%s, no earlier file", qPrintable(page.page)) << page << false;
    }
}

// Which steps can fail and what the warning says for each reason is the export's (tst_export); the page
// shows that warning, keeps an earlier file, and is left as it was.
void PagesTest::failedSaveShowsTheExportsWarning() {
    QFETCH(ExportingPage, page);
    QFETCH(bool, earlierFile);
    WindowFixture f;
    FakePlatform &p = f.platform;
    QVERIFY(f.showPage(page.page));
    page.prepare(f);
    if (earlierFile)
        p.files.put(page.path, "written earlier");
    const QStringList before = pageSnapshot(f, page.page);
    p.files.failAt(MemoryFileSystem::FailAt::Create, FileFailure::NoDrive);
    p.dialogs.answer(DialogAnswer::Ok);

    f.press(page.save);

    QCOMPARE(p.dialogs.shown().size(), 2);
    QCOMPARE(p.dialogs.shown()[0].prompt, page.question);
    QCOMPARE(p.dialogs.shown()[1].kind, FakeDialogs::Kind::Info);
    QCOMPARE(p.dialogs.shown()[1].icon, InfoIcon::Warning);
    QCOMPARE(p.dialogs.shown()[1].prompt,
             exportWarning(page.path, MemoryFileSystem::FailAt::Create, FileFailure::NoDrive));
    if (earlierFile)
        QCOMPARE(p.files.bytes(page.path), QByteArray("written earlier"));
    else
        QVERIFY(!p.files.contains(page.path));
    QCOMPARE(p.files.log(), QStringList{u"create "_s + page.path});
    // Nothing on the page changes but what the save fills in before it writes.
    for (const auto &[name, text] : page.filledBySave)
        QCOMPARE(textOf(f.control(name)), text);
    QStringList after = pageSnapshot(f, page.page);
    QStringList expected = before;
    for (const auto &[name, text] : page.filledBySave) {
        const QString head = name + u" "_s;
        for (QStringList *lines : {&after, &expected})
            lines->removeIf([&head](const QString &line) { return line.startsWith(head); });
    }
    QCOMPARE(after, expected);
}

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
