// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ExpectedSchedule.h"

#include "support/TestHelpers.h"

using namespace Qt::StringLiterals;

namespace morvela::test {

const QList<ExpectedSlot> &expectedSlots() {
    // Row by row: the full hour, then its half hour.
    static const QList<ExpectedSlot> table = {
        {u"06：00"_s, u"Text2"_s},  {u"06：30"_s, u"Text19"_s}, {u"07：00"_s, u"Text3"_s},
        {u"07：30"_s, u"Text20"_s}, {u"08：00"_s, u"Text4"_s},  {u"08：30"_s, u"Text21"_s},
        {u"09：00"_s, u"Text5"_s},  {u"09：30"_s, u"Text22"_s}, {u"10：00"_s, u"Text6"_s},
        {u"10：30"_s, u"Text23"_s}, {u"11：00"_s, u"Text7"_s},  {u"11：30"_s, u"Text24"_s},
        {u"12：00"_s, u"Text8"_s},  {u"12：30"_s, u"Text25"_s}, {u"13：00"_s, u"Text9"_s},
        {u"13：30"_s, u"Text26"_s}, {u"14：00"_s, u"Text10"_s}, {u"14：30"_s, u"Text27"_s},
        {u"15：00"_s, u"Text11"_s}, {u"15：30"_s, u"Text28"_s}, {u"16：00"_s, u"Text12"_s},
        {u"16：30"_s, u"Text29"_s}, {u"17：00"_s, u"Text13"_s}, {u"17：30"_s, u"Text30"_s},
        {u"18：00"_s, u"Text14"_s}, {u"18：30"_s, u"Text31"_s}, {u"19：00"_s, u"Text15"_s},
        {u"19：30"_s, u"Text32"_s}, {u"20：00"_s, u"Text16"_s}, {u"20：30"_s, u"Text33"_s},
        {u"21：00"_s, u"Text17"_s}, {u"21：30"_s, u"Text34"_s}, {u"22：00"_s, u"Text18"_s},
        {u"22：30"_s, u"Text35"_s},
    };
    return table;
}

QStringList expectedSlotBoxes() {
    QStringList boxes;
    for (const ExpectedSlot &slot : expectedSlots())
        boxes << slot.box;
    return boxes;
}

QStringList expectedScheduleLines(const QString &title, const QMap<int, QString> &entries,
                                  const QString &last) {
    QStringList lines{title, QString()};
    for (qsizetype s = 0; s < expectedSlots().size(); ++s)
        lines << expectedSlots().at(s).time + u"    "_s + entries.value(int(s));
    lines << QString() << last;
    return lines;
}

QStringList expectedScheduleLinesOn(const QString &date, const QMap<int, QString> &entries,
                                    const QString &written) {
    return expectedScheduleLines(regional(date) + u" 的日程表"_s, entries,
                                 u"制表时间： "_s + regional(written));
}

} // namespace morvela::test
