// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RealDrive.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace morvela::test {

namespace {

constexpr char DriveVariable[] = "MORVELA_DRIVE_D";

// Hidden and system entries count too; "." and ".." never do.
const QDir::Filters Everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

} // namespace

// The flag tells an unset variable from an empty one, so the destructor can put back either.
RealDrive::RealDrive()
    : m_previous(qgetenv(DriveVariable)), m_hadPrevious(qEnvironmentVariableIsSet(DriveVariable)) {
    if (!m_temp.isValid())
        return;
#ifdef Q_OS_WIN
    m_folder = u"D:/"_s;
    QDir drive(m_folder);
    for (const QString &name : drive.entryList(Everything)) {
        const QString path = drive.filePath(name);
        // The first entry that cannot be removed ends the constructor with `m_valid` still false.
        if (!(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : drive.remove(name)))
            return;
    }
#else
    // Only the path is set; the folder itself is not made here.
    m_folder = m_temp.filePath(u"D"_s);
    qputenv(DriveVariable, QFile::encodeName(m_folder));
#endif
    m_valid = true;
}

RealDrive::~RealDrive() {
#ifndef Q_OS_WIN
    // Only off Windows was the variable changed, so only there is it restored.
    if (m_hadPrevious)
        qputenv(DriveVariable, m_previous);
    else
        qunsetenv(DriveVariable);
#endif
}

QString RealDrive::filePath(const QString &name) const {
    return QDir(m_folder).filePath(name);
}

QStringList RealDrive::entries() const {
    return QDir(m_folder).entryList(Everything);
}

} // namespace morvela::test
