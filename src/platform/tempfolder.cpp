// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tempfolder.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace travamint::platform {

namespace {

// A folder opened by the sweep, closed with the object.
class OpenFolder {
public:
    OpenFolder(int parent, const char *name)
        : m_fd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
    }
    ~OpenFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The file system and the mount an entry lies on, read without following a link. A folder of the same
// file system bound in elsewhere has the same device as its parent: only the mount tells it apart.
struct Place {
    dev_t device = 0;
    quint64 mount = 0; // 0 where the kernel does not say
    bool mountRoot = false;
    bool folder = false;

    bool sameMountAs(const Place &other) const { return device == other.device && mount == other.mount && !mountRoot; }
};

// Of the entry name in the folder parent; of parent itself for an empty name.
std::optional<Place> placeOf(int parent, const char *name)
{
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name ? 0 : AT_EMPTY_PATH);
    struct statx sx {};
    if (::statx(parent, name, flags, STATX_TYPE | STATX_MNT_ID, &sx) == 0) {
        Place place;
        place.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        place.mount = (sx.stx_mask & STATX_MNT_ID) ? sx.stx_mnt_id : 0;
        place.mountRoot = (sx.stx_attributes_mask & sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
        place.folder = S_ISDIR(sx.stx_mode);
        return place;
    }
    // A kernel older than statx still tells a mount of another file system by its device.
    struct stat st {};
    if (errno != ENOSYS || ::fstatat(parent, name, &st, flags) != 0)
        return std::nullopt;
    Place place;
    place.device = st.st_dev;
    place.folder = S_ISDIR(st.st_mode);
    return place;
}

// The names in a folder, read whole before anything in it is removed.
std::optional<std::vector<QByteArray>> namesIn(int folder)
{
    const int fd = ::dup(folder);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    ::rewinddir(dir);
    std::vector<QByteArray> names;
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    return whole ? std::optional(names) : std::nullopt;
}

// Whether everything in the folder, to its last level, lies on the mount home.
bool holdsNoOtherMount(int folder, const Place &home)
{
    const auto names = namesIn(folder);
    if (!names)
        return false;
    for (const QByteArray &name : *names) {
        const std::optional<Place> place = placeOf(folder, name.constData());
        if (!place || !place->sameMountAs(home))
            return false;
        if (place->folder) {
            const OpenFolder inner(folder, name.constData());
            const std::optional<Place> opened = inner.fd() >= 0 ? placeOf(inner.fd(), "") : std::nullopt;
            if (!opened || !opened->sameMountAs(home) || !holdsNoOtherMount(inner.fd(), home))
                return false;
        }
    }
    return true;
}

// Removes what the folder holds but keep, never leaving the mount home nor following a link (a link
// goes as a file); whatever lies on another mount stays, and the folders that lead to it.
void empty(int folder, const Place &home, const QByteArray &keep = {})
{
    const auto names = namesIn(folder);
    if (!names)
        return;
    for (const QByteArray &name : *names) {
        if (name == keep)
            continue;
        const std::optional<Place> place = placeOf(folder, name.constData());
        if (!place || !place->sameMountAs(home))
            continue;
        if (!place->folder) {
            ::unlinkat(folder, name.constData(), 0);
            continue;
        }
        {
            const OpenFolder inner(folder, name.constData());
            const std::optional<Place> opened = inner.fd() >= 0 ? placeOf(inner.fd(), "") : std::nullopt;
            if (!opened || !opened->sameMountAs(home))
                continue;
            empty(inner.fd(), home);
        }
        ::unlinkat(folder, name.constData(), AT_REMOVEDIR); // fails, as it should, where something stayed
    }
}

} // namespace

void removeKilledRunsFolders()
{
    const QString tempPath = QDir::tempPath();
    if (tempPath.isEmpty())
        return; // TMPDIR names no folder: QDir would read the current one
    const QDir temp(tempPath);
    const OpenFolder tempFolder(AT_FDCWD, QFile::encodeName(tempPath).constData());
    const std::optional<Place> tempPlace = tempFolder.fd() >= 0 ? placeOf(tempFolder.fd(), "") : std::nullopt;
    if (!tempPlace)
        return;
    // Where every folder of ours lies: on the temporary folder's mount, whether or not that is a mount's root.
    Place home = *tempPlace;
    home.mountRoot = false;
    const QFileInfoList folders =
        temp.entryInfoList({TemporaryFolderPrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        // Never another user's folder, nor a link out of the temporary folder.
        if (folder.isSymLink() || folder.ownerId() != ::getuid())
            continue;
        const QString lockPath = QDir(folder.filePath()).filePath(TemporaryFolderLock);
        if (!QFileInfo(lockPath).isFile())
            continue;
        // A folder mounted there, or one that holds a mount, was not made by a run of the program
        // alone: it is left as it is, lock and all.
        const OpenFolder run(tempFolder.fd(), QFile::encodeName(folder.fileName()).constData());
        const std::optional<Place> place = run.fd() >= 0 ? placeOf(run.fd(), "") : std::nullopt;
        if (!place || !place->sameMountAs(home) || !holdsNoOtherMount(run.fd(), home))
            continue;
        QLockFile lock(lockPath);
        // A living copy holds its lock for as long as it runs, however long that is.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        empty(run.fd(), home, QFile::encodeName(TemporaryFolderLock));
        // The lock goes last: while this start empties the folder, another one finds it held and keeps off.
        lock.unlock();
        temp.rmdir(folder.fileName());
    }
}

} // namespace travamint::platform
