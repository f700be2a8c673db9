// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReplaceRetry.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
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

// The real file system. On Windows "D:\" is drive D. Elsewhere it is the folder named by the
// environment variable MORVELA_DRIVE_D, else ~/D; that folder (and nothing below it) is created
// when an export first needs it.
class DiskFileSystem final : public FileSystem {
public:
    // `retry` governs the last step of a file on Windows (see ReplaceRetry); tests hand in their own waits.
    explicit DiskFileSystem(ReplaceRetry retry = ReplaceRetry::standard()) : m_retry(std::move(retry)) {}

    std::unique_ptr<OutputFile> create(const QString &logicalPath, FileError *error) override;

    // The folder that stands for "D:\" on this machine.
    static QString outputFolder();
    // The real path of a logical "D:\name" path, or an empty text when it is not one.
    static QString nativePath(const QString &logicalPath);
    // What errno, as a failed open, write or close leaves it, says about the failure.
    static FileFailure failureFromErrno(int code);
    // What a Windows system error code (GetLastError) left by a failed create, write, flush, close or
    // rename says about the failure. Defined everywhere: the codes are plain numbers.
    static FileFailure failureFromWindowsError(std::uint32_t code);

private:
    [[maybe_unused]] ReplaceRetry m_retry; // used where the rename can meet a passing lock (Windows)
};

} // namespace morvela
