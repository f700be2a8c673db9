// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/PosixDiskDrive.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

namespace morvela {

std::unique_ptr<DiskDrive> DiskDrive::system() {
    return std::make_unique<PosixDiskDrive>();
}

QString DiskDrive::systemFolder() {
    const QString configured = qEnvironmentVariable("MORVELA_DRIVE_D");
    if (!configured.isEmpty())
        return configured;
    return QDir::homePath() + u"/D"_s;
}

FileFailure PosixDiskDrive::failureFromErrno(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileFailure::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFailure::DiskFull;
    case EFBIG: // beyond the file-size limit the system sets for this process (ulimit -f)
        return FileFailure::TooLarge;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return FileFailure::BadName;
    case ENOENT:
    case ENOTDIR:
        return FileFailure::NoDrive;
    default:
        return FileFailure::Other;
    }
}

namespace {

FileError errorFrom(const QSaveFile &file, int code) {
    FileFailure kind = PosixDiskDrive::failureFromErrno(code);
    if (kind == FileFailure::Other) {
        // A write that failed for want of space does not always leave ENOSPC behind.
        const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
        if (storage.isValid() && storage.bytesAvailable() == 0)
            kind = FileFailure::DiskFull;
        else if (storage.isValid() && storage.isReadOnly())
            kind = FileFailure::NoPermission;
    }
    return {kind, file.errorString()};
}

// QSaveFile writes under a temporary name and renames the file into place on commit. A rename here meets no
// lock of another program, so it is not tried again.
class DiskOutputFile final : public OutputFile {
public:
    explicit DiskOutputFile(const QString &path) : m_file(path) {}

    bool openFile() {
        if (QFileInfo(m_file.fileName()).isDir()) {
            m_error = {FileFailure::FolderInTheWay, {}};
            return false;
        }
        errno = 0;
        if (!m_file.open(QIODevice::WriteOnly)) {
            m_error = errorFrom(m_file, errno);
            return false;
        }
        return true;
    }

    bool write(const QByteArray &bytes) override {
        errno = 0;
        if (m_file.write(bytes) != bytes.size()) {
            m_error = errorFrom(m_file, errno);
            m_file.cancelWriting();
            return false;
        }
        return true;
    }

    bool commit() override {
        errno = 0;
        // Short lines wait in the file's buffer until now. QSaveFile::commit() does not notice when
        // the disk refuses them (a full disk): it would put the short file in place and report
        // success. So the buffer is flushed, and checked, first.
        if (!m_file.flush()) {
            m_error = errorFrom(m_file, errno);
            m_file.cancelWriting();
            return false;
        }
        errno = 0;
        if (!m_file.commit()) {
            m_error = errorFrom(m_file, errno);
            return false;
        }
        return true;
    }

    FileError error() const override { return m_error; }

private:
    QSaveFile m_file;
    FileError m_error;
};

} // namespace

FileError PosixDiskDrive::reach() {
    const QString folder = systemFolder();
    // The folder that stands for the drive is made when an export first needs it; nothing below it.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return {FileFailure::NoDrive, u"cannot create %1"_s.arg(folder)};
    return {};
}

std::unique_ptr<OutputFile> PosixDiskDrive::open(const QString &path, FileError *error) {
    auto file = std::make_unique<DiskOutputFile>(path);
    if (!file->openFile()) {
        if (error)
            *error = file->error();
        return nullptr;
    }
    return file;
}

} // namespace morvela
