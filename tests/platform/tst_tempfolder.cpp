// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temporaryhome.h"
#include "common/testsupport.h"
#include "platform/tempfolder.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using travamint::platform::removeKilledRunsFolders;
using travamint::platform::TemporaryFolder;

namespace {

// A copy of this program in a process of its own that makes a temporary folder, with something in
// it, and tells its path. Killed, it leaves the folder behind as a killed run of the program does.
class Copy {
public:
    Copy()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            auto *folder = new TemporaryFolder; // never deleted: the process only ever ends by a kill
            QFile conf(folder->filePath("QtProject.conf"));
            conf.open(QIODevice::WriteOnly);
            conf.write("[FileDialog]\nlastVisited=file:///somewhere\n");
            conf.close();
            QDir(folder->path()).mkpath("index/part");
            const QByteArray path = folder->path().toUtf8() + '\n';
            if (::write(fds[1], path.constData(), path.size()) != path.size())
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(fds[1]);
        QByteArray path;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            path += c;
        ::close(fds[0]);
        m_path = QString::fromUtf8(path);
    }
    ~Copy() { kill(); }
    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;

    QString path() const { return m_path; }
    // SIGKILL, and the process reaped, as the shell that started it would.
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    QString m_path;
};

// Writes all of text to fd; false when it cannot.
bool writeAll(int fd, const QByteArray &text)
{
    return ::write(fd, text.constData(), text.size()) == text.size();
}

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && writeAll(fd, text);
    if (fd >= 0)
        ::close(fd);
    return written;
}

// What body says, run in a process with mounts of its own, in a mount namespace that ends with it
// (inside a user namespace of its own where the test is not root, with this user's ids). Empty with
// why not in *reason where no such namespace can be made.
QString withOwnMounts(const std::function<QString()> &body, QString *reason)
{
    int fds[2];
    if (::pipe(fds) != 0)
        qFatal("no pipe");
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        auto refuse = [&](const char *what) {
            writeAll(fds[1], QByteArray(what) + ": " + std::strerror(errno));
            ::_exit(77);
        };
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                refuse("no mount namespace, as root or in a user namespace");
            if (!writeProcFile("/proc/self/setgroups", "deny") ||
                !writeProcFile("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
                !writeProcFile("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
                refuse("no ids in the user namespace");
        }
        // Nothing mounted here reaches the test's own namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refuse("no private mounts");
        writeAll(fds[1], body().toUtf8());
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        *reason = QString::fromUtf8(said);
        return {};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("the process with mounts of its own ended with status %d", status);
    return QString::fromUtf8(said);
}

} // namespace

class TestTempFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        QVERIFY(m_temp.isValid());
        // QDir::tempPath() follows TMPDIR: every folder of this test lands in a folder of its own.
        qputenv("TMPDIR", m_temp.path().toUtf8());
        QCOMPARE(QDir::tempPath(), m_temp.path());
    }

    void cleanup()
    {
        QDir(m_temp.path()).removeRecursively();
        QDir().mkpath(m_temp.path());
    }

    void folderHoldsItsLockAndGoesWhole()
    {
        QString path;
        {
            TemporaryFolder folder;
            QVERIFY(folder.isValid());
            path = folder.path();
            QVERIFY2(QFileInfo(path).fileName().startsWith("Travamint-"), qPrintable(path));
            QCOMPARE(QFileInfo(path).absolutePath(), m_temp.path());
            QVERIFY(QFileInfo(folder.filePath("lock")).isFile());
            QFile(folder.filePath("tv.qhc")).open(QIODevice::WriteOnly);
            // Its own run is alive: a sweep leaves it.
            removeKilledRunsFolders();
            QCOMPARE(folderContents(path), (QStringList{"lock", "tv.qhc"}));
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(folderContents(m_temp.path()), QStringList());
    }

    void removesOnlyKilledRunsFolders()
    {
        Copy killed;
        Copy alive;
        QVERIFY(!killed.path().isEmpty() && !alive.path().isEmpty());
        killed.kill();
        QVERIFY(QFileInfo::exists(killed.path() + "/QtProject.conf"));
        // The other copy has been running for an hour.
        QFile lock(alive.path() + "/lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        lock.close();

        // Named alike but not the program's, or without a lock: left as they are.
        const QDir temp(m_temp.path());
        QVERIFY(temp.mkpath("Travamint-unlock"));
        QFile(temp.filePath("Travamint-unlock/tv.qhc")).open(QIODevice::WriteOnly);
        QVERIFY(temp.mkpath("Travamint-1234567"));
        QVERIFY(temp.mkpath("Other-abcdef"));
        // A link in the program's name to a killed run's folder elsewhere: neither the link nor what
        // it leads to goes.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target");
        {
            Copy linked;
            QVERIFY(QFile::rename(linked.path(), target));
            linked.kill();
        }
        QVERIFY(QFile::link(target, temp.filePath("Travamint-linked")));
        const QStringList targetBefore = folderContents(target);
        // Links in a killed run's folder go, and what they lead to stays.
        QVERIFY(QFile::link(target, killed.path() + "/index/to-folder"));
        QVERIFY(QFile::link(target + "/QtProject.conf", killed.path() + "/to-file"));

        removeKilledRunsFolders();
        QVERIFY2(!QFileInfo::exists(killed.path()), qPrintable(folderContents(killed.path()).join(", ")));
        QCOMPARE(folderContents(alive.path()), (QStringList{"QtProject.conf", "index", "index/part", "lock"}));
        QVERIFY(QFileInfo(temp.filePath("Travamint-unlock/tv.qhc")).isFile());
        QVERIFY(QFileInfo(temp.filePath("Travamint-1234567")).isDir());
        QVERIFY(QFileInfo(temp.filePath("Other-abcdef")).isDir());
        QVERIFY(QFileInfo(temp.filePath("Travamint-linked")).isSymLink());
        QCOMPARE(folderContents(target), targetBefore);

        // Once the other copy is killed too, the next start removes its folder.
        alive.kill();
        removeKilledRunsFolders();
        QVERIFY(!QFileInfo::exists(alive.path()));
    }

    void leavesAFolderThatHoldsAMount_data()
    {
        QTest::addColumn<QString>("mounted"); // where in the killed run's folder, "" for the folder itself
        QTest::addColumn<bool>("bound");      // a folder of the same file system bound in, or a tmpfs
        QTest::addColumn<QStringList>("left");
        QTest::newRow("another file system in a folder of its own")
            << "mnt" << false << QStringList{"QtProject.conf", "index", "index/part", "lock", "mnt", "mnt/kept"};
        QTest::newRow("a folder of the same file system bound in, deeper down")
            << "index/part" << true << QStringList{"QtProject.conf", "index", "index/part", "index/part/kept", "lock"};
        QTest::newRow("the folder itself a mount") << "" << false << QStringList{"kept", "lock"};
    }

    // The sweep never leaves the temporary folder's file system: a killed run's folder with a mount in
    // it, however deep, or mounted itself, stays as it is, while a plain killed run's folder goes.
    void leavesAFolderThatHoldsAMount()
    {
        QFETCH(QString, mounted);
        QFETCH(bool, bound);
        QFETCH(QStringList, left);
        Copy killed;
        Copy plain;
        killed.kill();
        plain.kill();
        QFile lockFile(killed.path() + "/lock");
        QVERIFY(lockFile.open(QIODevice::ReadOnly));
        const QByteArray staleLock = lockFile.readAll();
        QTemporaryDir source(m_temp.filePath("source-XXXXXX")); // on the temporary folder's file system
        QVERIFY(QDir().mkpath(killed.path() + u'/' + mounted));

        QString reason;
        const QString said = withOwnMounts(
            [&] {
                const QByteArray point = QFile::encodeName(killed.path() + u'/' + mounted);
                const int done = bound ? ::mount(QFile::encodeName(source.path()).constData(), point.constData(),
                                                 nullptr, MS_BIND, nullptr)
                                       : ::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k");
                if (done != 0)
                    return QStringLiteral("no mount: ") + QString::fromLocal8Bit(std::strerror(errno));
                QFile kept(QString::fromLocal8Bit(point) + "/kept");
                if (!kept.open(QIODevice::WriteOnly) || kept.write("the mount's own") != 15)
                    return QStringLiteral("nothing written onto the mount");
                kept.close();
                if (mounted.isEmpty()) {
                    QFile lock(killed.path() + "/lock");
                    if (!lock.open(QIODevice::WriteOnly) || lock.write(staleLock) != staleLock.size())
                        return QStringLiteral("no lock on the mount");
                }
                removeKilledRunsFolders();
                return (QFileInfo::exists(plain.path()) ? QStringLiteral("plain folder kept|")
                                                        : QStringLiteral("plain folder removed|")) +
                       folderContents(killed.path()).join(u',');
            },
            &reason);
        if (said.isEmpty())
            QSKIP(qPrintable("a mount of the test's own needs root or user namespaces: " + reason));
        QCOMPARE(said, "plain folder removed|" + left.join(u','));
        if (bound)
            QVERIFY(QFileInfo(source.filePath("kept")).isFile());
    }

    void noTemporaryFolderNoneOfOurs()
    {
        // TMPDIR names a folder that is not there: Qt's temporary folder is then empty, and neither the
        // root nor the current folder stands in for it.
        Copy killed;
        killed.kill();
        QTemporaryDir current;
        const QString moved = current.filePath(QFileInfo(killed.path()).fileName());
        QVERIFY(QFile::rename(killed.path(), moved));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        qputenv("TMPDIR", m_temp.filePath("missing").toUtf8());
        {
            const TemporaryFolder folder;
            QVERIFY(!folder.isValid());
            QCOMPARE(folder.path(), QString());
            QCOMPARE(QDir::root().entryList({"Travamint-*"}, QDir::AllEntries), QStringList());
            removeKilledRunsFolders();
        }
        qputenv("TMPDIR", m_temp.path().toUtf8());
        QDir::setCurrent(before);
        QVERIFY(QFileInfo(moved + "/QtProject.conf").isFile());
    }

    void leavesOtherUsersFolders()
    {
        if (::getuid() != 0)
            QSKIP("only root can give a folder to another user");
        Copy other;
        other.kill();
        const QByteArray path = QFile::encodeName(other.path());
        QDirIterator it(other.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QVERIFY(::chown(path.constData(), 65534, 65534) == 0);
        while (it.hasNext())
            QVERIFY(::chown(QFile::encodeName(it.next()).constData(), 65534, 65534) == 0);
        removeKilledRunsFolders();
        QVERIFY(QFileInfo(other.path() + "/QtProject.conf").isFile());
    }

private:
    QTemporaryDir m_temp;
};

QTEST_GUILESS_MAIN(TestTempFolder)
#include "tst_tempfolder.moc"
