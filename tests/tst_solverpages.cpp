// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/LinearSystemPage.h"
#include "solvers/QuadraticPage.h"
#include "support/LogicCases.h"
#include "support/WindowFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace morvela;
using namespace Qt::StringLiterals;
using morvela::test::WindowFixture;
namespace linear = morvela::linearsystempage;
namespace quadratic = morvela::quadraticpage;

namespace {

// Converts each UTF-8 literal in order, empty ones included, so that position i still matches box
// i. The conversion is needed for multibyte text such as full-width digits and "100元".
QStringList texts(std::initializer_list<const char *> list) {
    QStringList out;
    for (const char *text : list)
        out << QString::fromUtf8(text);
    return out;
}

} // namespace

// Drives the two solver pages through a WindowFixture window. Each test types into the boxes,
// presses the solve button, then reads the result labels and the fixture's record of shown
// dialogs.
class SolverPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void linearSolves_data();
    void linearSolves();
    void linearKeepsItsResultsWhenThereIsNoSolution();

    void quadraticSolves_data();
    void quadraticSolves();
    void quadraticWarnsWhenThereIsNoRealRoot();
    void quadraticReplacesTheRootsOfTheEquationBefore();
    void quadraticKeepsItsRootsWhenAStepFails();

private:
    QLineEdit *box(QLatin1String name) { return m_fixture->control<QLineEdit>(name); }
    QLabel *label(QLatin1String name) { return m_fixture->control<QLabel>(name); }
    // The list is read by position: a, b, m, c, d, n. It must hold at least six entries.
    void fillLinear(const QStringList &abmcdn);
    void fillQuadratic(const QString &e, const QString &f, const QString &z);

    // Qt Test calls init before each slot and cleanup after it. So every test gets a fresh window,
    // and dialogs.shown() lists only that test's dialogs.
    std::unique_ptr<WindowFixture> m_fixture;
};

void SolverPagesTest::init() {
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture->window));
}

void SolverPagesTest::cleanup() {
    m_fixture.reset();
}

void SolverPagesTest::fillLinear(const QStringList &abmcdn) {
    // When it fails, QVERIFY returns only from this helper. The failure is still recorded, but the
    // calling test keeps running.
    QVERIFY(m_fixture->selectPage(linear::Page));
    const QLatin1String names[] = {linear::A, linear::B, linear::M, linear::C, linear::D, linear::N};
    for (int i = 0; i < 6; ++i)
        m_fixture->type(names[i], abmcdn.at(i));
}

void SolverPagesTest::fillQuadratic(const QString &e, const QString &f, const QString &z) {
    // The boxes are typed in the order E, F, Z. The same order holds for every test, so the
    // results depend only on the three texts.
    QVERIFY(m_fixture->selectPage(quadratic::Page));
    m_fixture->type(quadratic::E, e);
    m_fixture->type(quadratic::F, f);
    m_fixture->type(quadratic::Z, z);
}

// ---------------------------------------------------------------------------------------------------------
// Linear system

void SolverPagesTest::linearSolves_data() {
    QTest::addColumn<QStringList>("abmcdn");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    const auto row = [](const char *name, std::initializer_list<const char *> boxes, const char *x,
                        const char *y) {
        QTest::newRow(name) << texts(boxes) << QString::fromUtf8(x) << QString::fromUtf8(y);
    };
    // The shared cases from LogicCases come first, then the rows below that exercise how the page
    // reads its boxes.
    for (const test::LinearCase &c : test::linearCases())
        QTest::newRow(c.name) << c.abmcdn << c.x << c.y;
    // Lenient reading: the leading number of a box, or 0.
    row("2abc counts as 2", {"2abc", "3", "8", "1", "-1", "-1"}, "1", "2");
    // With the leading 1 of "1,5" kept, x + y = 3 and x − y = 1 give x = 2 and y = 1.
    row("1,5 counts as 1", {"1,5", "1", "3", "1", "-1", "1"}, "2", "1");
    // The blanks are dropped and " 1 2" reads as 12, so 12x = 12 and y = 5.
    row("blank 1 blank 2 counts as 12", {" 1 2", "0", "12", "0", "1", "5"}, "1", "5");
    // With b and c read as 0, the system becomes x = 3 and y = 4.
    row("abc and empty count as 0", {"1", "abc", "3", "", "1", "4"}, "3", "4");
    // 100x = 200 gives x = 2, and y = 1 comes straight from the last row.
    row("100元 counts as 100", {"100元", "0", "200", "0", "1", "1"}, "2", "1");
    // Both answers follow from 100x = 200 and 8y = 4: x = 2 needs "&HC8" read as 200, and y = 0.5
    // needs "&O10" read as 8.
    row("exponent and radix", {"1e2", "0", "&HC8", "0", "&O10", "4"}, "2", "0.5");
    row("full-width", {"１", "１", "３", "１", "－１", "１"}, "2", "1");
    // The leading ideographic space before ０．５ is skipped, and 0.1x + 0.2y = 0.3 with 0.4x + 0.5y
    // = 0.6 gives −1 and 2.
    row("full-width point and exponent", {"０．１", "０．２", "０．３", "４Ｅ－１", "\u3000０．５", "０．６"},
        "-1", "2");
    // 0.5x = 1 gives x = 2, and 1.5y = 3 gives y = 2.
    row("ideographic full stops", {"０。５", "０", "１", "０", "1｡5", "3"}, "2", "2");
    // No solution: the labels keep their (empty) captions.
    row("untouched page", {"", "", "", "", "", ""}, "", "");
    // 1e999 is beyond the largest double, so the system has no solution and nothing is written.
    row("a box that overflows", {"1e999", "1", "1", "1", "-1", "1"}, "", "");
}

void SolverPagesTest::linearSolves() {
    QFETCH(QStringList, abmcdn);
    QFETCH(QString, x);
    QFETCH(QString, y);
    fillLinear(abmcdn);
    m_fixture->press(linear::SolveButton);
    QCOMPARE(label(linear::XResult)->text(), x);
    QCOMPARE(label(linear::YResult)->text(), y);
    // No dialog appears in any row, including rows without a solution. The quadratic page, in
    // contrast, warns when D < 0.
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
    // The boxes keep what was typed.
    QCOMPARE(box(linear::A)->text(), abmcdn.at(0));
}

// The result labels are only overwritten by a successful press. A failed press leaves the previous
// values in place, so the order of the steps below matters.
void SolverPagesTest::linearKeepsItsResultsWhenThereIsNoSolution() {
    fillLinear(texts({"1", "1", "3", "1", "-1", "1"}));
    m_fixture->press(linear::SolveButton);
    QCOMPARE(label(linear::XResult)->text(), u"2"_s);
    QCOMPARE(label(linear::YResult)->text(), u"1"_s);

    // A singular system, then an overflowing one, then all boxes unreadable: the old results stay.
    fillLinear(texts({"1", "2", "3", "2", "4", "6"}));
    QCOMPARE(label(linear::XResult)->text(), u"2"_s); // editing does not clear either
    m_fixture->press(linear::SolveButton);
    fillLinear(texts({"1e999", "1", "1", "1", "-1", "1"}));
    m_fixture->press(linear::SolveButton);
    fillLinear(texts({"x", "y", "z", "", "", ""}));
    m_fixture->press(linear::SolveButton);
    QCOMPARE(label(linear::XResult)->text(), u"2"_s);
    QCOMPARE(label(linear::YResult)->text(), u"1"_s);

    // Every press starts afresh: a solvable system replaces both.
    fillLinear(texts({"2", "3", "8", "1", "-1", "-1"}));
    m_fixture->press(linear::SolveButton);
    QCOMPARE(label(linear::XResult)->text(), u"1"_s);
    QCOMPARE(label(linear::YResult)->text(), u"2"_s);
    // The three failing presses above did not raise a message either.
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
}

// ---------------------------------------------------------------------------------------------------------
// Quadratic equation

void SolverPagesTest::quadraticSolves_data() {
    QTest::addColumn<QString>("e");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");

    const auto row = [](const char *name, const char *e, const char *f, const char *z, const char *x1,
                        const char *x2) {
        QTest::newRow(name) << QString::fromUtf8(e) << QString::fromUtf8(f) << QString::fromUtf8(z)
                            << QString::fromUtf8(x1) << QString::fromUtf8(x2);
    };
    for (const test::QuadraticCase &c : test::quadraticCases())
        QTest::newRow(c.name) << c.e << c.f << c.z << c.x1 << c.x2;
    // The pages solve e·x² + f·x = z. Here x² − 3x = −2, and x1, the root taken with +√D, is 2.
    row("blanks around", " 1 ", " -3", "-2 ", "2", "1");
    row("full-width", "１", "－３", "－２", "2", "1");
    // 2x² + x = 1 gives x1 = 0.5 and x2 = −1.
    row("full-width point, exponent and spaces", "\u3000２\u3000", "１Ｅ０", "１．０", "0.5", "-1");
    // The full-stop key in Chinese punctuation mode types 。 or ｡: between digits, the decimal point.
    row("ideographic full stop", "０。５", "－１", "０", "2", "0");
    // x² − 2.5x = −1 gives x1 = 2 and x2 = 0.5.
    row("half-width ideographic full stop", "1", "-2｡5", "-1", "2", "0.5");
    // A stop with no digit after it is not a decimal point. Under strict reading the box fails,
    // and no dialog is shown.
    row("ideographic full stop after the digits", "0。", "-1", "0", "", "");
    // Strict reading: a box that is not exactly one number makes the roots fail.
    row("2abc", "2abc", "1", "1", "", "");
    row("1,5", "1", "1,5", "1", "", "");
    row("blank 1 blank 2", " 1 2", "1", "1", "", "");
    row("100元", "1", "2", "100元", "", "");
}

// The spare labels must stay empty in every row, whether the roots succeed or fail.
void SolverPagesTest::quadraticSolves() {
    QFETCH(QString, e);
    QFETCH(QString, f);
    QFETCH(QString, z);
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    fillQuadratic(e, f, z);
    m_fixture->press(quadratic::SolveButton);
    QCOMPARE(label(quadratic::X1Result)->text(), x1);
    QCOMPARE(label(quadratic::X2Result)->text(), x2);
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
    QVERIFY(label(quadratic::X1Spare)->text().isEmpty());
    QVERIFY(label(quadratic::X2Spare)->text().isEmpty());
}

// The first press shows 2 and 1. The second equation, x² = −1, has D = −4, so no roots are written
// and one Info dialog appears.
void SolverPagesTest::quadraticWarnsWhenThereIsNoRealRoot() {
    fillQuadratic(u"1"_s, u"-3"_s, u"-2"_s);
    m_fixture->press(quadratic::SolveButton);
    fillQuadratic(u"1"_s, u"0"_s, u"-1"_s);
    m_fixture->press(quadratic::SolveButton);

    // A count of exactly one shows that the solvable first press raised no dialog.
    QCOMPARE(m_fixture->platform.dialogs.shown().size(), 1);
    const FakeDialogs::Shown &told = m_fixture->platform.dialogs.shown().first();
    QCOMPARE(told.kind, FakeDialogs::Kind::Info);
    QCOMPARE(told.prompt, u"此方程无实数解！"_s);
    QCOMPARE(told.icon, InfoIcon::Information);
    QCOMPARE(label(quadratic::X1Result)->text(), u"2"_s);
    QCOMPARE(label(quadratic::X2Result)->text(), u"1"_s);
}

void SolverPagesTest::quadraticReplacesTheRootsOfTheEquationBefore() {
    fillQuadratic(u"1"_s, u"-3"_s, u"-2"_s);
    m_fixture->press(quadratic::SolveButton);
    QCOMPARE(label(quadratic::X1Result)->text(), u"2"_s);
    // f² and 4·e·z are beyond the largest double; the roots are those of x² + x = 1.
    fillQuadratic(u"1e200"_s, u"1e200"_s, u"1e200"_s);
    m_fixture->press(quadratic::SolveButton);
    // These are (−1 ± √5)/2, shown to 15 significant digits.
    QCOMPARE(label(quadratic::X1Result)->text(), u"0.618033988749895"_s);
    QCOMPARE(label(quadratic::X2Result)->text(), u"-1.61803398874989"_s);
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
}

// x² + 2x = 3 gives x1 = 1 and x2 = −3. The empty z case is an extra failing step besides the
// three named in the comment inside.
void SolverPagesTest::quadraticKeepsItsRootsWhenAStepFails() {
    fillQuadratic(u"1"_s, u"2"_s, u"3"_s);
    m_fixture->press(quadratic::SolveButton);
    QCOMPARE(label(quadratic::X1Result)->text(), u"1"_s);
    QCOMPARE(label(quadratic::X2Result)->text(), u"-3"_s);

    // e = 0, then z unreadable, then e unreadable: no message, the roots stay.
    const QStringList failing[] = {texts({"0", "2", "3"}), texts({"1", "2", ""}), texts({"1", "2", "abc"}),
                                   texts({"x", "2", "3"})};
    // The roots are checked after every press, so a step that clears them is caught at that step.
    for (const QStringList &texts : failing) {
        fillQuadratic(texts.at(0), texts.at(1), texts.at(2));
        m_fixture->press(quadratic::SolveButton);
        QCOMPARE(label(quadratic::X1Result)->text(), u"1"_s);
        QCOMPARE(label(quadratic::X2Result)->text(), u"-3"_s);
    }
    QVERIFY(m_fixture->platform.dialogs.shown().isEmpty());
}

QTEST_MAIN(SolverPagesTest)
#include "tst_solverpages.moc"
