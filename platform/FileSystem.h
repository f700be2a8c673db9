// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace morvela {

// The one output folder. A file's path is OutputRoot followed directly by its name.
inline const QString OutputRoot = QStringLiteral("D:\\");

// Why a file could not be written, as far as the platform can tell.
enum class FileFailure {
    None,
    NoDrive,        // no drive D, or its root cannot be reached
    NoPermission,   // access denied, or a read-only (write-protected) medium
    InUse,          // another program has the file open and lets no one else write it
    DiskFull,       // no space left, or the user's quota used up
    TooLarge,       // beyond the file size the system allows
    BadName,        // a name the file system refuses
    FolderInTheWay, // a folder of that name is where the file should go
    Other
};

struct FileError {
    FileFailure kind = FileFailure::None;
    QString detail; // the platform's own words, for the "other" case
};

// One output file being written. Nothing becomes visible under the file's name until commit()
// succeeds; destroying it without a successful commit leaves any earlier file of that name as it was.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual bool write(const QByteArray &bytes) = 0;
    virtual bool commit() = 0; // flush, close and put the file in place
    virtual FileError error() const = 0;
};

// The file system under the output root "D:\". Paths are logical: "D:\" followed by a plain file name.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Creates (or prepares to replace) the file; nullptr with *error set on failure.
    virtual std::unique_ptr<OutputFile> create(const QString &logicalPath, FileError *error) = 0;
};

} // namespace morvela
