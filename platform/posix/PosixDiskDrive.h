// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DiskDrive.h"

namespace morvela {

// Drive D as a folder: MORVELA_DRIVE_D, else ~/D, made (that folder alone) when a file first needs
// it. A file is written under a temporary name beside its place and renamed into place by QSaveFile.
class PosixDiskDrive final : public DiskDrive {
public:
    FileError reach() override;
    std::unique_ptr<OutputFile> open(const QString &path, FileError *error) override;

    // What errno, as a failed open, write or close leaves it, says about the failure.
    static FileFailure failureFromErrno(int code);
};

} // namespace morvela
