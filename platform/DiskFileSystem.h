// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/ReplaceRetry.h"

#include <cstdint>

namespace morvela {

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
