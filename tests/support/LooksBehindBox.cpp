// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LooksBehindBox.h"

#include "common/AppTexts.h"
#include "platform/QtDialogs.h"
#include "platform/Services.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace morvela::test {

// The click runs the page's handler, which shows its box and waits on it, so the second grabs and
// the answer come from a 5 ms timer that fires inside the box's own event loop; the timer is
// started before the click for that reason.
QStringList partsChangedBehindBox(QAbstractButton *asks, const QList<QWidget *> &parts,
                                  const LeftOut &leftOut) {
    // One picture per part, in the order of `parts`, so index i pairs the grabs before and behind
    // the box.
    QList<QImage> before;
    for (QWidget *part : parts)
        before << part->grab().toImage();

    QList<QImage> behind;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Only the first sighting of a box grabs; later ticks before the box closes leave `behind`
        // alone.
        if (!behind.isEmpty())
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            for (QWidget *part : parts)
                behind << part->grab().toImage();
            // Answered outside this slot, once the box's own loop runs again.
            QTimer::singleShot(0, box, [box] { box->buttons().constLast()->click(); });
            return;
        }
    });
    poll.start();
    asks->click();
    // Waits up to 5000 ms; when the box was up, `behind` is already filled by the time the click
    // returns.
    const bool seen = QTest::qWaitFor([&] { return !behind.isEmpty(); }, 5000);
    poll.stop();
    if (!seen)
        return {u"no box came up"_s};

    // The places left out get one colour in both grabs.
    const auto comparable = [&leftOut](QImage image) {
        if (leftOut) {
            QPainter painter(&image);
            // Source mode replaces the pixels, alpha included, so both grabs match exactly there.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect &place : leftOut(image.size() / image.devicePixelRatio()))
                painter.fillRect(place, Qt::magenta);
        }
        return image;
    };
    QStringList changed;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (comparable(behind.at(i)) != comparable(before.at(i)))
            changed << parts.at(i)->objectName();
    return changed;
}

QList<QuestionPage> pagesWithTextBoxes() {
    return {
        {"schedule", u"SchedulePage"_s, u"ks"_s, u"qk"_s, {u"Text2"_s, u"Text19"_s, u"Text35"_s}},
        {"date query", u"DateQueryPage"_s, {}, u"Command21"_s, {u"Text1"_s}},
        {"note", u"StickyNotePage"_s, u"qhbzt"_s, u"qkbzt"_s, {u"Text36"_s}},
        {"linear system", u"LinearSystemPage"_s, {}, u"Command23"_s, {u"a"_s, u"n"_s}},
        {"quadratic", u"QuadraticPage"_s, {}, u"Command24"_s, {u"e"_s, u"z"_s}},
        {"verbs", u"VerbLookupPage"_s, {}, u"Command27"_s, {u"dc"_s}},
        {"converter", u"RebatePage"_s, {}, u"Command30"_s, {u"mai"_s, u"zhe"_s}},
        {"host identity", u"HostInfoPage"_s, {}, u"Command29"_s, {u"ip"_s, u"cname"_s}},
    };
}

// Every service but the dialogs is fake; the QtDialogs parented to the window put up real message
// boxes.
QStringList textBoxesChangedBehindQuestion(const QuestionPage &page, const LeftOut &leftOut) {
    FakePlatform platform;
    QtDialogs dialogs{AppTitle};
    Services services{dialogs,        platform.clock, platform.files,
                      platform.shell, platform.host,  platform.regional};
    WindowFixture f{services};
    dialogs.setParentWindow(&f.window);
    // A missing page is reported as a text, so it cannot read as nothing changed.
    if (!f.showPage(page.page))
        return {u"no page "_s + page.page};
    if (!page.setup.isEmpty())
        f.press(page.setup);
    QList<QWidget *> boxes;
    for (const QString &name : page.boxes) {
        QWidget *box = f.control(name);
        // Boxes of any other kind are compared with no text in them.
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setText(u"12 甲乙"_s);
        else if (auto *text = qobject_cast<QPlainTextEdit *>(box))
            text->setPlainText(u"12 甲乙\n丙丁"_s);
        boxes << box;
    }
    // No blinking text cursor in the grabs.
    auto *asks = f.control<QAbstractButton>(page.asks);
    // Moving the focus to the button takes it, and the cursor, out of the text boxes.
    asks->setFocus();
    return partsChangedBehindBox(asks, boxes, leftOut);
}

} // namespace morvela::test
