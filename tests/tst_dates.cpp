// SPDX-License-Identifier: GPL-3.0-or-later
// The date query's pure steps: reading a date, weekday, week and day of the year, quarter and season.

#include "common/DateTexts.h"
#include "dates/DateQuery.h"
#include "dates/SeasonQuery.h"
#include "support/LogicCases.h"
#include "support/TestHelpers.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace morvela;
using namespace Qt::StringLiterals;

namespace {

// An invalid QDate in a table row stands for "not a date".
QDate asDate(const std::optional<QDate> &date) {
    // Folds a rejection (an empty optional) into an invalid QDate so that table rows can hold one
    // QDate column and use QCOMPARE. An optional that held an invalid QDate would look exactly
    // like a rejection here.
    return date.value_or(QDate());
}

// The page's starting hint text. The query reader must reject it, and so must the locale reader.
const QString StartingText = u"请输入日期（yyyy-mm-dd）"_s;

} // namespace

// The slots fall into four groups: the query text reader ParseQueryDate, the locale reader
// parseLocaleDate, the weekday, week and day counts, and quarter and season. Each name_data slot
// feeds the slot of the same name one row at a time.
class DatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseAccepts_data();
    void parseAccepts();
    void parseRejects_data();
    void parseRejects();
    void parseReadsEveryShortDateText();
    void parseCopesWithHugeTexts_data();
    void parseCopesWithHugeTexts();
    void parseAgreesWithPatternOnMutatedTexts();

    void localeDateReadsWhatTheLocaleWrites_data();
    void localeDateReadsWhatTheLocaleWrites();
    void localeDateForms_data();
    void localeDateForms();
    void localeDateCopesWithOddTexts();

    void queryTable_data();
    void queryTable();
    void weekdayIgnoresTheLocalesFirstDay();
    void calendarCrossCheck();

    void quarterBoundaries_data();
    void quarterBoundaries();
    void seasonTable_data();
    void seasonTable();
    void seasonOutsideTheQuarters();
};

// Each row pairs a text with the date it must read as. Accepted texts use hyphens, slashes or the
// 年月日 form, with or without zero padding. Blanks around the date may be spaces, tabs, U+3000 or
// U+00A0.
void DatesTest::parseAccepts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("y-m-d") << u"2009-8-1"_s << QDate(2009, 8, 1);
    QTest::newRow("yyyy-mm-dd") << u"2009-08-01"_s << QDate(2009, 8, 1);
    QTest::newRow("slashes") << u"2009/8/1"_s << QDate(2009, 8, 1);
    QTest::newRow("slashes padded") << u"2009/08/01"_s << QDate(2009, 8, 1);
    QTest::newRow("mixed padding") << u"2009-08-1"_s << QDate(2009, 8, 1);
    QTest::newRow("blanks around") << u"  2009-8-1   "_s << QDate(2009, 8, 1);
    QTest::newRow("tabs around") << u"\t2009/8/1\t"_s << QDate(2009, 8, 1);
    QTest::newRow("ideographic space") << u"\u30002009-8-1\u3000"_s << QDate(2009, 8, 1);
    QTest::newRow("no-break space") << u"2009-8-1\u00A0"_s << QDate(2009, 8, 1);
    QTest::newRow("Chinese form") << u"2009年8月1日"_s << QDate(2009, 8, 1);
    QTest::newRow("Chinese form padded") << u" 2009年08月01日 "_s << QDate(2009, 8, 1);
    // Validity follows Gregorian leap rules. 2008 is divisible by 4, and 2000 is divisible by 400,
    // so both have 29 February.
    QTest::newRow("29 Feb leap") << u"2008-2-29"_s << QDate(2008, 2, 29);
    QTest::newRow("29 Feb 2000") << u"2000-2-29"_s << QDate(2000, 2, 29);
    QTest::newRow("31 Dec") << u"2009-12-31"_s << QDate(2009, 12, 31);
    // Year 1 is the lowest year accepted, and the year must still be written with four digits.
    // Rows in parseRejects_data turn down "0000" and three-digit years.
    QTest::newRow("year 1") << u"0001-1-1"_s << QDate(1, 1, 1);
    QTest::newRow("year 100") << u"0100-3-1"_s << QDate(100, 3, 1);
    QTest::newRow("year 9999") << u"9999-12-31"_s << QDate(9999, 12, 31);
    // What an input method types in full-width mode.
    QTest::newRow("full-width digits") << u"２００９-８-１"_s << QDate(2009, 8, 1);
    QTest::newRow("full-width digits and hyphens") << u"２００９－０８－０１"_s << QDate(2009, 8, 1);
    QTest::newRow("full-width slashes") << u"２００９／８／１"_s << QDate(2009, 8, 1);
    QTest::newRow("one full-width digit") << u"2009-８-1"_s << QDate(2009, 8, 1);
    QTest::newRow("full-width hyphen") << u"2009－8－1"_s << QDate(2009, 8, 1);
    QTest::newRow("full-width Chinese form") << u"２００９年８月１日"_s << QDate(2009, 8, 1);
    QTest::newRow("full-width, ideographic spaces around")
        << u"\u3000２０００－１２－３１\u3000"_s << QDate(2000, 12, 31);
}

// Every read goes through test::systemRegional(), the same regional settings that ShortDateText
// writes with. A wrong reading then shows as two differing dates.
void DatesTest::parseAccepts() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(asDate(ParseQueryDate(text, test::systemRegional())), date);
}

// Every row here must read as no date. The rows cover blanks only, impossible days, wrong digit
// counts, overflow, signs, mixed or foreign separators, other digit scripts and stray control or
// surrogate characters.
void DatesTest::parseRejects_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"    "_s;
    QTest::newRow("ideographic blanks") << u"\u3000\u3000"_s;
    QTest::newRow("starting text") << StartingText;
    QTest::newRow("pattern itself") << u"yyyy-mm-dd"_s;
    QTest::newRow("29 Feb common year") << u"2009-2-29"_s;
    QTest::newRow("29 Feb 1900") << u"1900-2-29"_s;
    QTest::newRow("31 April") << u"2009-4-31"_s;
    QTest::newRow("month 13") << u"2009-13-1"_s;
    QTest::newRow("month 0") << u"2009-0-1"_s;
    QTest::newRow("day 0") << u"2009-1-0"_s;
    QTest::newRow("day 32") << u"2009-1-32"_s;
    // Four digits are not enough on their own: year 0 is turned down, just as the regex oracle
    // below rejects any year under 1.
    QTest::newRow("year 0") << u"0000-1-1"_s;
    QTest::newRow("two-digit year") << u"09-8-1"_s;
    QTest::newRow("three-digit year") << u"209-8-1"_s;
    QTest::newRow("five-digit year") << u"20090-8-1"_s;
    QTest::newRow("three-digit month") << u"2009-008-01"_s;
    QTest::newRow("three-digit day") << u"2009-08-001"_s;
    // 4294967297 is 2^32 + 1. A day read into a 32-bit unsigned counter that wrapped would come
    // out as 1 and pass as valid. These rows require the overflow to be rejected instead.
    QTest::newRow("huge year") << u"99999999999999999999999-1-1"_s;
    QTest::newRow("huge month") << u"2009-99999999999999999999-1"_s;
    QTest::newRow("huge day") << u"2009-1-4294967297"_s;
    QTest::newRow("mixed separators") << u"2009-8/1"_s;
    QTest::newRow("dots") << u"2009.8.1"_s;
    QTest::newRow("blanks inside") << u"2009 - 8 - 1"_s;
    QTest::newRow("trailing separator") << u"2009-8-1-"_s;
    QTest::newRow("missing day") << u"2009-8"_s;
    QTest::newRow("time after") << u"2009-8-1 12:00"_s;
    QTest::newRow("day first") << u"1-8-2009"_s;
    QTest::newRow("signed year") << u"+2009-8-1"_s;
    QTest::newRow("negative year") << u"-2009-8-1"_s;
    QTest::newRow("signed month") << u"2009-+8-1"_s;
    // The Chinese form needs all three markers, and it cannot be mixed with hyphens.
    QTest::newRow("Chinese form without 日") << u"2009年8月1"_s;
    QTest::newRow("Chinese form mixed") << u"2009年8-1日"_s;
    // These characters count as digits in Unicode, but only ASCII and full-width digits are read.
    QTest::newRow("Arabic-Indic digits") << u"٢٠٠٩-٨-١"_s;
    // Full-width forms read as ASCII, and then the rules above apply.
    QTest::newRow("full-width dots") << u"２００９．８．１"_s;
    QTest::newRow("full-width blanks inside") << u"２００９\u3000-８-１"_s;
    QTest::newRow("full-width two-digit year") << u"０９-８-１"_s;
    QTest::newRow("full-width 30 February") << u"２００９-２-３０"_s;
    QTest::newRow("ideographic full stops") << u"２００９。８。１"_s;
    // Spaces and tabs around a date are accepted, but a trailing newline is not. So the blanks
    // this reader trims are fewer than those QString::trimmed would strip.
    QTest::newRow("line break after") << u"2009-8-1\n"_s;
    QTest::newRow("NUL after") << u"2009-8-1"_s + QChar(0);
    QTest::newRow("NUL inside") << u"2009"_s + QChar(0) + u"-8-1"_s;
    // A lone surrogate at either end makes the whole text unreadable, even though the rest is a
    // valid date.
    QTest::newRow("lone high surrogate") << u"2009-8-1"_s + QChar(0xD800);
    QTest::newRow("lone low surrogate") << QChar(0xDC00) + u"2009-8-1"_s;
}

// The check is done through asDate, so any accepted result shows up as a valid date that differs
// from QDate().
void DatesTest::parseRejects() {
    QFETCH(QString, text);
    QCOMPARE(asDate(ParseQueryDate(text, test::systemRegional())), QDate());
}

// "同步为今日日期" writes ShortDateText of today; every query must read it back as that day.
void DatesTest::parseReadsEveryShortDateText() {
    // Round-trips all 73,414 days from 1900 to 2100: 201 years × 365 days plus 49 leap days, since
    // 1900 and 2100 are not leap years. QFAIL stops at the first day that does not read back.
    for (QDate d(1900, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
        const QString text = ShortDateText(d, test::systemRegional());
        if (asDate(ParseQueryDate(text, test::systemRegional())) != d)
            QFAIL(qPrintable(u"%1 does not read back as %2"_s.arg(text, d.toString(Qt::ISODate))));
    }
    // Single dates outside that span: year 1, the jump from two- to three-digit years, 1582-10-15,
    // and the largest year QDate writes with four digits.
    for (const QDate d : {QDate(1, 1, 1), QDate(99, 12, 31), QDate(100, 1, 1), QDate(999, 6, 15),
                          QDate(1582, 10, 15), QDate(9999, 12, 31)})
        QCOMPARE(asDate(ParseQueryDate(ShortDateText(d, test::systemRegional()), test::systemRegional())), d);
}

// mega is 1 << 20 = 1,048,576 characters. Each text is large enough to expose per-character costs
// or overflow in the reader.
void DatesTest::parseCopesWithHugeTexts_data() {
    const qsizetype mega = 1 << 20;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("1 MB of digits") << QString(mega, u'9') << QDate();
    QTest::newRow("1 MB of blanks") << QString(mega, u' ') << QDate();
    QTest::newRow("1 MB of NULs") << QString(mega, QChar(0)) << QDate();
    QTest::newRow("1 MB of surrogates") << QString(mega, QChar(0xD800)) << QDate();
    QTest::newRow("day of 1 MB") << u"2009-8-"_s + QString(mega, u'1') << QDate();
    // "2009-8-1" is 8 characters long, so mega / 8 = 131,072 copies make exactly one mega of text.
    // The joined dates must be rejected.
    QTest::newRow("dates repeated") << u"2009-8-1"_s.repeated(mega / 8) << QDate();
    // Half a mega of spaces before the date and half a mega of tabs after it. The blanks must be
    // stripped however long the run is, and the date is still accepted.
    QTest::newRow("date in 1 MB of blanks")
        << QString(mega / 2, u' ') + u"2009-8-1"_s + QString(mega / 2, u'\t') << QDate(2009, 8, 1);
}

void DatesTest::parseCopesWithHugeTexts() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(asDate(ParseQueryDate(text, test::systemRegional())), date);
}

// Texts near the accepted forms, mutated at random (fixed seed), against an independent reading by a
// regular expression: both must agree on every text, and an accepted text gives the date it names.
void DatesTest::parseAgreesWithPatternOnMutatedTexts() {
    // The regex allows leading and trailing blanks of four kinds and a four-digit year. After that
    // comes either month and day joined by the same separator twice (the \2 backreference stops
    // "2009-8/1") or the 年月日 form. \z anchors at the very end, where $ would also match before a
    // final newline.
    static const QRegularExpression pattern(u"^[ "
                                            "\\t\\x{00A0}\\x{3000}]*([0-9]{4})(?:([-/"
                                            "])([0-9]{1,2})\\2([0-9]{1,2})|年([0-9]{1,2})月([0-9]{1,2})日)"
                                            "[ \\t\\x{00A0}\\x{3000}]*\\z"_s);
    // The oracle is written independently of the parser. It maps only the four full-width
    // characters that the alphabet can insert, rejects surrogates and matches the regex. The
    // calendar check is left to the QDate constructor, which gives an invalid date for cases like
    // 30 February.
    const auto oracle = [](QString text) -> QDate {
        // The full-width characters of the alphabet below stand for their ASCII counterparts.
        text.replace(QChar(0xFF10), QLatin1Char('0'))
            .replace(QChar(0xFF11), QLatin1Char('1'))
            .replace(QChar(0xFF0D), QLatin1Char('-'))
            .replace(QChar(0xFF0F), QLatin1Char('/'));
        for (const QChar c : text)
            if (c.isSurrogate())
                return QDate(); // no accepted form holds one
        const QRegularExpressionMatch m = pattern.match(text);
        if (!m.hasMatch())
            return QDate();
        const int year = m.captured(1).toInt();
        // Group 2 holds the separator, so it is empty exactly when the 年月日 branch matched. That
        // tells which capture pair holds the month and day.
        const bool chinese = m.captured(2).isEmpty();
        const int month = m.captured(chinese ? 5 : 3).toInt();
        const int day = m.captured(chinese ? 6 : 4).toInt();
        // Year 0 becomes an invalid date here, in line with the "year 0" row in parseRejects_data.
        return year >= 1 ? QDate(year, month, day) : QDate();
    };

    // The alphabet mixes characters the parser accepts (digits, separators, blanks, full-width
    // forms) with ones it must reject: a dot, a letter, NUL, both surrogate halves and a newline.
    const QString alphabet = u"0123456789-/ \t年月日.a\u3000\u00A0０１－／"_s + QChar(0) + QChar(0xD800) +
                             QChar(0xDC00) + QChar(u'\n');
    const QStringList seeds = {u"2009-8-1"_s,    u"2009/08/01"_s, u"2009年8月1日"_s,
                               u" 2000-2-29 "_s, u"0001-1-1"_s,   u"9999-12-31"_s};
    // A fixed seed gives the same 60,000 texts on every run, so a failure reproduces exactly.
    QRandomGenerator random(20090801);
    int accepted = 0;
    for (int round = 0; round < 60000; ++round) {
        QString text = seeds.at(random.bounded(int(seeds.size())));
        // bounded(1, 4) excludes its upper end, so each seed gets one to three edits.
        const int edits = random.bounded(1, 4);
        for (int e = 0; e < edits; ++e) {
            // at can equal the text size, so an insert can append. A remove or replace at that
            // position does nothing.
            const int at = random.bounded(int(text.size()) + 1);
            const QChar c = alphabet.at(random.bounded(int(alphabet.size())));
            switch (random.bounded(3)) {
            case 0:
                text.insert(at, c);
                break;
            case 1:
                if (at < text.size())
                    text.remove(at, 1);
                break;
            default:
                if (at < text.size())
                    text[at] = c;
                break;
            }
        }
        const QDate expected = oracle(text);
        const QDate got = asDate(ParseQueryDate(text, test::systemRegional()));
        // The message adds the UTF-8 bytes in hex so that NULs, surrogates and other blanks in the
        // failing text can be seen.
        if (got != expected)
            QFAIL(qPrintable(u"\"%1\" (%2) read as %3, expected %4"_s.arg(
                text, QString::fromLatin1(text.toUtf8().toHex(' ')), got.toString(Qt::ISODate),
                expected.toString(Qt::ISODate))));
        accepted += got.isValid();
    }
    // Without this floor, mutations that spoiled nearly every text would let parser and oracle
    // agree only on rejection, and the check would prove little.
    QVERIFY2(accepted > 1000, "the mutations should keep a good share of the texts readable");
}

void DatesTest::localeDateReadsWhatTheLocaleWrites_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US (M/d/yy)") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE (dd.MM.yy)") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("ko_KR (yy. M. d.)") << QLocale(QLocale::Korean, QLocale::SouthKorea);
    QTest::newRow("zh_CN (yyyy/M/d)") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary);
}

// What Windows' "同步为今日日期" writes through the user's short date must read back as the same day,
// two-digit years included (within 1950..2049).
void DatesTest::localeDateReadsWhatTheLocaleWrites() {
    // The short-date format comes from each locale itself. Locale and format both go to
    // parseLocaleDate, so it reads with the same pattern that toString wrote.
    QFETCH(QLocale, locale);
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // 1950..2049 is exactly the two-digit-year window that localeDateForms pins down: "50" reads
    // as 1950 and "49" as 2049.
    for (QDate d(1950, 1, 1); d <= QDate(2049, 12, 31); d = d.addDays(1)) {
        const QString text = locale.toString(d, format);
        if (asDate(parseLocaleDate(text, locale, format)) != d)
            QFAIL(qPrintable(
                u"%1 in %2 does not read back as %3"_s.arg(text, format, d.toString(Qt::ISODate))));
    }
}

// Each row gives a format, a text and the expected date, or an invalid date for a rejection.
// localeDateForms reads every row with the en_US locale.
void DatesTest::localeDateForms_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    const QString us = u"M/d/yy"_s;
    QTest::newRow("two-digit year") << us << u"8/1/09"_s << QDate(2009, 8, 1);
    QTest::newRow("29 Feb 2000 two-digit") << us << u"2/29/00"_s << QDate(2000, 2, 29);
    // The window edges: "49" becomes 2049 and "50" becomes 1950, so the two ends of 1950..2049 are
    // each tested.
    QTest::newRow("window top") << us << u"12/31/49"_s << QDate(2049, 12, 31);
    QTest::newRow("window bottom") << us << u"1/1/50"_s << QDate(1950, 1, 1);
    // M and d accept zero-padded digits even though the format does not pad them, and surrounding
    // blanks are dropped.
    QTest::newRow("padded though unpadded") << us << u" 08/01/09 "_s << QDate(2009, 8, 1);
    // yy takes exactly two digits, so a four-digit year is rejected rather than read as 2009.
    QTest::newRow("four digits for yy") << us << u"8/1/2009"_s << QDate();
    QTest::newRow("not existing") << us << u"2/29/09"_s << QDate();
    QTest::newRow("empty") << us << QString() << QDate();
    QTest::newRow("blanks") << us << u"   "_s << QDate();
    const QString de = u"dd.MM.yyyy"_s;
    QTest::newRow("dd.MM.yyyy") << de << u"01.08.2009"_s << QDate(2009, 8, 1);
    QTest::newRow("dd.MM.yyyy unpadded") << de << u"1.8.2009"_s << QDate(2009, 8, 1);
    QTest::newRow("day 32") << de << u"32.01.2009"_s << QDate();
    QTest::newRow("three-digit day") << de << u"123.8.2009"_s << QDate();
    QTest::newRow("text left over") << de << u"01.08.2009x"_s << QDate();
    // The fields are read in the format's order. A year-first text under a day-first format is
    // rejected.
    QTest::newRow("other order") << u"d/M/yyyy"_s << u"2009/8/1"_s << QDate();
    QTest::newRow("day first") << u"d/M/yyyy"_s << u"1/8/2009"_s << QDate(2009, 8, 1);
    QTest::newRow("quoted literals") << u"yyyy'年'M'月'd'日'"_s << u"2009年8月1日"_s << QDate(2009, 8, 1);
    QTest::newRow("quoted letters") << u"'day' d 'month' M 'year' yyyy"_s << u"day 1 month 8 year 2009"_s
                                    << QDate(2009, 8, 1);
    // Two quotes in a row stand for one literal quote in both the format and the text.
    QTest::newRow("doubled quotes") << u"yyyy''M''d"_s << u"2009'8'1"_s << QDate(2009, 8, 1);
    QTest::newRow("no separators") << u"yyyyMMdd"_s << u"20090801"_s << QDate(2009, 8, 1);
    QTest::newRow("year 0") << u"yyyy-M-d"_s << u"0000-1-1"_s << QDate();
    // The unclosed quote still makes x a literal, and the text ending in x is accepted.
    QTest::newRow("unclosed quote") << u"yyyy-M-d'x"_s << u"2009-8-1x"_s << QDate(2009, 8, 1);
    // Month names: the locale's own reader, with the same two-digit window.
    QTest::newRow("month name") << u"dd-MMM-yy"_s << u"01-Aug-09"_s << QDate(2009, 8, 1);
    QTest::newRow("month name 1960") << u"dd-MMM-yy"_s << u"01-Aug-60"_s << QDate(1960, 8, 1);
    QTest::newRow("month name window top") << u"dd-MMM-yy"_s << u"31-Dec-49"_s << QDate(2049, 12, 31);
    QTest::newRow("month name window bottom") << u"dd-MMM-yy"_s << u"01-Jan-50"_s << QDate(1950, 1, 1);
    QTest::newRow("month name four digits") << u"d MMMM yyyy"_s << u"1 August 2009"_s << QDate(2009, 8, 1);
    QTest::newRow("no such month") << u"dd-MMM-yy"_s << u"01-Foo-09"_s << QDate();
}

void DatesTest::localeDateForms() {
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // All rows use en_US, so the month-name rows depend on its English names, such as "Aug".
    QCOMPARE(asDate(parseLocaleDate(text, QLocale(QLocale::English, QLocale::UnitedStates), format)), date);
}

// Each of the 6 formats is tried with each of the 8 texts, 48 reads in all, and every one must
// give no date. The formats include a lone quote, an empty format and eight y's. The texts include
// a full-width "８/１/０９", which this reader rejects even though ParseQueryDate accepts full-width
// digits.
void DatesTest::localeDateCopesWithOddTexts() {
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QStringList formats = {u"M/d/yy"_s,  u"yyyy'年'M'月'd'日'"_s, u"dd-MMM-yy"_s, u"'"_s, QString(),
                                 u"yyyyyyyy"_s};
    const qsizetype mega = 1 << 20;
    const QStringList texts = {QString(mega, u'9'),
                               QString(mega, u' '),
                               QString(mega, QChar(0xDC00)),
                               u"8/1/"_s + QString(mega, u'0'),
                               u"8/1/09"_s + QChar(0),
                               QChar(0xD800) + u"8/1/09"_s,
                               u"８/１/０９"_s,
                               StartingText};
    for (const QString &format : formats)
        for (const QString &text : texts)
            QCOMPARE(asDate(parseLocaleDate(text, locale, format)), QDate());
}

// The edge cases of the weekday, week and day queries, each read from its text.
void DatesTest::queryTable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("weekdayText");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("day");
    for (const test::DateQueryCase &c : test::dateQueryCases())
        QTest::newRow(c.name) << c.text << c.weekday << c.week << c.day;
}

// The text is parsed first, and a failed parse stops the row at QVERIFY. The message builders must
// paste the bare number, with no padding, into a fixed sentence.
void DatesTest::queryTable() {
    QFETCH(QString, text);
    QFETCH(QString, weekdayText);
    QFETCH(int, week);
    QFETCH(int, day);
    const std::optional<QDate> date = ParseQueryDate(text, test::systemRegional());
    QVERIFY(date);
    QCOMPARE(weekdayMessage(WeekdayNumber(*date)), weekdayText);
    QCOMPARE(WeekOfYear(*date), week);
    QCOMPARE(DayOfYear(*date), day);
    QCOMPARE(weekOfYearMessage(week), u"这一天处于这一年的第"_s + QString::number(week) + u"周。");
    QCOMPARE(dayOfYearMessage(day), u"这一天是这一年的第"_s + QString::number(day) + u"天。");
}

// WeekdayNumber must give Sunday as 1 through Saturday as 7 whatever the default locale is.
// WeekOfYear must count weeks the same way: 1 August 2009 is in week 31, and the next day, a
// Sunday, starts week 32.
void DatesTest::weekdayIgnoresTheLocalesFirstDay() {
    // Holds the default locale at entry so that it can be set back once the three locales have
    // been tried.
    const QLocale previous;
    for (const QLocale &locale :
         {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Arabic, QLocale::Egypt),
          QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        QCOMPARE(WeekdayNumber(QDate(2009, 8, 2)), 1); // a Sunday
        QCOMPARE(WeekdayNumber(QDate(2009, 8, 3)), 2);
        QCOMPARE(WeekdayNumber(QDate(2009, 8, 1)), 7);
        QCOMPARE(WeekOfYear(QDate(2009, 8, 2)), 32);
    }
    QLocale::setDefault(previous);
}

// Every day from 1900 to 2100 against counters stepped day by day from a known Sunday.
void DatesTest::calendarCrossCheck() {
    // The counters start one day before the loop. Each pass then moves weekday on first, so 1
    // January 1900 gets 7 % 7 + 1... no: 1 % 7 + 1 = 2, a Monday.
    int weekday = 1;     // 31 December 1899 was a Sunday
    int dayOfYear = 365; // ... and the last day of a common year
    int week = 53;
    QList<QDate> week54;
    for (QDate d(1900, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
        weekday = weekday % 7 + 1;
        // Week 1 always starts on 1 January, whatever its weekday, and every later Sunday opens a
        // new week. The first week of a year can therefore be partial.
        if (d.month() == 1 && d.day() == 1) {
            dayOfYear = 1;
            week = 1;
        } else {
            ++dayOfYear;
            if (weekday == 1)
                ++week;
        }
        if (WeekdayNumber(d) != weekday || DayOfYear(d) != dayOfYear || WeekOfYear(d) != week)
            QFAIL(qPrintable(u"%1: weekday %2/%3, day %4/%5, week %6/%7"_s.arg(d.toString(Qt::ISODate))
                                 .arg(WeekdayNumber(d))
                                 .arg(weekday)
                                 .arg(DayOfYear(d))
                                 .arg(dayOfYear)
                                 .arg(WeekOfYear(d))
                                 .arg(week)));
        // The hand-stepped day counter is also checked against QDate's own dayOfYear, so an error
        // in the stepping itself shows up here.
        QCOMPARE(dayOfYear, d.dayOfYear());
        // Example: 2000 began on a Saturday, so 1 January is all of week 1. Then 52 full
        // Sunday-to-Saturday weeks cover 2 January to 30 December, which leaves Sunday 31 December
        // as week 54. Such years recur every 28 years within this range.
        if (week == 54)
            week54.append(d);
    }
    // Week 54 is only ever 31 December of a leap year that began on a Saturday.
    QCOMPARE(week54,
             (QList<QDate>{QDate(1916, 12, 31), QDate(1944, 12, 31), QDate(1972, 12, 31), QDate(2000, 12, 31),
                           QDate(2028, 12, 31), QDate(2056, 12, 31), QDate(2084, 12, 31)}));
    // The first and last years that the query reads.
    QCOMPARE(DayOfYear(QDate(4, 12, 31)), 366);
    // 100 is divisible by 100 but not by 400, so it is a common year with 365 days.
    QCOMPARE(DayOfYear(QDate(100, 12, 31)), 365);
    QCOMPARE(WeekdayNumber(QDate(1, 1, 1)), 2); // a Monday in the proleptic Gregorian calendar
    QCOMPARE(DayOfYear(QDate(9999, 12, 31)), 365);
    QCOMPARE(WeekOfYear(QDate(9999, 12, 31)), 53);
    // An invalid date gives 0 from all three counts, not an error.
    QCOMPARE(WeekdayNumber(QDate()), 0);
    QCOMPARE(DayOfYear(QDate()), 0);
    QCOMPARE(WeekOfYear(QDate()), 0);
}

// Each quarter's first and last day sit on either side of a boundary. A leap day stays in quarter
// 1, and an invalid date gives quarter 0.
void DatesTest::quarterBoundaries_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("quarter");
    QTest::newRow("1 Jan") << QDate(2009, 1, 1) << 1;
    QTest::newRow("29 Feb") << QDate(2008, 2, 29) << 1;
    QTest::newRow("31 Mar") << QDate(2009, 3, 31) << 1;
    QTest::newRow("1 Apr") << QDate(2009, 4, 1) << 2;
    QTest::newRow("30 Jun") << QDate(2009, 6, 30) << 2;
    QTest::newRow("1 Jul") << QDate(2009, 7, 1) << 3;
    QTest::newRow("30 Sep") << QDate(2009, 9, 30) << 3;
    QTest::newRow("1 Oct") << QDate(2009, 10, 1) << 4;
    QTest::newRow("31 Dec") << QDate(2009, 12, 31) << 4;
    QTest::newRow("invalid") << QDate() << 0;
}

void DatesTest::quarterBoundaries() {
    QFETCH(QDate, date);
    QFETCH(int, quarter);
    QCOMPARE(QuarterOfYear(date), quarter);
}

void DatesTest::seasonTable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("northern");
    QTest::addColumn<QString>("message");
    for (const test::SeasonCase &c : test::seasonCases())
        QTest::newRow(c.name) << c.text << c.northern << c.message;
}

// The season comes from the quarter alone together with the hemisphere answer, so the full chain
// here is parse, then quarter, then message.
void DatesTest::seasonTable() {
    QFETCH(QString, text);
    QFETCH(bool, northern);
    QFETCH(QString, message);
    const std::optional<QDate> date = ParseQueryDate(text, test::systemRegional());
    QVERIFY(date);
    QCOMPARE(SeasonMessage(QuarterOfYear(*date), northern), message);
}

// Quarter numbers outside 1..4 give an empty message in both hemispheres.
void DatesTest::seasonOutsideTheQuarters() {
    for (const int quarter : {0, 5, -1})
        for (const bool northern : {true, false})
            QVERIFY(SeasonMessage(quarter, northern).isEmpty());
}

// QTEST_MAIN supplies main(). Including the generated moc file is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(DatesTest)
#include "tst_dates.moc"
