// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace travamint::platform {

// What the program's temporary folders are called, in the system's temporary folder, and the lock
// each one holds while its run lives.
inline const QString TemporaryFolderPrefix = QStringLiteral("Travamint-");
inline const QString TemporaryFolderLock = QStringLiteral("lock");

// A folder of the program's own in the system's temporary folder, removed with the object. A run
// that is killed cannot remove it; the lock lets a later start tell such a folder from one a copy
// still running uses. Header only, for the help viewer's module, which links nothing of ours.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // Qt gives an empty temporary folder when TMPDIR names none, and the folder would then be
        // made at the root: without a temporary folder there is none of ours either.
        const QString temp = QDir::tempPath();
        if (temp.isEmpty())
            return;
        m_dir.emplace(temp + QLatin1Char('/') + TemporaryFolderPrefix + QStringLiteral("XXXXXX"));
        if (m_dir->isValid())
            m_lock.emplace(m_dir->filePath(TemporaryFolderLock)).tryLock(0);
    }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    bool isValid() const { return m_dir && m_dir->isValid(); }
    QString path() const { return isValid() ? m_dir->path() : QString(); }
    QString filePath(const QString &name) const { return isValid() ? m_dir->filePath(name) : QString(); }

private:
    std::optional<QTemporaryDir> m_dir;
    std::optional<QLockFile> m_lock; // let go of first, so that the folder goes as a whole after it
};

// Removes the temporary folders of runs that were killed: those of this user whose lock no living
// copy holds. A folder without a lock is left alone, as one a starting copy has only just made, and
// so is one that is a mount or holds one, which no run of ours made; nothing else on another mount
// is touched, and no link is followed.
void removeKilledRunsFolders();

} // namespace travamint::platform
