// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

#include <optional>

namespace morvela {

// Text in a code page that Qt's converters know by name (GBK, Shift_JIS, windows-1252): the stand-in for
// the system's ANSI code page where the platform has none. Names beyond the Unicode ones need Qt built with
// ICU (the Linux Qt is; the static Qt for Windows is not, and Windows has its own conversion).
class CodecEncoding {
public:
    explicit CodecEncoding(QByteArray name) : m_name(std::move(name)) {}

    // The text in the code page, or nothing when the code page cannot hold all of it.
    std::optional<QByteArray> bytes(QStringView text);

private:
    void renew();
    QByteArray m_name;
    std::optional<QStringEncoder> m_encoder;
};

} // namespace morvela
