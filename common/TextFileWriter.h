// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace morvela {

class RegionalSettings;

// One line as it is stored: the text in the system's ANSI code page (GBK where the platform has no
// ANSI code page), one "?" for each character the code page cannot represent, then CR LF.
QByteArray encodeAnsiLine(QStringView text, const RegionalSettings &regional);

// Writes one text file line by line. A writer serves one export from open() to close(); the file
// appears under its name (replacing an earlier one) only when close() succeeds.
class TextFileWriter {
public:
    // Lines go into the ANSI code page of `regional`.
    TextFileWriter(FileSystem &files, const RegionalSettings &regional)
        : m_files(files), m_regional(regional) {}
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    bool open(const QString &path);
    bool writeLine(const QString &text);
    bool close();

    // Why the last failed call failed.
    FileError error() const { return m_error; }

private:
    FileSystem &m_files;
    const RegionalSettings &m_regional;
    std::unique_ptr<OutputFile> m_file;
    FileError m_error;
};

} // namespace morvela
