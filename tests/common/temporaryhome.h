// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QTemporaryDir>

// A home folder of its own for one test, with the XDG folders left to their defaults under it.
// Everything under a folder, as paths within it.
inline QStringList folderContents(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

struct TemporaryHome {
    QTemporaryDir dir;
    QByteArray saved = qgetenv("HOME");

    explicit TemporaryHome(bool pictures)
    {
        qputenv("HOME", dir.path().toUtf8());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
        if (pictures)
            QDir(dir.path()).mkdir("Pictures");
    }
    ~TemporaryHome() { qputenv("HOME", saved); }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    // Everything under the home folder, as paths within it.
    QStringList contents() const { return folderContents(dir.path()); }
};
