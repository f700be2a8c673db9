// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LogicCases.h"

using namespace Qt::StringLiterals;

namespace morvela::test {

QList<DateQueryCase> dateQueryCases() {
    return {
        {"2009-8-1", u"2009-8-1"_s, u"这一天是星期六。"_s, 31, 213},
        {"2009-08-01", u"2009-08-01"_s, u"这一天是星期六。"_s, 31, 213},
        {"2009/8/1", u"2009/8/1"_s, u"这一天是星期六。"_s, 31, 213},
        {"2009-1-1", u"2009-1-1"_s, u"这一天是星期四。"_s, 1, 1},
        {"2009-1-3", u"2009-1-3"_s, u"这一天是星期六。"_s, 1, 3},
        {"2009-1-4", u"2009-1-4"_s, u"这一天是星期天。"_s, 2, 4},
        {"2009-3-1", u"2009-3-1"_s, u"这一天是星期天。"_s, 10, 60},
        {"2008-3-1", u"2008-3-1"_s, u"这一天是星期六。"_s, 9, 61},
        {"2009-12-31", u"2009-12-31"_s, u"这一天是星期四。"_s, 53, 365},
        {"2000-12-31", u"2000-12-31"_s, u"这一天是星期天。"_s, 54, 366},
        {"2006-1-1", u"2006-1-1"_s, u"这一天是星期天。"_s, 1, 1},
        {"Monday", u"2009-8-3"_s, u"这一天是星期一。"_s, 32, 215},
        {"Tuesday", u"2009-8-4"_s, u"这一天是星期二。"_s, 32, 216},
        {"Wednesday", u"2009-8-5"_s, u"这一天是星期三。"_s, 32, 217},
        {"Friday", u"2009-8-7"_s, u"这一天是星期五。"_s, 32, 219},
    };
}

QList<SeasonCase> seasonCases() {
    const QString winter = u"这一天处于冬季。"_s;
    const QString spring = u"这一天处于春季。"_s;
    const QString summer = u"这一天处于夏季。"_s;
    const QString autumn = u"这一天处于秋季。"_s;
    return {
        {"2009-1-1 north", u"2009-1-1"_s, true, winter},
        {"2009-3-31 north", u"2009-3-31"_s, true, winter},
        {"2009-4-1 north", u"2009-4-1"_s, true, spring},
        {"2009-6-30 north", u"2009-6-30"_s, true, spring},
        {"2009-7-1 north", u"2009-7-1"_s, true, summer},
        {"2009-8-1 north", u"2009-8-1"_s, true, summer},
        {"2009-10-1 north", u"2009-10-1"_s, true, autumn},
        {"2009-12-31 north", u"2009-12-31"_s, true, autumn},
        {"2009-1-15 south", u"2009-1-15"_s, false, summer},
        {"2009-5-1 south", u"2009-5-1"_s, false, autumn},
        {"2009-8-1 south", u"2009-8-1"_s, false, winter},
        {"2009-12-25 south", u"2009-12-25"_s, false, spring},
    };
}

QList<VerbCase> verbCases() {
    QList<VerbCase> cases;
    const auto hit = [&](const char *name, const QString &typed, const QString &forms, const QString &meaning,
                         bool page = false) {
        cases.append({name, typed, forms, meaning, page});
    };
    const auto miss = [&](const char *name, const QString &typed, bool page = false) {
        cases.append({name, typed, QString(), QString(), page});
    };
    const bool page = true;

    hit("go", u"go"_s, u"go-went-gone"_s, u"走"_s, page);
    miss("Go", u"Go"_s, page);
    miss("GO", u"GO"_s);
    miss("leading blank", u" go"_s, page);
    miss("trailing blank", u"go "_s, page);
    miss("trailing tab", u"go\t"_s);
    miss("trailing CR LF", u"go\r\n"_s);
    miss("full-width go", u"ｇｏ"_s);
    miss("embedded NUL", u"go"_s + QChar(0));
    miss("prefix of a key", u"g"_s);
    miss("key as prefix", u"goes"_s);
    miss("no such word", u"xyz"_s, page);
    miss("lone high surrogate", QString(QChar(char16_t(0xD800))), page);

    miss("is", u"is"_s, page);
    for (const char *inflected : {"was", "were", "been", "did", "done", "had", "went", "gone"})
        miss(inflected, QString::fromLatin1(inflected));
    hit("does", u"does"_s, u"does-did-done"_s, u"做"_s);
    hit("has", u"has"_s, u"has-had-had"_s, u"拥有"_s);
    hit("am/is", u"am/is"_s, u"am/is-was-been"_s, u"是"_s, page);
    miss("am/is/are", u"am/is/are"_s);
    miss("is/am", u"is/am"_s);
    miss("am/is with full-width slash", u"am／is"_s);
    hit("be", u"be"_s, u"am/is/are-was/were-been"_s, u"是"_s, page);

    hit("can", u"can"_s, u"can-could-(无完成时)"_s, u"能够"_s, page);
    hit("may", u"may"_s, u"may-might-(无完成时)"_s, u"可能"_s);
    hit("shall", u"shall"_s, u"shall-should-(无完成时)"_s, u"将要；必须"_s);
    hit("will", u"will"_s, u"will-would-(无完成时)"_s, u"将要"_s);

    hit("lay", u"lay"_s, u"lay-laid-laid"_s, u"放；lie的过去式"_s);
    hit("lie", u"lie"_s, u"lie-lay,lied-lain,lied"_s, u"躺"_s);
    hit("put", u"put"_s, u"put-put-put"_s, u"放；击打（高尔夫球）"_s, page);
    hit("hold", u"hold"_s, u"hold-held-held"_s, u"握住；举行"_s, page);
    hit("cost", u"cost"_s, u"cost-cost-cost"_s, u"花费"_s);
    hit("spend", u"spend"_s, u"spend-spent-spent"_s, u"花费"_s);
    hit("first row", u"am"_s, u"am-was-been"_s, u"是"_s);
    hit("last row", u"write"_s, u"write-wrote-written"_s, u"写"_s);

    miss("empty", QString());
    miss("empty but not null", u""_s);
    miss("one blank", u" "_s, page);
    return cases;
}

QString verbNotFoundText() {
    return QStringList{
        u"抱歉，未找到对应结果。请检查是否有以下错误：  "_s,
        u"①单词输入错误；"_s,
        u"②输入了包含大写字母的单词；"_s,
        u"③误输入空格；"_s,
        u"④输入了非英文单词；"_s,
        u"⑤输入了非原形动词；"_s,
        u"⑥输入了规则变化动词或不常用动词。"_s,
    }
        .join(u"\r\n"_s);
}

QList<RebateCase> rebateCases() {
    return {
        {"100/50", u"100"_s, u"50"_s, u"6.66666666666667"_s},
        {"300/100", u"300"_s, u"100"_s, u"7.5"_s},
        {"200/50", u"200"_s, u"50"_s, u"8"_s},
        {"100/100", u"100"_s, u"100"_s, u"5"_s},
        {"1000/300", u"1000"_s, u"300"_s, u"7.69230769230769"_s},
        {"100/20", u"100"_s, u"20"_s, u"8.33333333333333"_s},
        {"99/1", u"99"_s, u"1"_s, u"9.9"_s},
    };
}

QList<RebateCase> invalidRebateCases() {
    return {
        {"spend 0", u"0"_s, u"50"_s, QString()},
        {"rebate 0", u"100"_s, u"0"_s, QString()},
        {"both 0", u"0"_s, u"0"_s, QString()},
        {"spend negative", u"-100"_s, u"50"_s, QString()},
        {"rebate negative", u"100"_s, u"-50"_s, QString()},
    };
}

QList<LinearCase> linearCases() {
    return {
        {"x+y=3, x-y=1", {u"1"_s, u"1"_s, u"3"_s, u"1"_s, u"-1"_s, u"1"_s}, u"2"_s, u"1"_s},
        {"2x+3y=8, x-y=-1", {u"2"_s, u"3"_s, u"8"_s, u"1"_s, u"-1"_s, u"-1"_s}, u"1"_s, u"2"_s},
        {"thirds",
         {u"3"_s, u"0"_s, u"1"_s, u"0"_s, u"3"_s, u"2"_s},
         u"0.333333333333333"_s,
         u"0.666666666666667"_s},
        {"tenths", {u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s, u"0.5"_s, u"0.6"_s}, u"-1"_s, u"2"_s},
        // Both come out as -0, shown as 0.
        {"negative zero", {u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}, u"0"_s, u"0"_s},
        {"dependent", {u"1"_s, u"2"_s, u"3"_s, u"2"_s, u"4"_s, u"6"_s}, QString(), QString()},
        // An overflowing denominator would otherwise give a finite 0 over infinity.
        {"denominator overflows",
         {u"1"_s, u"1e200"_s, u"1"_s, u"1e200"_s, u"1"_s, u"1"_s},
         QString(),
         QString()},
    };
}

QList<QuadraticCase> quadraticCases() {
    return {
        {"x²-3x+2=0", u"1"_s, u"-3"_s, u"-2"_s, u"2"_s, u"1"_s},
        {"x²+2x=3", u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"-3"_s},
        {"2x²+x=1", u"2"_s, u"1"_s, u"1"_s, u"0.5"_s, u"-1"_s},
        {"square root of 2", u"1"_s, u"0"_s, u"2"_s, u"1.4142135623731"_s, u"-1.4142135623731"_s},
        {"golden ratio", u"1"_s, u"1"_s, u"1"_s, u"0.618033988749895"_s, u"-1.61803398874989"_s},
        {"D = 0", u"1"_s, u"2"_s, u"-1"_s, u"-1"_s, u"-1"_s},
        {"zero roots", u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
        // Both roots come out as -0, shown as 0.
        {"negative zero roots", u"-1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
        {"e = 0", u"0"_s, u"2"_s, u"3"_s, QString(), QString()},
        // A discriminant that cannot be worked out gives no roots.
        {"z empty", u"1"_s, u"2"_s, QString(), QString(), QString()},
        {"all empty", QString(), QString(), QString(), QString(), QString()},
        // Roots right to the 15 digits shown, however large or small the numbers on the way. f² much larger
        // than 4·e·z: the root with the small magnitude must not come from a difference of two nearly equal
        // numbers (x1 = 2 / (1e8 + √(1e16 + 4)), just below 1E-08).
        {"f² ≫ 4ez", u"1"_s, u"1e8"_s, u"1"_s, u"1E-08"_s, u"-100000000"_s},
        {"tiny e", u"1e-300"_s, u"1"_s, u"1"_s, u"1"_s, u"-1E+300"_s},
        // f² and 4·e·z overflow although the roots are those of x² + x = 1.
        {"all three 1e200", u"1e200"_s, u"1e200"_s, u"1e200"_s, u"0.618033988749895"_s,
         u"-1.61803398874989"_s},
    };
}

} // namespace morvela::test
