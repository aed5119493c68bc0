// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flexgrid.h"
#include "app/frmconvertDemo.h"
#include "platform/messagebox.h"
#include "platform/printers.h"
#include "drawing/twips.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>
#include <optional>

using travamint::app::FlexGrid;
using travamint::app::frmconvertDemo;

namespace {

// The region of every paint of a widget, from the moment it is installed.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

using Texts = std::array<std::array<QString, 4>, 21>;

Texts textsOf(const FlexGrid *grid)
{
    Texts texts;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 4; ++c)
            texts[std::size_t(r)][std::size_t(c)] = grid->textAt(r, c);
    return texts;
}

// Cells written as "row,col", or "cN" for rows 1 to 20 of column N.
QList<QPoint> cellsOf(const QString &written)
{
    QList<QPoint> cells;
    for (const QString &token : written.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1Char('c'))) {
            for (int r = 1; r <= 20; ++r)
                cells.append({token.mid(1).toInt(), r});
        } else {
            const QStringList rc = token.split(QLatin1Char(','));
            cells.append({rc.at(1).toInt(), rc.at(0).toInt()});
        }
    }
    return cells;
}

} // namespace

// The conversion table's grid: where its writes land, where its current cell ends, which cells a
// change repaints, and its grid lines, drawn once a paint, in the table view's own places.
class tst_FlexGrid : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void writesMoveTheCurrentCellOnce_data();
    void writesMoveTheCurrentCellOnce();
    void gridLinesAsTheTableViewDrawsThem();
    void pickRepaintsOnlyTheCellsItChanged_data();
    void pickRepaintsOnlyTheCellsItChanged();

private:
    std::unique_ptr<frmconvertDemo> m_window;
};

void tst_FlexGrid::initTestCase()
{
    failOnQtWarnings();
    travamint::platform::recordMessages(true);
}

void tst_FlexGrid::cleanup()
{
    m_window.reset();
    travamint::platform::setPrinterProbe({});
}

void tst_FlexGrid::writesMoveTheCurrentCellOnce_data()
{
    QTest::addColumn<bool>("inScope");
    QTest::addColumn<int>("moves");     // currentCellChanged signals
    QTest::addColumn<QPoint>("endsAt"); // col, row
    QTest::newRow("within a scope") << true << 1 << QPoint(3, 20);
    QTest::newRow("without a scope") << false << 23 << QPoint(3, 20);
}

void tst_FlexGrid::writesMoveTheCurrentCellOnce()
{
    QFETCH(bool, inScope);
    QFETCH(int, moves);
    QFETCH(QPoint, endsAt);
    FlexGrid grid;
    grid.setRows(21);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setCol(1);
    grid.setRow(1);
    QSignalSpy spy(&grid, &QTableWidget::currentCellChanged);
    {
        std::optional<FlexGrid::Writes> writes;
        if (inScope)
            writes.emplace(&grid);
        grid.setRow(0);
        grid.setCol(2);
        grid.setText(QStringLiteral("Japan"));
        grid.setRow(0);
        for (int k = 1; k <= 20; ++k) {
            grid.setCol(3);
            grid.setRow(grid.row() + 1);
            grid.setText(QString::number(k));
        }
        if (inScope) {
            // The cursor has moved, the view's current cell not yet.
            QCOMPARE(grid.row(), 20);
            QCOMPARE(grid.currentRow(), 1);
            QCOMPARE(grid.currentColumn(), 1);
        }
    }
    QCOMPARE(spy.count(), moves);
    QCOMPARE(grid.currentColumn(), endsAt.x());
    QCOMPARE(grid.currentRow(), endsAt.y());
    QCOMPARE(grid.textAt(0, 2), QStringLiteral("Japan"));
    QCOMPARE(grid.horizontalHeaderItem(2)->text(), QStringLiteral("Japan"));
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(grid.textAt(k, 3), QString::number(k));
    QCOMPARE(grid.textAt(1, 1), QString());

    // Ending where it stands moves nothing.
    spy.clear();
    {
        const FlexGrid::Writes writes(&grid);
        grid.setRow(0);
        grid.setText(QStringLiteral("Japan"));
        grid.setRow(20);
    }
    QCOMPARE(spy.count(), 0);
}

void tst_FlexGrid::gridLinesAsTheTableViewDrawsThem()
{
    // The grid drawn by the grid, before and after a repaint of a few cells, against the same grid
    // with the table view drawing its own lines over it: the lines are opaque, so where the grid's
    // lines are in the view's places the two pictures are the same.
    FlexGrid grid;
    grid.setRows(21);
    grid.setCols(4);
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, 1530);
    for (int r = 1; r <= 20; ++r)
        grid.setRowHeight(r, 220);
    grid.setRowHeight(0, 425);
    grid.resize(travamint::drawing::twips(6120), travamint::drawing::twips(4950));
    grid.setFixedRows(1);
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 4; ++c) {
            grid.setRow(r);
            grid.setCol(c);
            grid.setText(r == 0 ? QStringLiteral("Albania") : QString::number(r * (c + 1)));
        }
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    for (bool focused : {false, true}) {
        if (focused) {
            grid.activateWindow();
            grid.setFocus();
            QTRY_VERIFY(grid.hasFocus());
        }
        grid.setGridStyle(Qt::NoPen);
        const QImage ours = grid.grab().toImage();
        grid.setGridStyle(Qt::SolidLine);
        const QImage both = grid.grab().toImage();
        grid.setGridStyle(Qt::NoPen);
        QCOMPARE(ours, both);

        // Lines where only some cells were painted: on the screen as the whole grid drawn anew.
        QCoreApplication::processEvents();
        grid.setRow(7);
        grid.setCol(1);
        grid.setText(QStringLiteral("x"));
        grid.setRow(12);
        grid.setCol(3);
        grid.setText(focused ? QStringLiteral("y") : QStringLiteral("z"));
        QCoreApplication::processEvents();
        const QImage onScreen = grid.screen()->grabWindow(grid.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen, grid.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

void tst_FlexGrid::pickRepaintsOnlyTheCellsItChanged_data()
{
    QTest::addColumn<QStringList>("before"); // "o:Country" an origin pick, "d:" a destination, "calc"
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QPoint>("endsAt"); // col, row

    QTest::newRow("another destination") << QStringList{"o:United Arab Emirates", "d:Albania"} << "d:Japan"
                                         << "0,1 0,3" << QPoint(3, 20);
    QTest::newRow("another origin of the same tier")
        << QStringList{"d:Albania", "o:United Arab Emirates"} << "o:Germany"
        << "0,0 0,2" << QPoint(2, 20);
    QTest::newRow("another destination after Calculate")
        << QStringList{"o:United Arab Emirates", "d:Albania", "calc"} << "d:Japan"
        << "0,1 0,3 c1 c3" << QPoint(3, 20);
    QTest::newRow("another origin of another tier") << QStringList{"d:Albania", "o:United Arab Emirates"} << "o:Japan"
                                                    << "0,0 0,2 c0 c2" << QPoint(2, 20);
}

void tst_FlexGrid::pickRepaintsOnlyTheCellsItChanged()
{
    QFETCH(QStringList, before);
    QFETCH(QString, pick);
    QFETCH(QString, changed);
    QFETCH(QPoint, endsAt);

    travamint::platform::setPrinterProbe([] { return std::optional<bool>(false); });
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *grid = m_window->findChild<FlexGrid *>(QStringLiteral("gridconvert"));
    QVERIFY(grid);
    const auto act = [&](const QString &step) {
        if (step == QLatin1String("calc")) {
            m_window->findChild<QAction *>(QStringLiteral("mnuCalculate"))->trigger();
            return;
        }
        auto *list = m_window->findChild<QListWidget *>(step.startsWith(QLatin1Char('o')) ? QStringLiteral("List1")
                                                                                          : QStringLiteral("List2"));
        const QList<QListWidgetItem *> found = list->findItems(step.mid(2), Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
    };
    for (const QString &step : before)
        act(step);
    QCoreApplication::processEvents();
    const Texts was = textsOf(grid);

    const PaintRecorder recorder(grid->viewport());
    act(pick);
    QCoreApplication::processEvents();

    const Texts now = textsOf(grid);
    const QList<QPoint> expected = cellsOf(changed);
    QRegion cells;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool differs = was[std::size_t(r)][std::size_t(c)] != now[std::size_t(r)][std::size_t(c)];
            QVERIFY2(differs == expected.contains(QPoint(c, r)),
                     qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
            if (differs)
                cells += grid->visualRect(grid->model()->index(r, c));
        }
    QCOMPARE(recorder.painted, cells);
    QCOMPARE(grid->currentColumn(), endsAt.x());
    QCOMPARE(grid->currentRow(), endsAt.y());
}

QTEST_MAIN(tst_FlexGrid)
#include "tst_flexgrid.moc"
