// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FullWidth.h"

#include <algorithm>

namespace morvela {

namespace {

constexpr char16_t FirstForm = u'\uFF01'; // FULLWIDTH EXCLAMATION MARK
constexpr char16_t LastForm = u'\uFF5E';  // FULLWIDTH TILDE
constexpr char16_t FormOffset = FirstForm - u'!';
constexpr char16_t IdeographicSpace = u'\u3000';
constexpr char16_t IdeographicFullStop = u'\u3002';
constexpr char16_t HalfWidthIdeographicFullStop = u'\uFF61';

bool isFullWidthForm(QChar c) {
    const char16_t u = c.unicode();
    return (u >= FirstForm && u <= LastForm) || u == IdeographicSpace;
}

bool isIdeographicStop(char16_t u) {
    return u == IdeographicFullStop || u == HalfWidthIdeographicFullStop;
}

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

bool hasFullWidthForms(QStringView text) {
    return std::any_of(text.begin(), text.end(), isFullWidthForm);
}

QString foldFullWidth(QStringView text) {
    QString folded = text.toString();
    for (QChar &c : folded) {
        const char16_t u = c.unicode();
        if (u >= FirstForm && u <= LastForm)
            c = QChar(char16_t(u - FormOffset));
        else if (u == IdeographicSpace)
            c = QLatin1Char(' ');
    }
    return folded;
}

bool mayFoldNumberText(QStringView text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return isFullWidthForm(c) || isIdeographicStop(c.unicode()); });
}

QString foldNumberText(QStringView text, bool stopIsPoint) {
    QString folded = foldFullWidth(text);
    if (!stopIsPoint)
        return folded;
    // Left to right, so the marks of "1。5。5" both stand between digits and both become points; the
    // number readers then stop at the second, as they stop at the second point of "1.5.5".
    for (qsizetype i = 1; i + 1 < folded.size(); ++i) {
        if (isIdeographicStop(folded.at(i).unicode()) && isAsciiDigit(folded.at(i - 1)) &&
            isAsciiDigit(folded.at(i + 1)))
            folded[i] = QLatin1Char('.');
    }
    return folded;
}

} // namespace morvela
