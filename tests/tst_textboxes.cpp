// SPDX-License-Identifier: GPL-3.0-or-later
// The single-line boxes of every page: a text of any length comes in whole.

#include "support/WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace morvela;
using namespace morvela::test;
using namespace Qt::StringLiterals;

class TextBoxesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPastedTextComesInWhole_data();
    void aPastedTextComesInWhole();
};

void TextBoxesTest::aPastedTextComesInWhole_data() {
    QTest::addColumn<QString>("box");
    // Every single-line box, page by page.
    const QList<std::pair<const char *, QStringList>> pages{
        {"schedule", {u"Text2"_s, u"Text18"_s, u"Text19"_s, u"Text35"_s}},
        {"date query", {u"Text1"_s}},
        {"linear system", {u"a"_s, u"b"_s, u"m"_s, u"c"_s, u"d"_s, u"n"_s}},
        {"quadratic", {u"e"_s, u"f"_s, u"z"_s}},
        {"verbs", {u"dc"_s}},
        {"converter", {u"mai"_s, u"fan"_s, u"zhe"_s}},
        {"host identity", {u"ip"_s, u"cname"_s}},
    };
    for (const auto &[page, boxes] : pages)
        for (const QString &box : boxes)
            QTest::addRow("%s: %s", page, qPrintable(box)) << box;
}

// Qt's own single-line box keeps at most 32,767 characters and drops the rest of a pasted text without a
// word; these boxes have no limit of their own.
void TextBoxesTest::aPastedTextComesInWhole() {
    QFETCH(QString, box);
    WindowFixture f;
    auto *edit = f.control<QLineEdit>(box);
    QVERIFY(f.showPage(edit->parentWidget()->objectName()));
    edit->setFocus();
    const QString typed = u"甲"_s;
    edit->setText(typed);
    edit->end(false);

    QString pasted;
    for (int i = 0; i < 10'000; ++i)
        pasted += u"0123456789"_s;
    pasted += u"尾"_s; // 100,001 characters, the last one telling whether the end arrived
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(edit, QKeySequence::Paste);

    QCOMPARE(edit->text().size(), typed.size() + pasted.size());
    QVERIFY(edit->text() == typed + pasted);
}

QTEST_MAIN(TextBoxesTest)
#include "tst_textboxes.moc"
