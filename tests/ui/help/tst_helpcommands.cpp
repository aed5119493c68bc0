// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messagebox.h"
#include "testsupport.h"
#include "ui/databank.h"
#include "ui/help.h"
#include "ui/helpviewer/helpfile.h"
#include "ui/helpviewer/helploader.h"
#include "urlrecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace travamint;

class tst_HelpCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpPathIsPlainConcatenation_data();
    void helpPathIsPlainConcatenation();
    void helpFileFoundFromProgram_data();
    void helpFileFoundFromProgram();
    void helpTopicsOpensOneViewer();
    void helpFileMissingShowsMessage_data();
    void helpFileMissingShowsMessage();
    void databankAsksOncePerChoice();

private:
    // Set once in initTestCase; if that fails, Qt Test does not run the tests that need it.
    QString m_binDir;
};

void tst_HelpCommands::initTestCase()
{
    failOnQtWarnings();
    m_binDir = qEnvironmentVariable("TRAVAMINT_BIN_DIR");
    QVERIFY2(!m_binDir.isEmpty(), "TRAVAMINT_BIN_DIR is not set");
}

void tst_HelpCommands::helpPathIsPlainConcatenation_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("program folder") << "/opt/travamint/bin"
                                    << "/opt/travamint/bin/tv.qch";
    // The separator is added whatever the folder ends with, so "/" and "/tv.qch" give "//tv.qch".
    QTest::newRow("root doubles the separator") << "/"
                                                << "//tv.qch";
    QTest::newRow("trailing separator kept") << "/opt/travamint/"
                                             << "/opt/travamint//tv.qch";
}

void tst_HelpCommands::helpPathIsPlainConcatenation()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(ui::helpFilePathIn(folder), path);
}

void tst_HelpCommands::helpFileFoundFromProgram_data()
{
    QTest::addColumn<QString>("beside");   // what stands beside the program as tv.qch
    QTest::addColumn<bool>("installed");   // a help file in the data folder
    QTest::addColumn<QString>("expected"); // the folder of the path given
    QTest::newRow("build tree: beside wins") << "file" << true << "program";
    QTest::newRow("installed: the data folder") << "" << true << "data";
    QTest::newRow("a folder beside is passed over") << "folder" << true << "data";
    QTest::newRow("neither: the data folder is named") << "" << false << "data";
}

// In a tree laid out as the install lays it out, so that a wrong way from the program's folder to
// the data folder shows.
void tst_HelpCommands::helpFileFoundFromProgram()
{
    QFETCH(QString, beside);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    if (QDir::isAbsolutePath(QStringLiteral(TRAVAMINT_INSTALL_PKGDIR)))
        QSKIP("the build names its folders by absolute paths");
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString program = prefix.filePath(QStringLiteral(TRAVAMINT_INSTALL_PKGDIR));
    const QString data = prefix.filePath(QStringLiteral(TRAVAMINT_INSTALL_DATADIR));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(data));
    const auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    if (beside == QLatin1String("file"))
        QVERIFY(touch(program + QStringLiteral("/tv.qch")));
    else if (beside == QLatin1String("folder"))
        QVERIFY(QDir(program).mkdir(QStringLiteral("tv.qch")));
    if (installed)
        QVERIFY(touch(data + QStringLiteral("/tv.qch")));

    const QString folder = expected == QLatin1String("program") ? program : data;
    QCOMPARE(ui::helpFilePathFor(program), folder + QStringLiteral("/tv.qch"));
}

void tst_HelpCommands::helpTopicsOpensOneViewer()
{
    QMainWindow owner;
    owner.show();
    const QString helpFile = m_binDir + QStringLiteral("/tv.qch");
    ui::showHelpTopicsFrom(&owner, m_binDir, helpFile);

    // Searches again on each call, so a second viewer under the same owner would show up in the
    // count.
    const auto viewers = [&owner] {
        return owner.findChildren<QMainWindow *>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
    };
    QCOMPARE(viewers().size(), 1);
    QMainWindow *viewer = viewers().first();
    QVERIFY(viewer->isVisible());
    // It has the main window as its parent and is still a window of its own.
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Travamint Help"));
    // Not modal: the main window stays usable beside it.
    QVERIFY(!viewer->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    auto *tabs = viewer->findChild<QTabWidget *>(QStringLiteral("helpTabs"));
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 0);

    // Chosen again, the same window comes back at its contents.
    tabs->setCurrentIndex(1);
    // Closing must only hide the viewer, because the same pointer is compared and used after the
    // next call.
    viewer->close();
    ui::showHelpTopicsFrom(&owner, m_binDir, helpFile);
    QCOMPARE(viewers().size(), 1);
    QCOMPARE(viewers().first(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(tabs->currentIndex(), 0);

    // Closing the main window ends the program even with help still open.
    // The application says so only from its event loop, so run one, with a watchdog.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Queued so that the window closes once exec() below is running, as no loop is there yet to
    // end.
    QTimer::singleShot(0, &owner, &QWidget::close);
    // If the open viewer kept the program alive, this would end the loop after ten seconds with 1,
    // and the comparison with 0 would fail.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastClosed.count(), 1);
}

void tst_HelpCommands::helpFileMissingShowsMessage_data()
{
    QTest::addColumn<bool>("moduleThere");
    QTest::addColumn<QString>("window"); // the window that shows the message
    QTest::newRow("viewer, no help file") << true << "HelpViewer";
    QTest::newRow("no viewer module") << false << "HelpUnavailable";
}

void tst_HelpCommands::helpFileMissingShowsMessage()
{
    QFETCH(bool, moduleThere);
    QFETCH(QString, window);
    // Holds neither a help file nor a viewer module, so one folder serves both rows.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString helpFile = empty.filePath(QStringLiteral("tv.qch"));
    // The first row can load the viewer and lacks only the help file; the second lacks both.
    const QString moduleFolder = moduleThere ? m_binDir : empty.path();

    QMainWindow owner;
    owner.show();
    // The second round must find the first window again, so the count stays at 1.
    for (int choice = 0; choice < 2; ++choice) {
        ui::showHelpTopicsFrom(&owner, moduleFolder, helpFile);
        const auto shown = owner.findChildren<QWidget *>(window, Qt::FindDirectChildrenOnly);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first()->isVisible());
        QCOMPARE(shown.first()->windowTitle(), QStringLiteral("Travamint Help"));
        auto *message = shown.first()->findChild<QLabel *>(QStringLiteral("helpMessage"));
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("The help file %1 could not be opened.").arg(helpFile));
        // Said in the window itself, never in a modal box.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
}

void tst_HelpCommands::databankAsksOncePerChoice()
{
    // The address of the default build, written out.
    const QUrl expected(QStringLiteral("https://www.travamint.org/databank.htm"));
    QCOMPARE(ui::databankUrl(), expected);

    UrlRecorder browser;
    platform::recordMessages(true);
    for (int choice = 1; choice <= 3; ++choice) {
        ui::openDatabank();
        QCOMPARE(browser.urls.size(), choice);
        QCOMPARE(browser.urls.last(), expected);
    }
    QCOMPARE(platform::takeRecordedMessages(), QStringList());
    platform::recordMessages(false);
}

QTEST_MAIN(tst_HelpCommands)
#include "tst_helpcommands.moc"
