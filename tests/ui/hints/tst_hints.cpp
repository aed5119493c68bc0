// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/testsupport.h"
#include "drawing/twips.h"
#include "ui/hints.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include <memory>

#ifdef TRAVAMINT_REAL_WINDOW
#include "app/frmconvertDemo.h"
#endif

using travamint::drawing::twipsRect;

namespace {

#ifdef TRAVAMINT_REAL_WINDOW
std::unique_ptr<QMainWindow> makeWindow()
{
    return std::make_unique<travamint::app::frmconvertDemo>();
}
#else
// A stand-in for the main window: the controls the hints speak of, by name, at their places.
std::unique_ptr<QMainWindow> makeWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("frmconvertDemo"));
    auto *rates = window->menuBar()->addAction(QStringLiteral("Today's &Rates\u2026"));
    rates->setObjectName(QStringLiteral("mnuRates"));
    auto *convert = window->menuBar()->addAction(QStringLiteral("Con&vert\u2026"));
    convert->setObjectName(QStringLiteral("mnuConvert"));
    window->menuBar()->addMenu(QStringLiteral("&Help"))->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    window->statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    window->statusBar()->addPermanentWidget(new QLabel(QStringLiteral("NUM")));
    auto *central = new QWidget;
    window->setCentralWidget(central);

    auto add = [](auto *widget, QWidget *parent, const char *name, QRect place) {
        widget->setParent(parent);
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(place);
        return widget;
    };
    auto *fraList = add(new QFrame, central, "fraList", twipsRect(90, 30, 3270, 5820));
    // A container that follows the pointer hands its moves on to the window's background.
    fraList->setMouseTracking(true);
    add(new QLabel(QStringLiteral("Select Country to convert from:")), fraList, "lblList1",
        twipsRect(15, 120, 2670, 270));
    add(new QLabel, fraList, "lblCodeFrom", twipsRect(2685, 120, 540, 270));
    auto *list1 = add(new QListWidget, fraList, "List1", twipsRect(30, 375, 3195, 2580));
    add(new QLabel(QStringLiteral("Select Country to convert to:")), fraList, "lblList2",
        twipsRect(-15, 2955, 2670, 285));
    add(new QLabel, fraList, "lblCodeTo", twipsRect(2655, 2970, 540, 285));
    auto *list2 = add(new QListWidget, fraList, "List2", twipsRect(30, 3240, 3195, 2580));
    for (int i = 0; i < 40; ++i) {
        list1->addItem(QStringLiteral("Country %1").arg(i));
        list2->addItem(QStringLiteral("Country %1").arg(i));
    }

    auto *frame1 = add(new QFrame, central, "Frame1", twipsRect(3315, 15, 6480, 825));
    add(new QLabel, frame1, "lblTitle1", twipsRect(90, 120, 3120, 255));
    add(new QLabel(QStringLiteral("1 USD =")), frame1, "lblUSD1", twipsRect(120, 465, 660, 285));
    add(new QLineEdit, frame1, "MaskEntry", twipsRect(765, 390, 990, 345));
    add(new QLabel, frame1, "Label1", twipsRect(1770, 390, 1380, 420));
    add(new QLabel, frame1, "lblTitle2", twipsRect(3315, 120, 3120, 255));
    add(new QLabel(QStringLiteral("1 USD =")), frame1, "lblUSD2", twipsRect(3315, 465, 615, 285));
    add(new QLineEdit, frame1, "MaskEntry2", twipsRect(3960, 375, 990, 345))->setEnabled(false);
    add(new QLabel, frame1, "Label2", twipsRect(4980, 390, 1380, 420));

    auto *grid = add(new QTableWidget(20, 4), central, "gridconvert", twipsRect(3450, 885, 6120, 4950));
    grid->verticalHeader()->hide();
    window->resize(twipsRect(0, 0, 9825, 6585).size());
    return window;
}
#endif

} // namespace

class tst_Hints : public QObject {
    Q_OBJECT

    std::unique_ptr<QMainWindow> m_window;
    // One entry per call of the hint callback, in order. Repeated and empty texts are kept too, so
    // the length tells how often a hint was written.
    QStringList m_written;

    // A point inside the named control (its pointer-receiving part for item views), in its own
    // coordinates, or the window's bare background for the window's own name.
    QWidget *spot(const QString &name, const QString &part, QPoint *at)
    {
        QWidget *target = nullptr;
        if (name == QLatin1String("frmconvertDemo")) {
            target = m_window->centralWidget();
            *at = QPoint(2, 2);
        } else if (name == QLatin1String("menubar")) {
            target = m_window->menuBar();
            *at = QPoint(target->width() - 5, target->height() / 2);
        } else if (auto *command = m_window->findChild<QAction *>(name)) {
            // A command's item on the menu bar.
            target = m_window->menuBar();
            *at = m_window->menuBar()->actionGeometry(command).center();
        } else {
            target = m_window->findChild<QWidget *>(name);
            *at = part == QLatin1String("bare") ? QPoint(2, 2) : target->rect().center();
        }
        if (auto *view = qobject_cast<QAbstractScrollArea *>(target); view && part.isEmpty())
            target = view->viewport(), *at = target->rect().center();
        // The header row is a header view, or the table's first row drawn as one.
        if (auto *table = qobject_cast<QTableView *>(target); table && part == QLatin1String("header")) {
            if (table->horizontalHeader()->isVisible())
                target = table->horizontalHeader()->viewport(), *at = target->rect().center();
            else
                target = table->viewport(), *at = table->visualRect(table->model()->index(0, 0)).center();
        }
        return target;
    }

    // The real window's hint panel; the stand-in has none.
    QLabel *panel() const { return m_window->findChild<QLabel *>(QStringLiteral("panelHint")); }

    // The nudge shifts the point within the same control, so that a second call is a real movement
    // and not a repeat of the same position.
    void moveOver(const QString &name, const QString &part = QString(), QPoint nudge = QPoint())
    {
        QPoint at;
        QWidget *target = spot(name, part, &at);
        // A failure here is recorded and leaves moveOver() only; the calling test still goes on to
        // its own checks.
        QVERIFY2(target, qPrintable(name));
        QTest::mouseMove(target, at + nudge);
    }

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        m_window = makeWindow();
        // On the real window this watches alongside the window's own hints, so both can be compared.
        travamint::ui::installHints(m_window.get(), [this](const QString &text) { m_written << text; });
        m_window->show();
        // Pointer positions are taken from the widgets' sizes and visibility, so no test may start
        // before the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
#ifdef TRAVAMINT_REAL_WINDOW
        QVERIFY(panel());
        // Before the first pointer move the panel must be blank.
        QCOMPARE(panel()->text(), QString());
#endif
    }

    void init()
    {
        // Runs before each data row as well as each test, so the counts below start from zero.
        m_written.clear();
    }

    void copyrightNamesTheProduct()
    {
        const QString notice = travamint::ui::copyrightNotice();
        QVERIFY(notice.contains(QLatin1String("Travamint")));
        QVERIFY(notice.contains(QChar(0xa9)));
        QVERIFY(!notice.contains(QLatin1Char('\n')));
    }

    void hintUnderPointer_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("expected");
        QTest::newRow("window background") << "frmconvertDemo"
                                           << "" << travamint::ui::copyrightNotice();
        QTest::newRow("table cells") << "gridconvert"
                                     << ""
                                     << "Print the filled Travamint list and carry it with you";
        QTest::newRow("table header row") << "gridconvert"
                                          << "header"
                                          << "Print the filled Travamint list and carry it with you";
        QTest::newRow("origin list") << "List1"
                                     << ""
                                     << "Choose origin country from this list";
        QTest::newRow("destination list") << "List2"
                                          << ""
                                          << "Choose destination country from this list";
        QTest::newRow("origin code") << "lblCodeFrom"
                                     << ""
                                     << "Origin Country ISO Code.";
        QTest::newRow("destination code") << "lblCodeTo"
                                          << ""
                                          << "Destination Country ISO Code.";
        QTest::newRow("origin unit line") << "lblTitle1"
                                          << ""
                                          << "Currency Unit information for Origin Country.";
        QTest::newRow("destination unit line") << "lblTitle2"
                                               << ""
                                               << "Currency Unit information for Destination Country.";
        QTest::newRow("origin currency name") << "Label1"
                                              << ""
                                              << "Origin Country Currency name.";
        QTest::newRow("destination currency name") << "Label2"
                                                   << ""
                                                   << "Destination Country Currency name.";
        QTest::newRow("Today's Rates on the menu bar") << "mnuRates"
                                                       << ""
                                                       << "Bring in today's rates from the web or from a saved file";
        QTest::newRow("Convert on the menu bar")
            << "mnuConvert"
            << ""
            << "Convert any amount both ways, with the rates in the boxes and your fee";
        QTest::newRow("origin list caption clears") << "lblList1"
                                                    << ""
                                                    << "";
        QTest::newRow("destination list caption clears") << "lblList2"
                                                         << ""
                                                         << "";
        QTest::newRow("origin 1 USD clears") << "lblUSD1"
                                             << ""
                                             << "";
        QTest::newRow("destination 1 USD clears") << "lblUSD2"
                                                  << ""
                                                  << "";
    }

    // One write per move, and a second move over the same control writes the same text again.
    void hintUnderPointer()
    {
        QFETCH(QString, control);
        QFETCH(QString, part);
        QFETCH(QString, expected);
        moveOver(control, part);
        // Comparing the whole list catches a missing write, a wrong text and a doubled write at
        // once.
        QCOMPARE(m_written, QStringList{expected});
        if (panel())
            QCOMPARE(panel()->text(), expected);
        moveOver(control, part, QPoint(1, 1));
        QCOMPARE(m_written, QStringList({expected, expected}));
    }

    void silentAreas_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("silent");
        QTest::addColumn<QString>("part");
        QTest::newRow("frame around the lists keeps the list hint") << "List1"
                                                                    << "fraList"
                                                                    << "bare";
        QTest::newRow("frame keeps a cleared panel") << "lblList1"
                                                     << "fraList"
                                                     << "bare";
        QTest::newRow("frame around the rates") << "lblTitle1"
                                                << "Frame1"
                                                << "bare";
        QTest::newRow("origin rate box") << "Label1"
                                         << "MaskEntry"
                                         << "";
        QTest::newRow("disabled destination rate box") << "List2"
                                                       << "MaskEntry2"
                                                       << "";
        QTest::newRow("status bar") << "gridconvert"
                                    << "StatusBar1"
                                    << "";
        QTest::newRow("menu bar") << "frmconvertDemo"
                                  << "menubar"
                                  << "";
        QTest::newRow("the Help menu on the bar") << "mnuRates"
                                                  << "mnuHelp"
                                                  << "";
    }

    void silentAreas()
    {
        QFETCH(QString, before);
        QFETCH(QString, silent);
        QFETCH(QString, part);
        moveOver(before);
        // Makes sure the first control did write, for otherwise the unchanged count below would
        // prove nothing. It also guarantees the entry that constLast() reads.
        QCOMPARE(m_written.size(), 1);
        moveOver(silent, part);
        moveOver(silent, part, QPoint(1, 1));
        // Two moves over the silent area, and the count is still 1: neither a new hint nor an
        // empty one was written.
        QCOMPARE(m_written.size(), 1);
        if (panel())
            QCOMPARE(panel()->text(), m_written.constLast());
    }

    // Straight from a label onto the background: the container's own area speaks, its child does not.
    void backgroundAfterControl()
    {
        moveOver(QStringLiteral("lblCodeFrom"));
        QPoint at;
        QWidget *central = spot(QStringLiteral("frmconvertDemo"), QString(), &at);
        QTest::mouseMove(central, at);
        // Two entries in this order also show that leaving the label writes nothing of its own
        // between the two hints.
        QCOMPARE(m_written,
                 QStringList({QStringLiteral("Origin Country ISO Code."), travamint::ui::copyrightNotice()}));
    }
};

QTEST_MAIN(tst_Hints)
#include "tst_hints.moc"
