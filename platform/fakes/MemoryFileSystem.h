// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/ReplaceRetry.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace morvela {

// Files kept in memory under their logical paths ("D:\name"). It can be told to fail at a given step
// of the next exports, or to find the file held by another program when it puts it in place, and it keeps
// a log of what was done ("create PATH", "write N", "commit PATH", "held PATH" for each refused try).
class MemoryFileSystem final : public FileSystem {
public:
    enum class FailAt { Nothing, Create, Write, Commit };

    // The next files fail at this step (FailAt::Write fails the `writeNumber`-th write, from 1).
    void failAt(FailAt step, FileFailure kind = FileFailure::Other, int writeNumber = 1) {
        m_failAt = step;
        m_failKind = kind;
        m_failWrite = writeNumber;
    }

    // The system's own words that the scripted failures carry (the "other" case shows them).
    void setFailureDetail(QString detail) { m_failDetail = std::move(detail); }

    // The next `times` tries to put a finished file in place fail with `kind`, as when another program (a
    // virus scanner) holds the file for a moment; the tries follow `retry`, as the disk's do.
    void holdWhenPlaced(int times, FileFailure kind = FileFailure::InUse) {
        m_heldTimes = times;
        m_heldKind = kind;
    }
    void setReplaceRetry(ReplaceRetry retry) { m_retry = std::move(retry); }

    std::unique_ptr<OutputFile> create(const QString &logicalPath, FileError *error) override;

    bool contains(const QString &path) const { return m_files.contains(path); }
    QByteArray bytes(const QString &path) const { return m_files.value(path); }
    void put(const QString &path, const QByteArray &bytes) { m_files.insert(path, bytes); }
    QStringList paths() const { return m_files.keys(); }
    const QStringList &log() const { return m_log; }

private:
    friend class MemoryOutputFile;
    QMap<QString, QByteArray> m_files;
    QStringList m_log;
    FailAt m_failAt = FailAt::Nothing;
    FileFailure m_failKind = FileFailure::Other;
    int m_failWrite = 1;
    QString m_failDetail;
    int m_heldTimes = 0;
    FileFailure m_heldKind = FileFailure::InUse;
    // No real pauses in tests unless a test asks for them.
    ReplaceRetry m_retry{ReplaceRetry::standard().pauses, [](std::chrono::milliseconds) {}};
};

} // namespace morvela
