// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Export.h"
#include "common/TextFileWriter.h"
#include "platform/DiskFileSystem.h"
#include "platform/ProcessSignals.h"
#include "platform/ReplaceRetry.h"
#include "platform/fakes/FakeDialogs.h"
#include "support/RealDrive.h"
#include "support/TestHelpers.h"

#include <QtTest>

#include <cerrno>
#include <functional>

#ifdef Q_OS_WIN
#include "platform/win/WindowsDiskDrive.h"
#else
#include "platform/posix/PosixDiskDrive.h"
#endif

#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace morvela;
using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

bool writeFile(FileSystem &fs, const QString &logical, const QStringList &lines, FileError *error = nullptr) {
    TextFileWriter writer(fs, test::systemRegional());
    bool ok = writer.open(logical);
    for (const QString &line : lines)
        ok = ok && writer.writeLine(line);
    ok = ok && writer.close();
    if (error)
        *error = writer.error();
    return ok;
}

const QString HostFile = u"D:\\本机IP地址及计算机名.txt"_s;

const QStringList HostLines = {u"本机IP地址为：192.168.1.10"_s, u"计算机名为：OFFICE-PC"_s};

struct ExportRun {
    ExportResult result;
    QStringList messages;
};

// The host identity export as its page runs it, confirmed, with the lines into the file: how it ended and
// the messages shown.
ExportRun exportHostIdentity(FileSystem &fs, const QStringList &lines = HostLines,
                             const QString &logical = HostFile) {
    FakeDialogs dialogs;
    dialogs.answer(DialogAnswer::Ok);
    const ExportResult result = runExport(dialogs, fs, test::systemRegional(),
                                          ExportJob{u"您确定要保存数据吗？"_s, [&] { return logical; },
                                                    [&] { return lines; }, u"资料已成功保存到D盘根目录！"_s});
    return {result, dialogs.messages()};
}

// The warning of an export refused for the file's name.
QString badNameWarning(const QString &logical) {
    return u"保存失败！文件“"_s + logical + u"”未能写入：\r\n文件名不能用于D盘上的文件。"_s;
}

#ifdef Q_OS_LINUX

// What a child process did: how it ended (as waitpid tells) and what it wrote back.
struct ChildRun {
    int status = 0;
    QByteArray output;
};

// A child exit code that means "this machine cannot set the scene up".
constexpr int CannotTry = 77;

// Runs `body` in a child process, which writes what it returns back to the parent and exits with 0, or
// ends the way the body makes it end.
ChildRun inChild(const std::function<QByteArray()> &body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        qFatal("pipe failed");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0)
        qFatal("fork failed");
    if (pid == 0) {
        close(pipeEnds[0]);
        const QByteArray out = body();
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = write(pipeEnds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, n);
    close(pipeEnds[0]);
    waitpid(pid, &run.status, 0);
    return run;
}

bool writeText(const char *path, const char *text) {
    const int fd = open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
    close(fd);
    return ok;
}

// In a new mount namespace (with a user namespace of its own where plain root may not make one), the
// folder is bound onto itself read-only. False where the machine allows neither.
bool makeReadOnly(const QByteArray &folder) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map",
                       QByteArray::number(uid).prepend("0 ").append(" 1").constData()) ||
            !writeText("/proc/self/gid_map", QByteArray::number(gid).prepend("0 ").append(" 1").constData()))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    if (mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    return mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
#endif

} // namespace

class DiskFileSystemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void folderIsCreatedWhenFirstNeeded();
    void homeFolderWhenUnset();
    void driveLetterInEitherCase();
    void replacesAnEarlierFile();
    void refusesNamesNoDriveCanHold_data();
    void refusesNamesNoDriveCanHold();
    void missingDriveIsReported();
    void folderInTheWayKeepsEverything();
    void folderInTheWayIsNamed();
    void exportOnDisk();
    void writeRefusedAtCloseKeepsEarlierFile();
    void fileSizeLimitFailsLikeAnyWrite_data();
    void fileSizeLimitFailsLikeAnyWrite();
    void errnoMeansReason_data();
    void errnoMeansReason();
    void windowsErrorMeansReason_data();
    void windowsErrorMeansReason();
    void retryStopsAtAnyOtherFailure();
    void refusedOnDisk_data();
    void refusedOnDisk();
    void nameTooLongOnDisk();
    void nameEndingInAFullStopOnDisk();

private:
    std::unique_ptr<test::RealDrive> m_real; // a drive D of each test's own
    QString m_drive;                         // where it lies
    QString m_scratch;                       // a temporary folder beside it
};

void DiskFileSystemTest::init() {
    m_real = std::make_unique<test::RealDrive>();
    QVERIFY(m_real->isValid());
    m_drive = m_real->folder();
    m_scratch = m_real->scratch();
}

void DiskFileSystemTest::cleanup() {
    m_real.reset();
}

void DiskFileSystemTest::folderIsCreatedWhenFirstNeeded() {
    DiskFileSystem fs;
    QCOMPARE(DiskFileSystem::outputFolder(), m_drive);
#ifndef Q_OS_WIN
    QVERIFY(!QFileInfo::exists(m_drive));
#endif
    QVERIFY(writeFile(fs, u"D:\\2009-7-23 的日程表.txt"_s, {u"起床"_s}));
    QCOMPARE(readAll(m_real->filePath(u"2009-7-23 的日程表.txt"_s)), QByteArray("\xC6\xF0\xB4\xB2\r\n"));
    // Nothing else appears beside it (no temporary files left behind).
    QCOMPARE(m_real->entries().size(), 1);
}

void DiskFileSystemTest::homeFolderWhenUnset() {
    const QByteArray home = qgetenv("HOME");
    qunsetenv("MORVELA_DRIVE_D");
    qputenv("HOME", m_scratch.toLocal8Bit());
    const QString folder = DiskFileSystem::outputFolder();
    qputenv("HOME", home);
#ifdef Q_OS_WIN
    QCOMPARE(folder, u"D:/"_s); // drive D whatever the environment says
#else
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(m_scratch + u"/D"_s));
#endif
}

// The drive is D whatever the case of its letter, as on Windows: "d:\\a.txt" is the file "D:\\a.txt".
void DiskFileSystemTest::driveLetterInEitherCase() {
    DiskFileSystem fs;
    QVERIFY(writeFile(fs, u"d:\\a.txt"_s, {u"x"_s}));
    QCOMPARE(readAll(DiskFileSystem::nativePath(u"D:\\a.txt"_s)), QByteArray("x\r\n"));
}

void DiskFileSystemTest::replacesAnEarlierFile() {
    DiskFileSystem fs;
    const QString logical = u"D:\\本机IP地址及计算机名.txt"_s;
    QVERIFY(writeFile(fs, logical, {u"1"_s, u"2"_s, u"3"_s}));
    QVERIFY(writeFile(fs, logical, {u"x"_s}));
    QCOMPARE(readAll(DiskFileSystem::nativePath(logical)), QByteArray("x\r\n"));
}

void DiskFileSystemTest::refusesNamesNoDriveCanHold_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("slash date") << u"D:\\7/23/2009 的日程表.txt"_s;
    QTest::newRow("backslash") << u"D:\\a\\b.txt"_s;
    QTest::newRow("colon") << u"D:\\a:b.txt"_s;
    QTest::newRow("question mark") << u"D:\\a?.txt"_s;
    QTest::newRow("no name") << u"D:\\"_s;
    QTest::newRow("dot dot") << u"D:\\.."_s;
    QTest::newRow("another drive") << u"C:\\a.txt"_s;
    QTest::newRow("trailing blank") << u"D:\\a.txt "_s;
    // Windows drops a final full stop and would write "a.txt" instead.
    QTest::newRow("trailing full stop") << u"D:\\a.txt."_s;
    QTest::newRow("trailing full stops") << u"D:\\a.."_s;
    QTest::newRow("full stop after a blank") << u"D:\\a .txt ."_s;
}

void DiskFileSystemTest::refusesNamesNoDriveCanHold() {
    QFETCH(QString, path);
    DiskFileSystem fs;
    FileError error;
    QVERIFY(!writeFile(fs, path, {u"x"_s}, &error));
    QCOMPARE(error.kind, FileFailure::BadName);
    // Nothing is created outside (or inside) the folder.
    QVERIFY(!QFileInfo::exists(m_drive) || QDir(m_drive).isEmpty());
}

void DiskFileSystemTest::missingDriveIsReported() {
#ifdef Q_OS_WIN
    // Drive D leads nowhere: the folder Wine's drive D points at is moved aside (and put back afterwards).
    const QString target = qEnvironmentVariable("MORVELA_WINE_DRIVE_D_TARGET");
    if (target.isEmpty())
        QSKIP("needs a drive D that can be taken away (scripts/wine-test.sh)");
    const QString away = target + u".away"_s;
    QVERIFY(QDir().rename(target, away));
    const auto restore = qScopeGuard([&] { QDir().rename(away, target); });
#else
    // The stand-in folder cannot be made: its parent does not exist.
    qputenv("MORVELA_DRIVE_D", QDir(m_scratch).filePath(u"missing/D"_s).toLocal8Bit());
#endif
    DiskFileSystem fs;
    FileError error;
    QVERIFY(!writeFile(fs, u"D:\\a.txt"_s, {u"x"_s}, &error));
    QCOMPARE(error.kind, FileFailure::NoDrive);
    QVERIFY(!QFileInfo::exists(QDir(m_scratch).filePath(u"missing"_s)));
}

void DiskFileSystemTest::folderInTheWayKeepsEverything() {
    DiskFileSystem fs;
    const QString folder = m_real->filePath(u"a.txt"_s);
    QVERIFY(QDir().mkpath(folder));
    FileError error;
    QVERIFY(!writeFile(fs, u"D:\\a.txt"_s, {u"x"_s}, &error));
    QCOMPARE(error.kind, FileFailure::FolderInTheWay);
    QVERIFY(QFileInfo(folder).isDir());
}

// A folder named as today's schedule file, with a file inside it: the warning says that a folder of that
// name is in the way, and the folder and what it holds stay.
void DiskFileSystemTest::folderInTheWayIsNamed() {
    DiskFileSystem fs;
    const QString folder = m_real->filePath(u"2026-12-12 的日程表.txt"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile inside(QDir(folder).filePath(u"keep.txt"_s));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("keep");
    inside.close();
    FakeDialogs dialogs;
    dialogs.answer(DialogAnswer::Ok);
    const QString logical = u"D:\\2026-12-12 的日程表.txt"_s;
    QCOMPARE(runExport(dialogs, fs, test::systemRegional(),
                       ExportJob{u"您确定要保存日程表吗？"_s, [&] { return logical; },
                                 [] { return QStringList{u"2026-12-12 的日程表"_s}; },
                                 u"日程表已成功保存到D盘根目录！"_s}),
             ExportResult::Failed);
    QCOMPARE(dialogs.messages(), QStringList{u"保存失败！文件“D:\\2026-12-12 的日程表.txt”未能写入：\r\n"
                                             "D盘上已有一个同名的文件夹。"_s});
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(readAll(inside.fileName()), QByteArray("keep"));
    QCOMPARE(m_real->entries(), QStringList{u"2026-12-12 的日程表.txt"_s});
}

void DiskFileSystemTest::exportOnDisk() {
    DiskFileSystem fs;
    FakeDialogs dialogs;
    dialogs.answer(DialogAnswer::Ok);
    const QString logical = u"D:\\便纸条—140509.txt"_s;
    const ExportResult result = runExport(
        dialogs, fs, test::systemRegional(),
        ExportJob{u"您确定要保存便纸条吗？"_s, [&] { return logical; },
                  [] {
                      return QStringList{u"2009-8-1 14:05:09 时创建的便纸条"_s, QString(), QString()};
                  },
                  u"便纸条已成功保存到D盘根目录！"_s});
    QCOMPARE(result, ExportResult::Written);
    QCOMPARE(
        readAll(m_real->filePath(u"便纸条—140509.txt"_s)),
        QByteArray("2009-8-1 14:05:09 \xCA\xB1\xB4\xB4\xBD\xA8\xB5\xC4\xB1\xE3\xD6\xBD\xCC\xF5\r\n\r\n\r\n"));
    QCOMPARE(dialogs.messages(), QStringList{u"便纸条已成功保存到D盘根目录！"_s});
}

void DiskFileSystemTest::writeRefusedAtCloseKeepsEarlierFile() {
#ifdef Q_OS_LINUX
    DiskFileSystem fs;
    const QString logical = u"D:\\本机IP地址及计算机名.txt"_s;
    QVERIFY(writeFile(fs, logical, {u"earlier"_s}));

    // A disk that takes no more than 16 bytes of a file: the short lines wait in the file's buffer, and
    // the disk refuses them only when the file is closed (as a full disk does).
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 16;
    ignoreFileSizeSignal();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    FakeDialogs dialogs;
    dialogs.answer(DialogAnswer::Ok);
    const ExportResult result = runExport(
        dialogs, fs, test::systemRegional(),
        ExportJob{u"您确定要保存数据吗？"_s, [&] { return logical; },
                  [] {
                      return QStringList{u"本机IP地址为：192.168.1.10"_s, u"计算机名为：OFFICE-PC"_s};
                  },
                  u"资料已成功保存到D盘根目录！"_s});
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    QCOMPARE(result, ExportResult::Failed);
    QVERIFY2(dialogs.messages().value(0).startsWith(u"保存失败！"_s),
             qPrintable(dialogs.messages().value(0)));
    QVERIFY2(dialogs.messages().value(0).contains(u"文件超出了系统允许的大小。"_s),
             qPrintable(dialogs.messages().value(0)));
    QCOMPARE(readAll(DiskFileSystem::nativePath(logical)), QByteArray("earlier\r\n"));
    QCOMPARE(m_real->entries().size(), 1);
#else
    QSKIP("needs a per-process file size limit");
#endif
}

// A file-size limit (ulimit -f), in a child process that ignores SIGXFSZ the way main() does: the write
// that goes beyond the limit fails, the export names the file in its warning, and the earlier file stays.
// Without ignoring the signal the same export ends the process.
void DiskFileSystemTest::fileSizeLimitFailsLikeAnyWrite_data() {
    QTest::addColumn<bool>("ignored");
    QTest::addColumn<int>("lineLength");
    QTest::newRow("short lines, refused when the file is closed") << true << 40;
    QTest::newRow("a long line, refused while it is written") << true << 100000;
    QTest::newRow("the signal not ignored") << false << 100000;
}

void DiskFileSystemTest::fileSizeLimitFailsLikeAnyWrite() {
#ifdef Q_OS_LINUX
    QFETCH(bool, ignored);
    QFETCH(int, lineLength);
    DiskFileSystem fs;
    QVERIFY(writeFile(fs, HostFile, {u"earlier"_s}));

    const ChildRun run = inChild([&] {
        if (ignored)
            ignoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(CannotTry);
        return exportHostIdentity(fs, {QString(lineLength, QLatin1Char('x')), u"y"_s})
            .messages.join(QLatin1Char('\n'))
            .toUtf8();
    });
    if (!ignored) {
        QVERIFY(WIFSIGNALED(run.status));
        QCOMPARE(WTERMSIG(run.status), SIGXFSZ);
    } else {
        QVERIFY2(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0, "the child did not end normally");
        const QString shown = QString::fromUtf8(run.output);
        QVERIFY2(shown.startsWith(u"保存失败！文件“D:\\本机IP地址及计算机名.txt”未能写入：\r\n"_s),
                 qPrintable(shown));
        QVERIFY(!shown.contains(u"已成功保存"_s));
    }
    QCOMPARE(readAll(DiskFileSystem::nativePath(HostFile)), QByteArray("earlier\r\n"));
    QCOMPARE(m_real->entries().size(), 1);
#else
    QSKIP("needs a per-process file size limit");
#endif
}

// What each errno a failed open, write or close leaves means, by the meaning of the code.
void DiskFileSystemTest::errnoMeansReason_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<FileFailure>("kind");
    QTest::newRow("EACCES, permission denied") << int(EACCES) << FileFailure::NoPermission;
    QTest::newRow("EPERM, operation not permitted") << int(EPERM) << FileFailure::NoPermission;
    QTest::newRow("EROFS, read-only file system") << int(EROFS) << FileFailure::NoPermission;
    QTest::newRow("ENOSPC, no space left") << int(ENOSPC) << FileFailure::DiskFull;
#ifdef EDQUOT
    QTest::newRow("EDQUOT, quota exceeded") << int(EDQUOT) << FileFailure::DiskFull;
#endif
    QTest::newRow("ENAMETOOLONG, name too long") << int(ENAMETOOLONG) << FileFailure::BadName;
    QTest::newRow("EINVAL, invalid argument") << int(EINVAL) << FileFailure::BadName;
    QTest::newRow("EILSEQ, bytes not a character") << int(EILSEQ) << FileFailure::BadName;
    QTest::newRow("ENOENT, no such folder") << int(ENOENT) << FileFailure::NoDrive;
    QTest::newRow("ENOTDIR, not a folder") << int(ENOTDIR) << FileFailure::NoDrive;
    QTest::newRow("EIO, input/output error") << int(EIO) << FileFailure::Other;
    QTest::newRow("EFBIG, file too large") << int(EFBIG) << FileFailure::TooLarge;
    QTest::newRow("no code") << 0 << FileFailure::Other;
}

void DiskFileSystemTest::errnoMeansReason() {
#ifdef Q_OS_WIN
    QSKIP("Windows' writes leave a system error code, not errno");
#else
    QFETCH(int, code);
    QFETCH(FileFailure, kind);
    QCOMPARE(PosixDiskDrive::failureFromErrno(code), kind);
#endif
}

// What each Windows system error code (winerror.h, by number) left by a failed step means.
void DiskFileSystemTest::windowsErrorMeansReason_data() {
    QTest::addColumn<quint32>("code");
    QTest::addColumn<FileFailure>("kind");
    QTest::newRow("5 ERROR_ACCESS_DENIED") << 5u << FileFailure::NoPermission;
    QTest::newRow("19 ERROR_WRITE_PROTECT") << 19u << FileFailure::NoPermission;
    QTest::newRow("65 ERROR_NETWORK_ACCESS_DENIED") << 65u << FileFailure::NoPermission;
    QTest::newRow("32 ERROR_SHARING_VIOLATION") << 32u << FileFailure::InUse;
    QTest::newRow("33 ERROR_LOCK_VIOLATION") << 33u << FileFailure::InUse;
    QTest::newRow("1224 ERROR_USER_MAPPED_FILE") << 1224u << FileFailure::InUse;
    QTest::newRow("112 ERROR_DISK_FULL") << 112u << FileFailure::DiskFull;
    QTest::newRow("39 ERROR_HANDLE_DISK_FULL") << 39u << FileFailure::DiskFull;
    QTest::newRow("1295 ERROR_DISK_QUOTA_EXCEEDED") << 1295u << FileFailure::DiskFull;
    QTest::newRow("223 ERROR_FILE_TOO_LARGE") << 223u << FileFailure::TooLarge;
    QTest::newRow("3 ERROR_PATH_NOT_FOUND") << 3u << FileFailure::NoDrive;
    QTest::newRow("2 ERROR_FILE_NOT_FOUND") << 2u << FileFailure::NoDrive;
    QTest::newRow("15 ERROR_INVALID_DRIVE") << 15u << FileFailure::NoDrive;
    QTest::newRow("21 ERROR_NOT_READY") << 21u << FileFailure::NoDrive;
    QTest::newRow("53 ERROR_BAD_NETPATH") << 53u << FileFailure::NoDrive;
    QTest::newRow("67 ERROR_BAD_NET_NAME") << 67u << FileFailure::NoDrive;
    QTest::newRow("123 ERROR_INVALID_NAME") << 123u << FileFailure::BadName;
    QTest::newRow("161 ERROR_BAD_PATHNAME") << 161u << FileFailure::BadName;
    QTest::newRow("206 ERROR_FILENAME_EXCED_RANGE") << 206u << FileFailure::BadName;
    QTest::newRow("23 ERROR_CRC") << 23u << FileFailure::Other;
    QTest::newRow("0 no error") << 0u << FileFailure::Other;
}

void DiskFileSystemTest::windowsErrorMeansReason() {
#ifdef Q_OS_WIN
    QFETCH(quint32, code);
    QFETCH(FileFailure, kind);
    QCOMPARE(WindowsDiskDrive::failureFromWindowsError(code), kind);
#else
    QSKIP("Windows' own error codes");
#endif
}

// A lock is waited out; any other failure, even after a lock, ends the tries at once.
void DiskFileSystemTest::retryStopsAtAnyOtherFailure() {
    QList<FileFailure> results{FileFailure::InUse, FileFailure::NoPermission, FileFailure::DiskFull,
                               FileFailure::None};
    int tries = 0;
    int waits = 0;
    const FileError last = retryWhileHeld(
        [&]() -> FileError {
            return {results.value(tries++), {}};
        },
        {ReplaceRetry::standard().pauses, [&](std::chrono::milliseconds) { ++waits; }});
    QCOMPARE(last.kind, FileFailure::DiskFull);
    QCOMPARE(tries, 3);
    QCOMPARE(waits, 2);
    // A single try when no retry is asked for.
    tries = 0;
    QCOMPARE(retryWhileHeld(
                 [&]() -> FileError {
                     return {results.value(tries++), {}};
                 },
                 ReplaceRetry::none())
                 .kind,
             FileFailure::InUse);
    QCOMPARE(tries, 1);
}

// A folder the user may not write into, and a read-only medium, on the real disk: the export of the host
// identity, in a child process, fails with the reason and leaves the earlier file.
void DiskFileSystemTest::refusedOnDisk_data() {
    // Root writes anywhere, so as root the child becomes the unprivileged user "nobody".
    QTest::addColumn<bool>("readOnlyMedium");
    QTest::newRow("folder the user may not write into") << false;
    // The folder bound read-only onto itself in a mount namespace of the child's own (permission bits do not
    // stop root; a read-only mount does).
    QTest::newRow("read-only medium") << true;
}

void DiskFileSystemTest::refusedOnDisk() {
#ifdef Q_OS_LINUX
    QFETCH(bool, readOnlyMedium);
    DiskFileSystem fs;
    QVERIFY(writeFile(fs, HostFile, {u"earlier"_s}));
    const QByteArray folder = QFile::encodeName(m_drive);
    if (!readOnlyMedium) {
        QVERIFY(QFile::setPermissions(m_scratch, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(m_drive, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    const ChildRun run = inChild([&] {
        // Root's supplementary groups go first: kept, group 0 (which root has after sudo or su -) would make
        // the folders' group bits apply to nobody, and "no drive" would be read where "no permission" is
        // meant.
        const bool ready = readOnlyMedium ? makeReadOnly(folder)
                                          : geteuid() != 0 || (setgroups(0, nullptr) == 0 &&
                                                               setgid(65534) == 0 && setuid(65534) == 0);
        if (!ready)
            _exit(CannotTry);
        return exportHostIdentity(fs).messages.join(QLatin1Char('\n')).toUtf8();
    });
    if (!readOnlyMedium)
        QFile::setPermissions(m_drive,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == CannotTry) {
        if (readOnlyMedium)
            QSKIP("this machine allows no mount namespace (the errno table above still checks EROFS)");
        QSKIP("cannot become an unprivileged user here");
    }
    QVERIFY(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
    QCOMPARE(QString::fromUtf8(run.output), u"保存失败！文件“D:\\本机IP地址及计算机名.txt”未能写入：\r\n"
                                            "没有写入该文件的权限，或D盘是只读的。"_s);
    QCOMPARE(readAll(DiskFileSystem::nativePath(HostFile)), QByteArray("earlier\r\n"));
#else
    QSKIP("needs POSIX permissions and Linux mount namespaces");
#endif
}

// A name longer than the file system takes (255 bytes): refused for root too.
void DiskFileSystemTest::nameTooLongOnDisk() {
#ifndef Q_OS_LINUX
    QSKIP("the errno of a long name is Linux's");
#endif
    DiskFileSystem fs;
    const QString logical = u"D:\\"_s + QString(300, QLatin1Char('n')) + u".txt"_s;
    const ExportRun run = exportHostIdentity(fs, HostLines, logical);
    QCOMPARE(run.result, ExportResult::Failed);
    QCOMPARE(run.messages, QStringList{badNameWarning(logical)});
}

// A name that ends in a full stop: Windows would drop the stop and write over the file of the shorter name.
// The export fails as for any name the drive cannot hold, and that other file stays as it was.
void DiskFileSystemTest::nameEndingInAFullStopOnDisk() {
    DiskFileSystem fs;
    QVERIFY(writeFile(fs, HostFile, {u"earlier"_s}));
    const QString native = DiskFileSystem::nativePath(HostFile);
    const QByteArray earlier = readAll(native);
    QCOMPARE(earlier, QByteArray("earlier\r\n"));
    const QString logical = HostFile + u'.';
    const ExportRun run = exportHostIdentity(fs, HostLines, logical);
    QCOMPARE(run.result, ExportResult::Failed);
    QCOMPARE(run.messages, QStringList{badNameWarning(logical)});
    QCOMPARE(readAll(native), earlier);
    QCOMPARE(m_real->entries(), QStringList{u"本机IP地址及计算机名.txt"_s});
}

QTEST_GUILESS_MAIN(DiskFileSystemTest)
#include "tst_diskfilesystem.moc"
