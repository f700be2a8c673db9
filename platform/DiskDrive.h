// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"

#include <QString>

#include <memory>

namespace morvela {

// How this system reaches drive D and writes a file on it, for DiskFileSystem, which keeps the name rules.
// One implementation per system, and the build compiles this system's only: WindowsDiskDrive
// (platform/win/), PosixDiskDrive (platform/posix/).
class DiskDrive {
public:
    virtual ~DiskDrive() = default;

    // This system's drive, with its own settings.
    static std::unique_ptr<DiskDrive> system();
    // The folder that stands for "D:\" on this system.
    static QString systemFolder();

    // Whether a file can go on the drive now: FileFailure::None, or why not.
    virtual FileError reach() = 0;
    // Opens the file at `path` (a path in the drive's folder) for writing; nullptr with *error set on
    // failure.
    virtual std::unique_ptr<OutputFile> open(const QString &path, FileError *error) = 0;
};

} // namespace morvela
