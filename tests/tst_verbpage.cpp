// SPDX-License-Identifier: GPL-3.0-or-later
// The irregular verb page in the real window: "搜索" with scripted dialogs ("清空" is in tst_pages).

#include "support/LogicCases.h"
#include "support/WindowFixture.h"
#include "verbs/VerbLookupPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace morvela;
using namespace Qt::StringLiterals;
using morvela::test::WindowFixture;

namespace {

const QString NotFound = test::verbNotFoundText();

// The window open on the verb page, with its controls at hand.
struct VerbPage {
    WindowFixture f;
    FakePlatform &p = f.platform;
    const bool shown = f.showPage(verblookuppage::Page);
    QLineEdit *dc = f.control<QLineEdit>(verblookuppage::VerbBox);
    QLabel *st = f.control<QLabel>(verblookuppage::FormsResult);
    QLabel *zwhy = f.control<QLabel>(verblookuppage::MeaningResult);

    // The text is put into the box as a whole (a lone surrogate cannot be typed), then "搜索" is pressed.
    void searchFor(const QString &text) {
        dc->setText(text);
        f.press(verblookuppage::SearchButton);
    }
};

} // namespace

class VerbPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void found_data();
    void found();
    void notFound_data();
    void notFound();
    void emptyInputIsIgnored();
    void sameWordTwiceGivesSameCaptions();
};

void VerbPageTest::found_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QString>("meaning");
    for (const test::VerbCase &c : test::verbCases())
        if (c.page && !c.forms.isEmpty())
            QTest::newRow(c.name) << c.typed << c.forms << c.meaning;
}

void VerbPageTest::found() {
    QFETCH(QString, typed);
    QFETCH(QString, forms);
    QFETCH(QString, meaning);
    VerbPage page;
    QVERIFY(page.shown);
    page.searchFor(typed);
    QCOMPARE(page.st->text(), forms);
    QCOMPARE(page.zwhy->text(), meaning);
    QCOMPARE(page.dc->text(), typed);
    QVERIFY(page.p.dialogs.shown().isEmpty());
}

void VerbPageTest::notFound_data() {
    QTest::addColumn<QString>("typed");
    for (const test::VerbCase &c : test::verbCases())
        if (c.page && c.forms.isEmpty())
            QTest::newRow(c.name) << c.typed;
}

// The warning is shown once and an earlier result stays beside the unmatched input.
void VerbPageTest::notFound() {
    QFETCH(QString, typed);
    VerbPage page;
    QVERIFY(page.shown);
    page.searchFor(u"go"_s);
    page.searchFor(typed);

    const auto &shown = page.p.dialogs.shown();
    QCOMPARE(shown.size(), qsizetype(1));
    QCOMPARE(shown[0].kind, FakeDialogs::Kind::Info);
    QCOMPARE(shown[0].icon, InfoIcon::Warning);
    QCOMPARE(shown[0].prompt, NotFound);
    QCOMPARE(page.dc->text(), typed);
    QCOMPARE(page.st->text(), u"go-went-gone"_s);
    QCOMPARE(page.zwhy->text(), u"走"_s);
}

void VerbPageTest::emptyInputIsIgnored() {
    VerbPage page;
    QVERIFY(page.shown);
    page.searchFor(QString());
    QVERIFY(page.p.dialogs.shown().isEmpty());
    QCOMPARE(page.st->text(), QString());
    QCOMPARE(page.zwhy->text(), QString());

    page.searchFor(u"lie"_s);
    page.searchFor(QString());
    QVERIFY(page.p.dialogs.shown().isEmpty());
    QCOMPARE(page.st->text(), u"lie-lay,lied-lain,lied"_s);
    QCOMPARE(page.zwhy->text(), u"躺"_s);
}

void VerbPageTest::sameWordTwiceGivesSameCaptions() {
    VerbPage page;
    QVERIFY(page.shown);
    page.searchFor(u"lay"_s);
    page.f.press(verblookuppage::SearchButton);
    QCOMPARE(page.dc->text(), u"lay"_s);
    QCOMPARE(page.st->text(), u"lay-laid-laid"_s);
    QCOMPARE(page.zwhy->text(), u"放；lie的过去式"_s);
    QVERIFY(page.p.dialogs.shown().isEmpty());
}

QTEST_MAIN(VerbPageTest)
#include "tst_verbpage.moc"
