// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fakes/MemoryFileSystem.h"

using namespace Qt::StringLiterals;

namespace morvela {

class MemoryOutputFile final : public OutputFile {
public:
    MemoryOutputFile(MemoryFileSystem &fs, QString path) : m_fs(fs), m_path(std::move(path)) {}

    bool write(const QByteArray &bytes) override {
        ++m_writes;
        m_fs.m_log << u"write %1"_s.arg(m_writes);
        if (m_fs.m_failAt == MemoryFileSystem::FailAt::Write && m_writes >= m_fs.m_failWrite) {
            m_error = {m_fs.m_failKind,
                       m_fs.m_failDetail.isEmpty() ? u"scripted write failure"_s : m_fs.m_failDetail};
            return false;
        }
        m_pending += bytes;
        return true;
    }

    bool commit() override {
        m_fs.m_log << u"commit %1"_s.arg(m_path);
        if (m_fs.m_failAt == MemoryFileSystem::FailAt::Commit) {
            m_error = {m_fs.m_failKind,
                       m_fs.m_failDetail.isEmpty() ? u"scripted commit failure"_s : m_fs.m_failDetail};
            return false;
        }
        m_error = retryWhileHeld(
            [this]() -> FileError {
                if (m_fs.m_heldTimes > 0) {
                    --m_fs.m_heldTimes;
                    m_fs.m_log << u"held %1"_s.arg(m_path);
                    return {m_fs.m_heldKind, u"scripted lock"_s};
                }
                m_fs.m_files.insert(m_path, m_pending);
                return {};
            },
            m_fs.m_retry);
        return m_error.kind == FileFailure::None;
    }

    FileError error() const override { return m_error; }

private:
    MemoryFileSystem &m_fs;
    QString m_path;
    QByteArray m_pending;
    int m_writes = 0;
    FileError m_error;
};

std::unique_ptr<OutputFile> MemoryFileSystem::create(const QString &logicalPath, FileError *error) {
    m_log << u"create %1"_s.arg(logicalPath);
    if (m_failAt == FailAt::Create) {
        if (error)
            *error = {m_failKind, m_failDetail.isEmpty() ? u"scripted create failure"_s : m_failDetail};
        return nullptr;
    }
    return std::make_unique<MemoryOutputFile>(*this, logicalPath);
}

} // namespace morvela
