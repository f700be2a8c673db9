// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed through a Chinese input method in Chinese punctuation mode: the full-stop key gives "。"
// (some input methods "｡"), in full-width mode the digits are full-width. What reaches a box is the input
// method's commit (an input method event), or key events that carry the committed text (as an input method
// that forwards keys sends them); both are tried on the voucher converter and the quadratic equation.

#include "rebate/RebatePage.h"
#include "solvers/QuadraticPage.h"
#include "support/WindowFixture.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

enum class Way { Commit, KeyClicks };

// Types the pieces into the box the way the input method delivers them: each piece first composed (a
// preedit the box shows underlined), then committed; or as key events carrying the text.
void deliver(QLineEdit *box, const QStringList &pieces, Way way) {
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
    for (const QString &piece : pieces) {
        if (way == Way::KeyClicks) {
            for (QChar c : piece) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(box, &press);
                QCoreApplication::sendEvent(box, &release);
            }
            continue;
        }
        QInputMethodEvent composing(piece, {});
        QCoreApplication::sendEvent(box, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(piece);
        QCoreApplication::sendEvent(box, &commit);
    }
}

} // namespace

Q_DECLARE_METATYPE(Way)

class InputMethodTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void voucher_data();
    void voucher();
    void quadratic_data();
    void quadratic();
};

void InputMethodTest::voucher_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QStringList>("spend");
    QTest::addColumn<QStringList>("rebate");
    QTest::addColumn<QString>("discount");
    for (const auto &[way, name] : {std::pair{Way::Commit, "commit"}, std::pair{Way::KeyClicks, "keys"}}) {
        // 150.5 / 200.5 · 10 = 7.506234413965087...
        QTest::addRow("%s: １５０。５ back ５０", name) << way << QStringList{u"１５０"_s, u"。"_s, u"５"_s}
                                                        << QStringList{u"５０"_s} << u"7.50623441396509"_s;
        QTest::addRow("%s: half-width ｡", name) << way << QStringList{u"150"_s, u"｡"_s, u"5"_s}
                                                << QStringList{u"49"_s, u"。"_s, u"5"_s} << u"7.525"_s;
        // A full stop typed after the number ends it, as before: 150 / 200 · 10.
        QTest::addRow("%s: 。 at the end", name)
            << way << QStringList{u"１５０"_s, u"。"_s} << QStringList{u"５０"_s} << u"7.5"_s;
    }
}

void InputMethodTest::voucher() {
    QFETCH(Way, way);
    QFETCH(QStringList, spend);
    QFETCH(QStringList, rebate);
    QFETCH(QString, discount);
    WindowFixture f;
    QVERIFY(f.showPage(rebatepage::Page));
    deliver(f.control<QLineEdit>(rebatepage::SpendBox), spend, way);
    deliver(f.control<QLineEdit>(rebatepage::RebateBox), rebate, way);
    QCOMPARE(f.control<QLineEdit>(rebatepage::SpendBox)->text(), spend.join(QString()));
    f.press(rebatepage::ConvertButton);
    QCOMPARE(f.control<QLineEdit>(rebatepage::DiscountBox)->text(), discount);
    QVERIFY(f.platform.dialogs.shown().isEmpty());
}

void InputMethodTest::quadratic_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QStringList>("e");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    for (const auto &[way, name] : {std::pair{Way::Commit, "commit"}, std::pair{Way::KeyClicks, "keys"}}) {
        // 0.5x² − x = 0: x = 2 and x = 0.
        QTest::addRow("%s: ０。５", name)
            << way << QStringList{u"０"_s, u"。"_s, u"５"_s} << u"2"_s << u"0"_s;
        QTest::addRow("%s: 0｡5", name) << way << QStringList{u"0"_s, u"｡"_s, u"5"_s} << u"2"_s << u"0"_s;
        // "０。" is not a number: the roots keep what they showed (nothing).
        QTest::addRow("%s: ０。", name) << way << QStringList{u"０"_s, u"。"_s} << QString() << QString();
    }
}

void InputMethodTest::quadratic() {
    QFETCH(Way, way);
    QFETCH(QStringList, e);
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    WindowFixture f;
    QVERIFY(f.showPage(quadraticpage::Page));
    deliver(f.control<QLineEdit>(quadraticpage::E), e, way);
    deliver(f.control<QLineEdit>(quadraticpage::F), {u"－１"_s}, way);
    deliver(f.control<QLineEdit>(quadraticpage::Z), {u"０"_s}, way);
    f.press(quadraticpage::SolveButton);
    QCOMPARE(f.control<QLabel>(quadraticpage::X1Result)->text(), x1);
    QCOMPARE(f.control<QLabel>(quadraticpage::X2Result)->text(), x2);
}

QTEST_MAIN(InputMethodTest)
#include "tst_inputmethod.moc"
