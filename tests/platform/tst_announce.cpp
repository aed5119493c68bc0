// SPDX-License-Identifier: GPL-3.0-or-later
// An announcement is for the ear: it must not move or re-lay out anything a sighted user sees.
#include "platform/announce.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using travamint::platform::announce;
using travamint::platform::Announcer;

namespace {

// Counts the layout requests that reach the watched widgets.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(const QList<QWidget *> &watched)
    {
        // A filter sees only events sent to the watched widget itself, so a child has to be listed
        // to be counted.
        for (QWidget *w : watched)
            w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        // False lets the event carry on to its widget, so counting does not hold back the layout
        // being measured.
        return false;
    }
};

} // namespace

// Both tests speak through announce() and then examine the Announcer that Announcer::of() gives
// for the window: the first while the window stays visible, the second across a hide and a show.
class tst_Announce : public QObject {
    Q_OBJECT

private slots:
    void relaysOutNothing_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::newRow("window with a status bar") << true;
        QTest::newRow("dialog") << false;
    }

    void relaysOutNothing()
    {
        QFETCH(bool, mainWindow);
        std::unique_ptr<QWidget> window;
        QList<QWidget *> watched;
        if (mainWindow) {
            auto *main = new QMainWindow;
            main->setCentralWidget(new QLabel(QStringLiteral("table")));
            main->statusBar()->addWidget(new QLabel(QStringLiteral("panel")));
            // The last entry is the one whose geometry is compared below: the status bar here, the
            // dialog itself in the other case.
            watched = {main, main->centralWidget(), main->statusBar()};
            window.reset(main);
        } else {
            auto *dialog = new QDialog;
            auto *layout = new QVBoxLayout(dialog);
            layout->addWidget(new QLabel(QStringLiteral("rates")));
            watched = {dialog};
            window.reset(dialog);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        announce(window.get(), QStringLiteral("first"));
        Announcer *announcer = Announcer::of(window.get());
        QVERIFY(announcer->isVisible());
        QCOMPARE(announcer->geometry().size(), QSize(0, 0));
        // The first announcement is left out of the count; any layout work it queued is dealt with
        // before the geometry is noted and the filter goes in.
        QCoreApplication::processEvents();

        const QRect before = watched.last()->geometry();
        LayoutRequests requests(watched);
        // "second" comes twice, so that repeating the same words is covered as well as changing
        // them.
        for (const QString &words : {QStringLiteral("second"), QStringLiteral("second"), QStringLiteral("third")}) {
            announce(window.get(), words);
            QCoreApplication::processEvents();
            QCOMPARE(announcer->accessibleName(), words);
            QVERIFY(announcer->isVisible());
        }
        QCOMPARE(requests.count, 0);
        QCOMPARE(watched.last()->geometry(), before);
        // Later announcements must reuse the first announcer and not add another to the window.
        QCOMPARE(Announcer::of(window.get()), announcer);
    }

    // What was said while the window was away is not said again when it comes back.
    void hiddenWindowTellsNothing()
    {
        QMainWindow window;
        window.statusBar();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        announce(&window, QStringLiteral("before"));
        window.hide();
        announce(&window, QStringLiteral("while away"));
        Announcer *announcer = Announcer::of(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // isHidden() stays true under a visible window only if the announcer was itself hidden, so
        // merely being out of sight with its window would not pass.
        QVERIFY(announcer->isHidden());
        // The announcer must still work after the silent spell, now with the new words.
        announce(&window, QStringLiteral("back"));
        QVERIFY(announcer->isVisible());
        QCOMPARE(announcer->accessibleName(), QStringLiteral("back"));
    }
};

QTEST_MAIN(tst_Announce)
#include "tst_announce.moc"
