// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DiskDrive.h"
#include "platform/FileSystem.h"

#include <memory>

namespace morvela {

// The real file system. On Windows "D:\" is drive D. Elsewhere it is the folder named by the
// environment variable MORVELA_DRIVE_D, else ~/D; that folder (and nothing below it) is created
// when an export first needs it.
class DiskFileSystem final : public FileSystem {
public:
    // `drive` writes the files: this system's own, or one a test of this system sets up with its own waits.
    explicit DiskFileSystem(std::unique_ptr<DiskDrive> drive = DiskDrive::system())
        : m_drive(std::move(drive)) {}

    std::unique_ptr<OutputFile> create(const QString &logicalPath, FileError *error) override;

    // The folder that stands for "D:\" on this machine.
    static QString outputFolder() { return DiskDrive::systemFolder(); }
    // The real path of a logical "D:\name" path, or an empty text when it is not one.
    static QString nativePath(const QString &logicalPath);

private:
    std::unique_ptr<DiskDrive> m_drive;
};

} // namespace morvela
