// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win/WindowsDiskDrive.h"

#include <QDir>
#include <QRandomGenerator>

#include <string>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace Qt::StringLiterals;

namespace morvela {

std::unique_ptr<DiskDrive> DiskDrive::system() {
    return std::make_unique<WindowsDiskDrive>();
}

QString DiskDrive::systemFolder() {
    return u"D:/"_s;
}

FileFailure WindowsDiskDrive::failureFromWindowsError(std::uint32_t code) {
    // The codes of winerror.h, by number (MinGW's headers lack some, such as ERROR_DISK_QUOTA_EXCEEDED).
    switch (code) {
    case 5:  // ERROR_ACCESS_DENIED (also a read-only file, or a folder where the file should go)
    case 19: // ERROR_WRITE_PROTECT
    case 65: // ERROR_NETWORK_ACCESS_DENIED
        return FileFailure::NoPermission;
    case 32:   // ERROR_SHARING_VIOLATION
    case 33:   // ERROR_LOCK_VIOLATION
    case 1224: // ERROR_USER_MAPPED_FILE
        return FileFailure::InUse;
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
    case 1295: // ERROR_DISK_QUOTA_EXCEEDED
        return FileFailure::DiskFull;
    case 223: // ERROR_FILE_TOO_LARGE
        return FileFailure::TooLarge;
    case 2:    // ERROR_FILE_NOT_FOUND
    case 3:    // ERROR_PATH_NOT_FOUND
    case 15:   // ERROR_INVALID_DRIVE
    case 20:   // ERROR_BAD_UNIT
    case 21:   // ERROR_NOT_READY (a drive with no medium in it)
    case 51:   // ERROR_REM_NOT_LIST
    case 53:   // ERROR_BAD_NETPATH
    case 55:   // ERROR_DEV_NOT_EXIST
    case 64:   // ERROR_NETNAME_DELETED
    case 67:   // ERROR_BAD_NET_NAME
    case 1167: // ERROR_DEVICE_NOT_CONNECTED
        return FileFailure::NoDrive;
    case 123: // ERROR_INVALID_NAME
    case 161: // ERROR_BAD_PATHNAME
    case 206: // ERROR_FILENAME_EXCED_RANGE
        return FileFailure::BadName;
    default:
        return FileFailure::Other;
    }
}

namespace {

// The system's own words for an error code, in the user's language.
QString systemMessage(DWORD code) {
    wchar_t *buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = n ? QString::fromWCharArray(buffer, int(n)).trimmed() : QString();
    LocalFree(buffer);
    return text;
}

FileError windowsError(DWORD code) {
    return {WindowsDiskDrive::failureFromWindowsError(code), systemMessage(code)};
}

std::wstring wideNative(const QString &path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The file is written under a temporary name beside its place, and renamed into place once every byte
// was written and flushed: until then an earlier file of that name stays as it was. Everything goes
// through the Win32 calls themselves, so that each failure leaves its own error code (GetLastError).
class DiskOutputFile final : public OutputFile {
public:
    DiskOutputFile(const QString &path, ReplaceRetry retry)
        : m_final(wideNative(path)), m_retry(std::move(retry)) {}

    ~DiskOutputFile() override {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        if (!m_temporary.empty() && !m_placed)
            DeleteFileW(m_temporary.c_str());
    }

    bool openFile() {
        const DWORD attributes = GetFileAttributesW(m_final.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return fail({FileFailure::FolderInTheWay, {}});
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return fail(windowsError(ERROR_ACCESS_DENIED));
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString suffix =
                u".%1.tmp"_s.arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            m_temporary = m_final + suffix.toStdWString();
            m_handle = CreateFileW(m_temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            if (m_handle != INVALID_HANDLE_VALUE)
                return true;
            const DWORD code = GetLastError();
            m_temporary.clear();
            if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
                return fail(windowsError(code));
        }
        return fail(windowsError(ERROR_FILE_EXISTS));
    }

    bool write(const QByteArray &bytes) override {
        if (m_handle == INVALID_HANDLE_VALUE)
            return false;
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            DWORD written = 0;
            if (!WriteFile(m_handle, data, DWORD(left), &written, nullptr))
                return failAndDiscard(windowsError(GetLastError()));
            if (written == 0) // the medium took nothing more
                return failAndDiscard(windowsError(ERROR_DISK_FULL));
            data += written;
            left -= written;
        }
        return true;
    }

    bool commit() override {
        if (m_handle == INVALID_HANDLE_VALUE)
            return false;
        if (!FlushFileBuffers(m_handle))
            return failAndDiscard(windowsError(GetLastError()));
        const HANDLE handle = std::exchange(m_handle, INVALID_HANDLE_VALUE);
        if (!CloseHandle(handle))
            return failAndDiscard(windowsError(GetLastError()));
        const FileError placed = retryWhileHeld(
            [this]() -> FileError {
                if (MoveFileExW(m_temporary.c_str(), m_final.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                    return {};
                return windowsError(GetLastError());
            },
            m_retry);
        if (placed.kind != FileFailure::None)
            return failAndDiscard(placed);
        m_placed = true;
        return true;
    }

    FileError error() const override { return m_error; }

private:
    bool fail(FileError error) {
        m_error = std::move(error);
        return false;
    }

    bool failAndDiscard(FileError error) {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
        if (!m_temporary.empty())
            DeleteFileW(m_temporary.c_str());
        m_temporary.clear();
        return fail(std::move(error));
    }

    std::wstring m_final;
    std::wstring m_temporary;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    bool m_placed = false;
    ReplaceRetry m_retry;
    FileError m_error;
};

} // namespace

FileError WindowsDiskDrive::reach() {
    // Windows lists a drive letter that leads nowhere (an empty CD drive, a disconnected network drive) as
    // a drive whose root is a folder; only reaching the root tells.
    const DWORD attributes = GetFileAttributesW(L"D:\\");
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FileFailure::NoDrive, u"drive D: is not available"_s};
    return {};
}

std::unique_ptr<OutputFile> WindowsDiskDrive::open(const QString &path, FileError *error) {
    auto file = std::make_unique<DiskOutputFile>(path, m_retry);
    if (!file->openFile()) {
        if (error)
            *error = file->error();
        return nullptr;
    }
    return file;
}

} // namespace morvela
