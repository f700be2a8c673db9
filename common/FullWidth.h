// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace morvela {

// What a Chinese input method types in full-width mode, read as what it stands for: the full-width
// forms U+FF01 to U+FF5E (digits, signs, the full stop, letters such as Ｅ) become their ASCII
// counterparts U+0021 to U+007E, and the ideographic space U+3000 a blank. Every other character is
// left as it is. The readers of numbers and dates apply it to a box's text before their own rules.
QString foldFullWidth(QStringView text);

// Whether foldFullWidth would change the text.
bool hasFullWidthForms(QStringView text);

// What a number box reads. The full-width forms are folded as foldFullWidth does; and when
// `stopIsPoint`, the ideographic full stop 。 (U+3002) and its half-width form ｡ (U+FF61) that stand
// between two digits become the full stop ".": in Chinese punctuation mode the full-stop key types them,
// so "１５０。５" is the 150.5 the user meant. Such a mark anywhere else stays as it is.
QString foldNumberText(QStringView text, bool stopIsPoint);

// Whether the text holds anything foldNumberText may change (a quick test before the copy).
bool mayFoldNumberText(QStringView text);

} // namespace morvela
