// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace morvela::test {

// One half hour of the schedule as the tests expect it: the time text written before its entry in the file
// and the object name of the box that holds the entry.
struct ExpectedSlot {
    QString time;
    QString box;
};

// The 34 slots in time order, written out by hand (slot s starts at 06:00 plus 30 × s minutes; the full
// hours in the left column, Text2 … Text18, the half hours in the right one, Text19 … Text35), kept apart
// from the program's own table so that the tests check it.
const QList<ExpectedSlot> &expectedSlots();

// The 34 boxes in slot order.
QStringList expectedSlotBoxes();

// The 38 lines of a schedule file: the title, an empty line, one line per slot (its time text, four blanks
// and the slot's entry, given by slot number), an empty line and the last line.
QStringList expectedScheduleLines(const QString &title, const QMap<int, QString> &entries,
                                  const QString &last);

// The same with the date and the moment in the reference forms (2009-7-23, 2009-7-23 21:27:05), as the
// user's regional forms write them (regional()): "<date> 的日程表" … "制表时间： <written>".
QStringList expectedScheduleLinesOn(const QString &date, const QMap<int, QString> &entries,
                                    const QString &written);

} // namespace morvela::test
