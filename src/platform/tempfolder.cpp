// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tempfolder.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace travamint::platform {

void removeKilledRunsFolders()
{
    const QString tempPath = QDir::tempPath();
    if (tempPath.isEmpty())
        return; // TMPDIR names no folder: QDir would read the current one
    const QDir temp(tempPath);
    const QFileInfoList folders =
        temp.entryInfoList({TemporaryFolderPrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        // Never another user's folder, nor a link out of the temporary folder.
        if (folder.isSymLink() || folder.ownerId() != ::getuid())
            continue;
        const QString lockPath = QDir(folder.filePath()).filePath(TemporaryFolderLock);
        if (!QFileInfo(lockPath).isFile())
            continue;
        QLockFile lock(lockPath);
        // A living copy holds its lock for as long as it runs, however long that is.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        const QFileInfoList inside =
            QDir(folder.filePath())
                .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : inside) {
            if (entry.fileName() == TemporaryFolderLock)
                continue;
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
        // The lock goes last: while this start empties the folder, another one finds it held and keeps off.
        lock.unlock();
        temp.rmdir(folder.fileName());
    }
}

} // namespace travamint::platform
