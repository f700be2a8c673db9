// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace morvela {

class RegionalSettings;

// Both readers first read full-width forms as their ASCII counterparts, and an ideographic full stop
// between digits as the full stop where that is their decimal point (foldNumberText).

// Reads the number at the start of a text; never fails (no readable number gives 0).
double LenientNumber(QStringView text);

// Converts the whole text, blanks around it allowed; no value when it is not exactly one number as the
// user writes numbers (the regional decimal separator).
std::optional<double> StrictNumber(QStringView text, const RegionalSettings &regional);

// A double in the general form: at most 15 significant digits, exponent form for large and tiny
// magnitudes, negative zero written 0, the regional decimal separator.
QString NumberText(double value, const RegionalSettings &regional);

} // namespace morvela
