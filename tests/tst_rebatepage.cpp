// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebate/RebatePage.h"
#include "support/LogicCases.h"
#include "support/WindowFixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace morvela;
using namespace Qt::StringLiterals;
using morvela::test::WindowFixture;
using namespace morvela::rebatepage;

namespace {

const QString Warning = u"返卷规则包含的两个数据都不能小于或等于0！"_s;

} // namespace

class RebatePageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void converts_data();
    void converts();
    void warnsAboutAnInvalidRule_data();
    void warnsAboutAnInvalidRule();
    void aTypedDiscountStaysUntilTheNextConversion();
    void anOverflowingRuleChangesNothing_data();
    void anOverflowingRuleChangesNothing();

private:
    QLineEdit *box(QLatin1String name) { return m_fixture->control<QLineEdit>(name); }
    void press(QLatin1String name) { m_fixture->press(name); }
    void fill(const QString &spend, const QString &rebate) {
        m_fixture->type(SpendBox, spend);
        m_fixture->type(RebateBox, rebate);
    }

    std::unique_ptr<WindowFixture> m_fixture;
};

void RebatePageTest::init() {
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->showPage(Page));
}

void RebatePageTest::cleanup() {
    m_fixture.reset();
}

void RebatePageTest::converts_data() {
    QTest::addColumn<QString>("spend");
    QTest::addColumn<QString>("rebate");
    QTest::addColumn<QString>("discount");

    const auto row = [](const char *spend, const char *rebate, const char *discount) {
        QTest::addRow("%s/%s", spend, rebate)
            << QString::fromUtf8(spend) << QString::fromUtf8(rebate) << QString::fromUtf8(discount);
    };
    for (const test::RebateCase &c : test::rebateCases())
        QTest::newRow(c.name) << c.spend << c.rebate << c.discount;
    // Lenient reading: the leading number counts.
    row("100元", "50元", "6.66666666666667");
    row("1,000", "1", "5");
    row(" 1 00", "5 0", "6.66666666666667");
    row("1e2", "&H32", "6.66666666666667");
    // Typed with an input method in full-width mode.
    row("１００", "５０", "6.66666666666667");
    row("１００元", "５０元", "6.66666666666667");
    row("\u3000３００．０", "１Ｅ２", "7.5");
    // The full-stop key in Chinese punctuation mode: 。 or ｡ between digits is the point.
    row("１５０。５", "５０", "7.50623441396509");
    row("150｡5", "49。5", "7.525");
    row("１５０。", "５０", "7.5");
}

void RebatePageTest::converts() {
    QFETCH(QString, spend);
    QFETCH(QString, rebate);
    QFETCH(QString, discount);
    fill(spend, rebate);
    press(ConvertButton);
    QCOMPARE(box(DiscountBox)->text(), discount);
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
    // The box shows the start of the number: a long one does not fit, and its tail alone reads as another.
    QCOMPARE(box(DiscountBox)->cursorPosition(), 0);
}

void RebatePageTest::warnsAboutAnInvalidRule_data() {
    QTest::addColumn<QString>("spend");
    QTest::addColumn<QString>("rebate");

    const auto row = [](const char *spend, const char *rebate) {
        QTest::addRow("'%s'/'%s'", spend, rebate) << QString::fromUtf8(spend) << QString::fromUtf8(rebate);
    };
    for (const test::RebateCase &c : test::invalidRebateCases())
        QTest::newRow(c.name) << c.spend << c.rebate;
    for (const char *bad : {"", "abc"}) {
        row("100", bad);
        row(bad, "50");
    }
    row("", "");
    row("-1e999", "50");
}

void RebatePageTest::warnsAboutAnInvalidRule() {
    QFETCH(QString, spend);
    QFETCH(QString, rebate);
    m_fixture->type(DiscountBox, u"7"_s);
    fill(spend, rebate);
    press(ConvertButton);

    QCOMPARE(m_fixture->platform.dialogs.shown().size(), 1);
    const FakeDialogs::Shown &told = m_fixture->platform.dialogs.shown().first();
    QCOMPARE(told.kind, FakeDialogs::Kind::Info);
    QCOMPARE(told.prompt, Warning);
    QCOMPARE(told.icon, InfoIcon::Warning);
    QCOMPARE(box(DiscountBox)->text(), u"7"_s);
    QCOMPARE(box(SpendBox)->text(), spend);
    QCOMPARE(box(RebateBox)->text(), rebate);
}

void RebatePageTest::aTypedDiscountStaysUntilTheNextConversion() {
    m_fixture->type(DiscountBox, u"九"_s);
    fill(u"0"_s, u"50"_s);
    press(ConvertButton);
    QCOMPARE(box(DiscountBox)->text(), u"九"_s);
    fill(u"300"_s, u"100"_s);
    press(ConvertButton);
    QCOMPARE(box(DiscountBox)->text(), u"7.5"_s);
}

void RebatePageTest::anOverflowingRuleChangesNothing_data() {
    QTest::addColumn<QString>("spend");
    QTest::addColumn<QString>("rebate");
    QTest::newRow("sum overflows") << u"1e308"_s << u"1e308"_s;
    QTest::newRow("spend overflows while read") << u"1e999"_s << u"50"_s;
    QTest::newRow("radix beyond 32 bits") << u"&H100000000"_s << u"50"_s;
}

// A valid rule whose numbers are too large to work with has no discount: zhe keeps its text, and the rule
// is not reported as invalid (its numbers are above 0).
void RebatePageTest::anOverflowingRuleChangesNothing() {
    QFETCH(QString, spend);
    QFETCH(QString, rebate);
    fill(u"300"_s, u"100"_s);
    press(ConvertButton);
    fill(spend, rebate);
    press(ConvertButton);
    QCOMPARE(box(DiscountBox)->text(), u"7.5"_s);
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
}

QTEST_MAIN(RebatePageTest)
#include "tst_rebatepage.moc"
