// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DiskFileSystem.h"
#include "platform/FileNames.h"

#include <QDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace morvela {

namespace {

QString fileNameOf(const QString &logicalPath) {
    if (!logicalPath.startsWith(OutputRoot, Qt::CaseInsensitive))
        return {};
    return logicalPath.mid(OutputRoot.size());
}

bool isValidName(const QString &name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (isForbiddenInFileName(c))
            return false;
    // Windows refuses a name that ends in a blank or a full stop.
    return !name.endsWith(QLatin1Char(' ')) && !name.endsWith(QLatin1Char('.'));
}

} // namespace

QString DiskFileSystem::nativePath(const QString &logicalPath) {
    const QString name = fileNameOf(logicalPath);
    if (!isValidName(name))
        return {};
    return QDir(outputFolder()).filePath(name);
}

std::unique_ptr<OutputFile> DiskFileSystem::create(const QString &logicalPath, FileError *error) {
    auto fail = [error](FileError e) -> std::unique_ptr<OutputFile> {
        if (error)
            *error = std::move(e);
        return nullptr;
    };
    const QString path = nativePath(logicalPath);
    if (path.isEmpty())
        return fail({FileFailure::BadName, u"not a plain file name in the output folder"_s});
    FileError unreachable = m_drive->reach();
    if (unreachable.kind != FileFailure::None)
        return fail(std::move(unreachable));
    return m_drive->open(path, error);
}

} // namespace morvela
