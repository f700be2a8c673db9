// SPDX-License-Identifier: GPL-3.0-or-later
// A text that converts strictly gives a finite number, whose written form converts back to a
// number that is written the same way.
#include "common/NumberForms.h"
#include "fuzz/FuzzInput.h"
#include "platform/ReferenceRegionalSettings.h"

#include <cmath>

// The reference forms: the fuzz build has no Windows.
static const morvela::ReferenceRegionalSettings Reference;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = fuzzText(data, size);
    const std::optional<double> value = morvela::StrictNumber(text, Reference);
    if (!value)
        return 0;
    FUZZ_CHECK(std::isfinite(*value));
    const QString written = morvela::NumberText(*value, Reference);
    const std::optional<double> back = morvela::StrictNumber(written, Reference);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(morvela::NumberText(*back, Reference) == written);
    return 0;
}
