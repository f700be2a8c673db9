// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DiskFileSystem.h"
#include "platform/fakes/FakePlatform.h"
#include "support/WindowFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace morvela::test {

// Drive D on the real disk, of the test's own. Off Windows a folder D in a fresh temporary folder, named by
// MORVELA_DRIVE_D (the variable is put back as it was when the drive goes) and not made until something is
// written there; on Windows drive D itself (under Wine a fresh folder for each run), emptied.
class RealDrive {
public:
    RealDrive();
    ~RealDrive();
    RealDrive(const RealDrive &) = delete;
    RealDrive &operator=(const RealDrive &) = delete;

    // The temporary folder was made and drive D emptied.
    bool isValid() const { return m_valid; }
    // Where "D:\" lies on the disk.
    const QString &folder() const { return m_folder; }
    // The file of that name in the drive's folder.
    QString filePath(const QString &name) const;
    // The names of everything in the drive's folder, hidden ones too.
    QStringList entries() const;
    // The temporary folder (off Windows, the one that holds D), for what a test puts beside the drive.
    QString scratch() const { return m_temp.path(); }

private:
    QTemporaryDir m_temp;
    QString m_folder;
    QByteArray m_previous;
    bool m_hadPrevious = false;
    bool m_valid = false;
};

// The window as main() builds it, on the fake platform but for its files: those go to the real disk, into a
// drive of the test's own. `f` drives the window; `platform` holds the dialogs and the clock it uses.
struct RealDriveWindow {
    RealDrive drive;
    FakePlatform platform;
    DiskFileSystem disk;
    Services services{platform.dialogs, platform.clock, disk,
                      platform.shell,   platform.host,  platform.regional};
    WindowFixture f{services};
};

} // namespace morvela::test
