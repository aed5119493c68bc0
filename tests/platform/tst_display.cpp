// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program may build its application, decided from the environment and the arguments
// before Qt's platform could abort for want of a display.
#include "common/testsupport.h"
#include "platform/display.h"

#include <QFileInfo>
#include <QTest>

#include <map>

using travamint::platform::DisplayCheck;

namespace {

const QString NoDisplay = QStringLiteral("travamint: no display to show the window on; start it from a desktop "
                                         "session, or under a virtual one with: xvfb-run -a travamint");

// The variables the decision reads, each set to its row's value or unset for an empty one.
const char *const Variables[] = {
    "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"};

// A row's values of those variables.
using Environment = QMap<QString, QString>;

// An X display that no server on this machine answers: no socket in the X11 folder.
QString silentDisplay()
{
    int number = 99;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

} // namespace

class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        for (const char *name : Variables)
            m_saved[name] = qgetenv(name);
    }

    void cleanupTestCase()
    {
        for (const auto &[name, value] : m_saved)
            value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
    }

    void decidesBeforeTheApplication_data()
    {
        using Env = Environment;
        QTest::addColumn<Env>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        const QString silent = silentDisplay();
        const QString unreachable = QStringLiteral("travamint: the display %1 cannot be reached; start it from a "
                                                   "desktop session, or under a virtual one with: xvfb-run -a "
                                                   "travamint")
                                        .arg(silent);
        QTest::newRow("no display at all") << Env{} << QStringList{} << NoDisplay;
        QTest::newRow("no display in a Wayland session")
            << Env{{"XDG_SESSION_TYPE", "wayland"}} << QStringList{} << NoDisplay;
        QTest::newRow("the offscreen platform asked for")
            << Env{{"QT_QPA_PLATFORM", "offscreen"}} << QStringList{} << "";
        QTest::newRow("-platform") << Env{} << QStringList{"-platform", "offscreen"} << "";
        QTest::newRow("--platform") << Env{{"DISPLAY", silent}} << QStringList{"--platform", "offscreen"} << "";
        QTest::newRow("an X display that no server answers")
            << Env{{"DISPLAY", silent}} << QStringList{} << unreachable;
        QTest::newRow("-display names one that no server answers")
            << Env{} << QStringList{"-display", silent} << unreachable;
        // Qt takes xcb here all the same, and xcb finds no X display.
        QTest::newRow("a Wayland display outside a Wayland session")
            << Env{{"WAYLAND_DISPLAY", "wayland-1"}} << QStringList{} << NoDisplay;
        QTest::newRow("a Wayland display in a Wayland session")
            << Env{{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_TYPE", "wayland"}} << QStringList{} << "";
        // Under Wayland an X display may be there or not: Qt does not need it.
        QTest::newRow("a Wayland session with a silent X display")
            << Env{{"DISPLAY", silent}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_TYPE", "wayland"}}
            << QStringList{} << "";
        // GNOME's Wayland session keeps Qt on X.
        QTest::newRow("GNOME's Wayland session with a silent X display") << Env{{"DISPLAY", silent},
                                                                                {"WAYLAND_DISPLAY", "wayland-0"},
                                                                                {"XDG_SESSION_TYPE", "wayland"},
                                                                                {"XDG_CURRENT_DESKTOP", "GNOME"}}
                                                                         << QStringList{} << unreachable;
    }

    void decidesBeforeTheApplication()
    {
        QFETCH(Environment, env);
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        for (const char *name : Variables) {
            const QString value = env.value(QLatin1String(name));
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value.toLocal8Bit());
        }
        QList<QByteArray> bytes{"travamint"};
        for (const QString &arg : args)
            bytes << arg.toLocal8Bit();
        std::vector<char *> argv;
        for (QByteArray &arg : bytes)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        QCOMPARE(DisplayCheck(int(bytes.size()), argv.data()).unavailable(), said);
    }

private:
    std::map<QByteArray, QByteArray> m_saved;
};

QTEST_GUILESS_MAIN(TestDisplay)
#include "tst_display.moc"
