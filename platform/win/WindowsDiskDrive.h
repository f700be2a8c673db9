// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DiskDrive.h"
#include "platform/ReplaceRetry.h"

#include <cstdint>

namespace morvela {

// Drive D itself. A file is written under a temporary name beside its place and renamed into place once
// every byte was written and flushed, through the Win32 calls themselves, so that each failure leaves its
// own error code.
class WindowsDiskDrive final : public DiskDrive {
public:
    // `retry` governs the last step, the rename into place (see ReplaceRetry); tests hand in their own waits.
    explicit WindowsDiskDrive(ReplaceRetry retry = ReplaceRetry::standard()) : m_retry(std::move(retry)) {}

    FileError reach() override;
    std::unique_ptr<OutputFile> open(const QString &path, FileError *error) override;

    // What a Windows system error code (GetLastError) left by a failed create, write, flush, close or
    // rename says about the failure.
    static FileFailure failureFromWindowsError(std::uint32_t code);

private:
    ReplaceRetry m_retry;
};

} // namespace morvela
