// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cases that a logic test checks on its function and a page test again through the window, written once:
// each logic test takes the whole table, the page test all of it or the rows marked for the page. Expected
// texts are the page's: a result without a value is the empty text.

#include <QList>
#include <QString>
#include <QStringList>

namespace morvela::test {

// A date typed for the weekday, week and day queries, and the three answers.
struct DateQueryCase {
    const char *name;
    QString text;
    QString weekday; // the weekday message
    int week;
    int day;
};
QList<DateQueryCase> dateQueryCases();

// A date typed for the season query, the answer to "北半球？" (yes: northern) and the season message.
struct SeasonCase {
    const char *name;
    QString text;
    bool northern;
    QString message;
};
QList<SeasonCase> seasonCases();

// A verb typed for the lookup: its principal parts and meaning, or empty ones when nothing is found. `page`:
// typed into the page too.
struct VerbCase {
    const char *name;
    QString typed;
    QString forms;
    QString meaning;
    bool page;
};
QList<VerbCase> verbCases();
// The warning when nothing is found: seven lines joined by CR LF.
QString verbNotFoundText();

// A rebate rule typed as the user types it, and the discount.
struct RebateCase {
    const char *name;
    QString spend;
    QString rebate;
    QString discount;
};
QList<RebateCase> rebateCases();
// A rule with a number at or below 0: no discount, a warning.
QList<RebateCase> invalidRebateCases();

// The linear system a·x + b·y = m, c·x + d·y = n, its six numbers typed in that order, and x and y.
struct LinearCase {
    const char *name;
    QStringList abmcdn;
    QString x;
    QString y;
};
QList<LinearCase> linearCases();

// The quadratic e·x² + f·x = z, its three texts, and its roots x1 (with +√D) and x2.
struct QuadraticCase {
    const char *name;
    QString e;
    QString f;
    QString z;
    QString x1;
    QString x2;
};
QList<QuadraticCase> quadraticCases();

} // namespace morvela::test
