// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace morvela::test {

// The places within a part (of the given size) whose pixels a comparison leaves out, where the system paints
// them by chance; none by default.
using LeftOut = std::function<QList<QRect>(QSize)>;

// Grabs each part of the window, presses the button (its handler asks a question in a real message box),
// grabs the parts again while the box is up, and answers the box with its last button (取消 or 否). Returns
// the object names of the parts that looked different behind the box (every pixel but those `leftOut`
// names), or "no box came up".
QStringList partsChangedBehindBox(QAbstractButton *asks, const QList<QWidget *> &parts,
                                  const LeftOut &leftOut = {});

// A page with text boxes and a button on it that asks a question.
struct QuestionPage {
    const char *name;
    QString page;
    QString setup; // a button that shows the boxes first, or empty
    QString asks;
    QStringList boxes;
};

// Every page with text boxes, each kind of box (single-line in the system's colours and in black on white,
// the note's multi-line box).
QList<QuestionPage> pagesWithTextBoxes();

// The window as main() builds it, with the real message boxes, on the page; each box holds a text; then
// the boxes that looked different while the page's question was up (see partsChangedBehindBox).
QStringList textBoxesChangedBehindQuestion(const QuestionPage &page, const LeftOut &leftOut = {});

} // namespace morvela::test
