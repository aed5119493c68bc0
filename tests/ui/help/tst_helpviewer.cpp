// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"
#include "ui/helpviewer/helpviewer.h"
#include "urlrecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using travamint::ui::HelpBrowser;
using travamint::ui::HelpViewer;

// Opens the help viewer on the built help file and works it through its contents, index, search
// and page links, checking which page the browser shows or the search finds. initTestCase locates
// the file first, and openViewer then gives a test its own window. Qt reads contents and index and
// builds the search index in the background, so the tests wait for them with QTRY checks before
// going on. The remaining tests cover files that cannot be opened and the removal of the
// collection folder along with the window.
class tst_HelpViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensAtContents();
    void contentsEntryOpensPage_data();
    void contentsEntryOpensPage();
    void indexLeadsToPage();
    void searchFindsThePage_data();
    void searchFindsThePage();
    void linksInPages_data();
    void linksInPages();
    void unusableHelpFile_data();
    void unusableHelpFile();
    void collectionGoesWithWindow();

private:
    // A viewer on the built help file, shown at its contents with the first page loaded.
    std::unique_ptr<HelpViewer> openViewer();

    // Full path of the help file, set once in initTestCase.
    QString m_helpFile;
};

void tst_HelpViewer::initTestCase()
{
    failOnQtWarnings();
    const QString binDir = qEnvironmentVariable("TRAVAMINT_BIN_DIR");
    QVERIFY2(!binDir.isEmpty(), "TRAVAMINT_BIN_DIR is not set");
    m_helpFile = binDir + QStringLiteral("/tv.qch");
    // Stops the run here with the path, instead of letting each test fail later for the same
    // reason.
    QVERIFY2(QFileInfo::exists(m_helpFile), qPrintable(m_helpFile + QStringLiteral(" was not built")));
}

std::unique_ptr<HelpViewer> tst_HelpViewer::openViewer()
{
    // Has no parent, so the returned pointer alone owns the window and the test's end destroys it.
    auto viewer = std::make_unique<HelpViewer>(m_helpFile, nullptr);
    viewer->showContents();
    viewer->show();
    // The contents may still be loading at this point, so a test that needs the first page waits
    // for index.html itself.
    return viewer;
}

void tst_HelpViewer::opensAtContents()
{
    auto viewer = openViewer();
    QVERIFY(viewer->isHelpOpen());
    // This label belongs to the window's failure state and must be absent when the file opens.
    QVERIFY(!viewer->findChild<QLabel *>(QStringLiteral("helpMessage")));

    auto *tabs = viewer->findChild<QTabWidget *>(QStringLiteral("helpTabs"));
    auto *contents = viewer->findChild<QHelpContentWidget *>(QStringLiteral("helpContents"));
    auto *browser = viewer->findChild<HelpBrowser *>(QStringLiteral("helpBrowser"));
    // Checked together before use, as a renamed widget would come back as null.
    QVERIFY(tabs && contents && browser);
    QCOMPARE(tabs->currentWidget(), contents);

    // The first page of the contents is shown once the contents are read.
    QTRY_COMPARE(browser->source().fileName(), QStringLiteral("index.html"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Travamint Help"));

    auto *model = qobject_cast<QHelpContentModel *>(contents->model());
    QVERIFY(model);
    // The sections are the children of one top entry, not entries at the top level.
    QCOMPARE(model->rowCount(), 1);
    QHelpContentItem *top = model->contentItemAt(model->index(0, 0));
    QCOMPARE(top->title(), QStringLiteral("Travamint Help"));
    QStringList sections;
    for (int i = 0; i < top->childCount(); ++i)
        sections << top->child(i)->title();
    // Only looks for these titles, so further sections or another order do not fail the test.
    for (const char *wanted : {"Choosing countries", "Rates per 1 US dollar", "Calculate", "The conversion table",
                               "Printing the wallet-size chart", "Internet Databank", "Using the keyboard"})
        QVERIFY2(sections.contains(QLatin1String(wanted)), wanted);

    // Every control of the window can be told apart by a screen reader.
    for (QWidget *w : {static_cast<QWidget *>(tabs), static_cast<QWidget *>(contents), static_cast<QWidget *>(browser)})
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

    // Asked again after moving on, the window comes back to its contents tab and keeps the page.
    tabs->setCurrentIndex(2);
    // Needs a full qthelp address, as it does not come from a link on the current page.
    browser->showPage(QUrl(QStringLiteral("qthelp://org.travamint.help/doc/rates.html")));
    viewer->showContents();
    QCOMPARE(tabs->currentWidget(), contents);
    // Still the page opened above, so showContents must not go back to index.html.
    QCOMPARE(browser->source().fileName(), QStringLiteral("rates.html"));
}

void tst_HelpViewer::contentsEntryOpensPage_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("one click") << false;
    QTest::newRow("Enter") << true;
}

void tst_HelpViewer::contentsEntryOpensPage()
{
    QFETCH(bool, byKey);
    auto viewer = openViewer();
    // The click below needs a window that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    auto *contents = viewer->findChild<QHelpContentWidget *>(QStringLiteral("helpContents"));
    auto *browser = viewer->findChild<HelpBrowser *>(QStringLiteral("helpBrowser"));
    QVERIFY(contents && browser);
    // Shows that the contents have been read, and keeps the first page from arriving later and
    // replacing the one opened below.
    QTRY_COMPARE(browser->source().fileName(), QStringLiteral("index.html"));

    auto *model = qobject_cast<QHelpContentModel *>(contents->model());
    QVERIFY(model);
    const QModelIndex top = model->index(0, 0);
    QModelIndex entry;
    // Looks through the sections under the top entry and stops at the first match. The entry stays
    // invalid if there is none, which the next check catches.
    for (int row = 0; row < model->rowCount(top) && !entry.isValid(); ++row) {
        if (model->contentItemAt(model->index(row, 0, top))->title() == QLatin1String("Calculate"))
            entry = model->index(row, 0, top);
    }
    QVERIFY(entry.isValid());
    // Taken from the model, so the browser is later compared with the entry's own address.
    const QUrl page = model->contentItemAt(entry)->url();
    QCOMPARE(page.fileName(), QStringLiteral("calculate.html"));

    if (byKey) {
        contents->setFocus();
        contents->setCurrentIndex(entry);
        // Making the entry current must not open its page yet; that is left to the Return key.
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
        QTest::keyClick(contents, Qt::Key_Return);
    } else {
        // Given in the coordinates of the viewport, which is why the click goes there and not to
        // the tree widget.
        const QRect at = contents->visualRect(entry);
        // The entry must be visible without any action, so its parent has to be expanded, or the
        // click would miss it.
        QVERIFY(contents->viewport()->rect().contains(at.center()));
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, at.center());
    }
    // Waits, as the page need not be loaded by the time the input call returns.
    QTRY_COMPARE(browser->source(), page);
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Calculate")));
}

void tst_HelpViewer::indexLeadsToPage()
{
    auto viewer = openViewer();
    auto *index = viewer->findChild<QHelpIndexWidget *>(QStringLiteral("helpIndex"));
    auto *filter = viewer->findChild<QLineEdit *>(QStringLiteral("helpIndexFilter"));
    auto *browser = viewer->findChild<HelpBrowser *>(QStringLiteral("helpBrowser"));
    QVERIFY(index && filter && browser);
    auto *model = qobject_cast<QHelpIndexModel *>(index->model());
    QVERIFY(model);
    // The index is filled in the background. Once one keyword is there, the others are checked
    // without waiting.
    QTRY_VERIFY(model->stringList().contains(QStringLiteral("Calculate")));
    QVERIFY(model->stringList().contains(QStringLiteral("Internet Databank")));
    QVERIFY(model->stringList().contains(QStringLiteral("Please check the Exchange Rate!")));
    QVERIFY(model->stringList().contains(QStringLiteral("Today's Rates")));

    // Typing narrows the index; Return opens the keyword's page.
    QTest::keyClicks(filter, QStringLiteral("Calcu"));
    // Return opens the current keyword, so the filter must have selected the right one before the
    // key is sent.
    QTRY_COMPARE(index->currentIndex().data().toString(), QStringLiteral("Calculate"));
    QTest::keyClick(filter, Qt::Key_Return);
    QTRY_COMPARE(browser->source().fileName(), QStringLiteral("calculate.html"));
    QVERIFY(browser->toPlainText().contains(
        QStringLiteral("You've picked the same country for Origin and Destination. Please try again.")));
}

void tst_HelpViewer::searchFindsThePage_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("page");
    QTest::newRow("Calculate") << "Calculate"
                               << "calculate.html";
    // Two words typed as they are, to find a page whose file name contains neither.
    QTest::newRow("where today's rates come from") << "Central Bank"
                                                   << "todaysrates.html";
}

void tst_HelpViewer::searchFindsThePage()
{
    QFETCH(QString, words);
    QFETCH(QString, page);
    auto viewer = openViewer();
    // Found by type alone, as the engine is a child of the viewer.
    auto *engine = viewer->findChild<QHelpEngine *>();
    auto *query = viewer->findChild<QHelpSearchQueryWidget *>(QStringLiteral("helpSearchQuery"));
    QVERIFY(engine && query);
    // The query is offered once the search index has been built.
    QTRY_VERIFY_WITH_TIMEOUT(query->isEnabled(), 20000);

    // Set up before the search starts, so that its signal cannot be missed.
    QSignalSpy finished(engine->searchEngine(), &QHelpSearchEngine::searchingFinished);
    // The input line is an inner part of Qt's query widget and is found by type.
    auto *input = query->findChild<QLineEdit *>();
    QVERIFY(input);
    QTest::keyClicks(input, words);
    QTest::keyClick(input, Qt::Key_Return);
    // Exactly one signal means that Return started a single search.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // The signal carries the number of hits, which must not be 0.
    QVERIFY(finished.first().first().toInt() > 0);

    QStringList pages;
    // Asks for the whole range of hits, from 0 up to the count.
    const auto results = engine->searchEngine()->searchResults(0, engine->searchEngine()->searchResultCount());
    for (const QHelpSearchResult &result : results)
        pages << result.url().fileName();
    // The page may stand anywhere among the hits, since their ranking is not tested. On failure
    // the message lists the pages found.
    QVERIFY2(pages.contains(page), qPrintable(pages.join(QLatin1Char(' '))));
}

void tst_HelpViewer::linksInPages_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("page");     // the page the browser then shows; empty: it stays
    QTest::addColumn<QString>("fragment"); // the anchor it scrolls to
    QTest::addColumn<int>("desktopCalls"); // links that leave the help go to the desktop

    QTest::newRow("page beside this one") << QUrl(QStringLiteral("countries.html")) << "countries.html"
                                          << "" << 0;
    // Must be split into the page table.html and the anchor tiers, which are checked separately.
    QTest::newRow("section of another page") << QUrl(QStringLiteral("table.html#tiers")) << "table.html"
                                             << "tiers" << 0;
    QTest::newRow("web address") << QUrl(QStringLiteral("https://example.org/rates")) << ""
                                 << "" << 1;
}

void tst_HelpViewer::linksInPages()
{
    QFETCH(QUrl, link);
    QFETCH(QString, page);
    QFETCH(QString, fragment);
    QFETCH(int, desktopCalls);

    // Has to be in place before the link is followed, so that a web address is recorded here.
    UrlRecorder desktop;
    auto viewer = openViewer();
    auto *browser = viewer->findChild<HelpBrowser *>(QStringLiteral("helpBrowser"));
    // Relative links are resolved against the page being shown, so one must be loaded first.
    QTRY_COMPARE(browser->source().fileName(), QStringLiteral("index.html"));

    // Pages name their style sheet relatively; it must come out of the help file too.
    QVERIFY(!browser->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css")))
                 .toByteArray()
                 .isEmpty());

    const QUrl before = browser->source();
    // Has the same effect as a click on a link. Connected slots in the same thread run before emit
    // returns, so the checks below need no waiting.
    emit browser->anchorClicked(link);

    QCOMPARE(desktop.urls.size(), desktopCalls);
    if (page.isEmpty()) {
        QCOMPARE(browser->source(), before);
        // Reached only by the row that expects one desktop call, so the list is not empty here.
        QCOMPARE(desktop.urls.first(), link);
    } else {
        // The relative link must have become an address inside the help file.
        QCOMPARE(browser->source().scheme(), QStringLiteral("qthelp"));
        QCOMPARE(browser->source().fileName(), page);
        QCOMPARE(browser->source().fragment(), fragment);
        QVERIFY(!browser->toPlainText().isEmpty());
    }
}

void tst_HelpViewer::unusableHelpFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no such file") << "missing";
    QTest::newRow("not a help file") << "garbage";
    // Something exists at the path here, so a test for existence alone would not be enough to
    // reject it.
    QTest::newRow("a folder of that name") << "folder";
}

void tst_HelpViewer::unusableHelpFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tv.qch"));
    // The "missing" row matches neither branch, so nothing is created at the path.
    if (kind == QLatin1String("garbage")) {
        // Closed at the end of this block, so the text is on disk before the viewer tries to open
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a compressed help file\n");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tv.qch")));
    }

    HelpViewer viewer(path, nullptr);
    // Must also work in a window that has no tabs or contents to go to.
    viewer.showContents();
    viewer.show();
    QVERIFY(!viewer.isHelpOpen());
    auto *message = viewer.findChild<QLabel *>(QStringLiteral("helpMessage"));
    QVERIFY(message);
    QCOMPARE(message->text(), QStringLiteral("The help file %1 could not be opened.").arg(path));
    // A failed open must leave only the message, with no tabs and no help engine behind it.
    QVERIFY(!viewer.findChild<QTabWidget *>());
    QVERIFY(!viewer.findChild<QHelpEngine *>());
}

void tst_HelpViewer::collectionGoesWithWindow()
{
    // Declared outside the block, because it is needed after the viewer is gone.
    QString collectionFolder;
    {
        // Lives only to the end of this block, where its destruction has to remove the folder.
        auto viewer = openViewer();
        auto *engine = viewer->findChild<QHelpEngine *>();
        QVERIFY(engine);
        collectionFolder = QFileInfo(engine->collectionFile()).absolutePath();
        QVERIFY(QFileInfo::exists(engine->collectionFile()));
        // The collection must not be written beside the help file.
        QVERIFY(!collectionFolder.startsWith(QFileInfo(m_helpFile).absolutePath()));
        // Waits until the search index is built, so the window is destroyed with its files
        // complete and not halfway through.
        QTRY_VERIFY_WITH_TIMEOUT(viewer->findChild<QHelpSearchQueryWidget *>()->isEnabled(), 20000);
    }
    // The whole folder has to go, not just the collection file; the message names what was left.
    QVERIFY2(!QFileInfo::exists(collectionFolder), qPrintable(collectionFolder));
}

QTEST_MAIN(tst_HelpViewer)
#include "tst_helpviewer.moc"
