// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextFileWriter.h"

#include "platform/RegionalSettings.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace morvela {

namespace {

// One character (code point) at a time; each one the code page cannot hold, a lone surrogate included,
// becomes one "?".
QByteArray ansiBytesEachCharacter(QStringView text, const RegionalSettings &regional) {
    QByteArray out;
    out.reserve(text.size() * 2 + 2);
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype len = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            len = 2;
        const QStringView one = text.mid(i, len);
        const std::optional<QByteArray> bytes =
            (len == 1 && one.front().isSurrogate()) ? std::nullopt : regional.ansiBytes(one);
        if (bytes && !bytes->isEmpty())
            out += *bytes;
        else
            out += '?';
        i += len;
    }
    return out;
}

} // namespace

QByteArray encodeAnsiLine(QStringView text, const RegionalSettings &regional) {
    // A text with surrogates goes one character at a time: an encoder would hold back a lone high
    // surrogate at the end, and Windows' own conversion writes its default character once per UTF-16 unit
    // (so a character beyond the BMP would come out as "??").
    const bool surrogates = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
    std::optional<QByteArray> whole = surrogates ? std::nullopt : regional.ansiBytes(text);
    QByteArray out = whole ? std::move(*whole) : ansiBytesEachCharacter(text, regional);
    out += "\r\n";
    return out;
}

TextFileWriter::~TextFileWriter() = default;

bool TextFileWriter::open(const QString &path) {
    m_error = {};
    m_file = m_files.create(path, &m_error);
    return m_file != nullptr;
}

bool TextFileWriter::writeLine(const QString &text) {
    if (!m_file) {
        m_error = {FileFailure::Other, u"the file is not open"_s};
        return false;
    }
    if (!m_file->write(encodeAnsiLine(text, m_regional))) {
        m_error = m_file->error();
        m_file.reset();
        return false;
    }
    return true;
}

bool TextFileWriter::close() {
    if (!m_file) {
        m_error = {FileFailure::Other, u"the file is not open"_s};
        return false;
    }
    const bool ok = m_file->commit();
    if (!ok)
        m_error = m_file->error();
    m_file.reset();
    return ok;
}

} // namespace morvela
