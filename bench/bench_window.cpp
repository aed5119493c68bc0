// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the main window's table work on the real frmconvertDemo, offscreen: a pick on either
// side with all its cell writes, alone and with its repaint, and the same pick on a floor of bare Qt
// widgets; one Calculate, a walk with the Down arrow through every origin, the two-way wallet chart
// rendered into a PDF, with a fee and without in turn, the card saved as a phone picture, the Today's
// Rates dialog opened, today's rates applied to both sides, a keystroke in Convert and a change of
// the fee redrawing the print preview.

#include "app/frmconvertDemo.h"
#include "card/chartpicture.h"
#include "card/chartpreview.h"
#include "card/printchart.h"
#include "platform/messagebox.h"
#include "rates/ui/frmrates.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

using travamint::app::frmconvertDemo;

namespace {

frmconvertDemo *g_window = nullptr;

QListWidget *list(const char *name)
{
    return g_window->findChild<QListWidget *>(QLatin1String(name));
}

int rowOf(QListWidget *l, const QString &country)
{
    const QList<QListWidgetItem *> found = l->findItems(country, Qt::MatchExactly);
    return found.isEmpty() ? -1 : l->row(found.first());
}

QString label(const char *name)
{
    return g_window->findChild<QLabel *>(QLatin1String(name))->text();
}

void calculate()
{
    g_window->findChild<QAction *>(QStringLiteral("mnuCalculate"))->trigger();
}

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// What a pick left to paint, painted now: the window's update request delivered at once, where the
// event loop would take it up to a few milliseconds later, so that each pick is timed with its paint.
void repaintNow(QWidget *window)
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

// Picks alternate between two countries of different tiers, so every pick writes new texts.
void pickBetween(benchmark::State &state, const char *listName, const char *codeLabel, bool paint)
{
    QListWidget *l = list(listName);
    const int rows[] = {rowOf(l, QStringLiteral("United Arab Emirates")), rowOf(l, QStringLiteral("Albania"))};
    const PaintCount painted(l->viewport());
    // The first pick too moves off the country the last run left picked.
    int i = l->currentRow() == rows[1] ? 1 : 0;
    for (auto _ : state) {
        l->setCurrentRow(rows[i ^= 1]);
        if (paint)
            repaintNow(g_window);
    }
    if (label(codeLabel) != (i ? QStringLiteral("ALL") : QStringLiteral("AED")))
        state.SkipWithError("the pick did not show the country's code");
    if (paint && painted.paints < state.iterations())
        state.SkipWithError("a pick was not repainted");
}

void BM_OriginPick(benchmark::State &state)
{
    pickBetween(state, "List1", "lblCodeFrom", false);
}
void BM_OriginPickAndPaint(benchmark::State &state)
{
    pickBetween(state, "List1", "lblCodeFrom", true);
}
void BM_DestinationPick(benchmark::State &state)
{
    pickBetween(state, "List2", "lblCodeTo", false);
}
void BM_DestinationPickAndPaint(benchmark::State &state)
{
    pickBetween(state, "List2", "lblCodeTo", true);
}

// The floor a pick is measured against: a bare window of the same Qt with plain widgets where the
// window has its own (a QListWidget of the same countries, three labels, a line edit and a 21 x 4
// QTableWidget), in the window's places, sizes, fonts and colours. A pick does what the window's pick
// shows and no more: it writes the side's texts the window showed for the country into the labels
// and the line edit, and rewrites the table's cells whose text changes.
class Floor {
public:
    // What the window showed after a pick.
    struct Shown {
        QStringList texts; // code, rate box, unit, name
        QStringList cells; // the table, row by row
    };

    Floor(const char *listName, const char *const (&sideNames)[4], const Shown (&shown)[2], const int (&rows)[2])
        : m_shown{shown[0], shown[1]}, m_rows{rows[0], rows[1]}
    {
        m_window.resize(g_window->size());
        m_window.setPalette(g_window->palette());
        m_window.setAutoFillBackground(true);
        const auto *realList = g_window->findChild<QListWidget *>(QLatin1String(listName));
        m_list = copyLook(new QListWidget(&m_window), realList);
        for (int row = 0; row < realList->count(); ++row)
            m_list->addItem(realList->item(row)->text());
        for (const char *name : sideNames) {
            QWidget *real = g_window->findChild<QWidget *>(QLatin1String(name));
            if (auto *realLabel = qobject_cast<QLabel *>(real)) {
                auto *l = copyLook(new QLabel(&m_window), realLabel);
                l->setFrameStyle(realLabel->frameStyle());
                l->setAlignment(realLabel->alignment());
                l->setWordWrap(realLabel->wordWrap());
                m_side.push_back(l);
            } else {
                m_side.push_back(copyLook(new QLineEdit(&m_window), real));
            }
        }
        const auto *realGrid = g_window->findChild<QTableWidget *>(QStringLiteral("gridconvert"));
        m_table = copyLook(new QTableWidget(realGrid->rowCount(), realGrid->columnCount(), &m_window), realGrid);
        m_table->horizontalHeader()->hide();
        m_table->verticalHeader()->hide();
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionMode(QAbstractItemView::NoSelection);
        m_table->setWordWrap(realGrid->wordWrap());
        for (int c = 0; c < realGrid->columnCount(); ++c)
            m_table->setColumnWidth(c, realGrid->columnWidth(c));
        for (int r = 0; r < realGrid->rowCount(); ++r) {
            m_table->setRowHeight(r, realGrid->rowHeight(r));
            for (int c = 0; c < realGrid->columnCount(); ++c) {
                auto *it = new QTableWidgetItem;
                it->setFlags(Qt::ItemIsEnabled);
                it->setTextAlignment(Qt::Alignment(realGrid->item(r, c)->textAlignment()));
                m_table->setItem(r, c, it);
            }
        }
        QObject::connect(m_list, &QListWidget::currentRowChanged, m_list, [this](int row) { show(row); });
        m_window.show();
        m_table->setFocus();
        QCoreApplication::processEvents();
    }

    QListWidget *list() const { return m_list; }
    QWidget *window() { return &m_window; }
    QString code() const { return qobject_cast<QLabel *>(m_side.front())->text(); }

private:
    template <class W> W *copyLook(W *w, const QWidget *real)
    {
        w->setGeometry(QRect(real->mapTo(g_window, QPoint(0, 0)), real->size()));
        w->setFont(real->font());
        w->setPalette(real->palette());
        w->setAutoFillBackground(real->autoFillBackground());
        return w;
    }

    void show(int row)
    {
        const Shown &s = m_shown[row == m_rows[1] ? 1 : 0];
        for (qsizetype k = 0; k < qsizetype(m_side.size()); ++k) {
            if (auto *l = qobject_cast<QLabel *>(m_side[std::size_t(k)]))
                l->setText(s.texts.value(k));
            else
                qobject_cast<QLineEdit *>(m_side[std::size_t(k)])->setText(s.texts.value(k));
        }
        for (int r = 0; r < m_table->rowCount(); ++r)
            for (int c = 0; c < m_table->columnCount(); ++c) {
                QTableWidgetItem *it = m_table->item(r, c);
                const QString &text = s.cells.at(r * m_table->columnCount() + c);
                if (it->text() != text)
                    it->setText(text);
            }
    }

    QWidget m_window;
    QListWidget *m_list = nullptr;
    std::vector<QWidget *> m_side; // as sideNames: code, rate box, unit, name
    QTableWidget *m_table = nullptr;
    Floor::Shown m_shown[2];
    int m_rows[2];
};

// The floor of a pick on the side of LISTNAME: the window is picked to each of the two countries
// once, for what it then shows, and the floor then picks between them as pickBetween does.
void floorPickBetween(benchmark::State &state, const char *listName, const char *const (&sideNames)[4])
{
    QListWidget *l = list(listName);
    const int rows[] = {rowOf(l, QStringLiteral("United Arab Emirates")), rowOf(l, QStringLiteral("Albania"))};
    const auto *grid = g_window->findChild<QTableWidget *>(QStringLiteral("gridconvert"));
    Floor::Shown shown[2];
    for (int k : {0, 1}) {
        l->setCurrentRow(rows[k]);
        for (const char *name : sideNames) {
            QWidget *w = g_window->findChild<QWidget *>(QLatin1String(name));
            auto *asLabel = qobject_cast<QLabel *>(w);
            shown[k].texts << (asLabel ? asLabel->text() : qobject_cast<QLineEdit *>(w)->text());
        }
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                shown[k].cells << grid->item(r, c)->text();
    }
    Floor floor(listName, sideNames, shown, rows);
    const PaintCount painted(floor.list()->viewport());
    int i = 0;
    for (auto _ : state) {
        floor.list()->setCurrentRow(rows[i ^= 1]);
        repaintNow(floor.window());
    }
    if (floor.code() != shown[i].texts.value(0) || shown[0].cells == shown[1].cells)
        state.SkipWithError("the floor's pick did not show what the window's did");
    if (painted.paints < state.iterations())
        state.SkipWithError("a pick of the floor was not repainted");
}

// The side's code label, rate box, unit label and name, as the window names them.
constexpr const char *OriginSide[] = {"lblCodeFrom", "MaskEntry", "lblTitle1", "Label1"};
constexpr const char *DestinationSide[] = {"lblCodeTo", "MaskEntry2", "lblTitle2", "Label2"};

void BM_FloorOriginPickAndPaint(benchmark::State &state)
{
    floorPickBetween(state, "List1", OriginSide);
}
void BM_FloorDestinationPickAndPaint(benchmark::State &state)
{
    floorPickBetween(state, "List2", DestinationSide);
}

void pickPair()
{
    list("List1")->setCurrentRow(rowOf(list("List1"), QStringLiteral("United Arab Emirates")));
    list("List2")->setCurrentRow(rowOf(list("List2"), QStringLiteral("Albania")));
}

void BM_Calculate(benchmark::State &state)
{
    pickPair();
    for (auto _ : state)
        calculate();
    if (g_window->chartData().cells[20][3].isEmpty())
        state.SkipWithError("Calculate filled no equivalents");
}

void BM_WalkDownAllOrigins(benchmark::State &state)
{
    QListWidget *l = list("List1");
    l->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        l->setCurrentRow(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int row = 1; row < l->count(); ++row)
            QTest::keyClick(l, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    if (l->currentRow() != l->count() - 1 || label("lblCodeFrom") != QStringLiteral("ZWD"))
        state.SkipWithError("the walk did not reach the last country");
}

// The two-way chart: a pair of the lowest tier, and Turkey and Germany, whose long figures make the
// layout try the most type sizes before they fit.
travamint::card::ChartData calculatedChart(bool longFigures)
{
    list("List1")->setCurrentRow(
        rowOf(list("List1"), longFigures ? QStringLiteral("Germany") : QStringLiteral("United Arab Emirates")));
    list("List2")->setCurrentRow(
        rowOf(list("List2"), longFigures ? QStringLiteral("Turkey") : QStringLiteral("Albania")));
    calculate();
    return g_window->chartData();
}

// The chart written as a PDF into memory; the PDF's size.
qint64 pdfBytes(const travamint::card::ChartData &data)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        travamint::card::renderChart(&writer, data);
    }
    return buffer.size();
}

void chartToPdf(benchmark::State &state, bool longFigures)
{
    const travamint::card::ChartData data = calculatedChart(longFigures);
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = pdfBytes(data);
    if (bytes < 1000 || !data.calculated)
        state.SkipWithError("the chart wrote no calculated PDF");
}

// The card with a 2.5 % fee and the same card without, drawn in turn, each iteration in the other
// order; only the one asked for is timed, so that both figures come from runs alternated alike.
void chartToPdfAlternated(benchmark::State &state, bool withFee, bool longFigures)
{
    const travamint::card::ChartData plain = calculatedChart(longFigures);
    travamint::card::ChartData charged = plain;
    charged.fee = travamint::Fee{250};
    bool feeFirst = false;
    qint64 bytes[2] = {};
    for (auto _ : state) {
        feeFirst = !feeFirst;
        for (const bool fee : {feeFirst, !feeFirst}) {
            const auto start = std::chrono::steady_clock::now();
            bytes[fee] = pdfBytes(fee ? charged : plain);
            if (fee == withFee)
                state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    if (bytes[0] < 1000 || bytes[1] < 1000 || !plain.calculated)
        state.SkipWithError("the charts wrote no calculated PDF");
}

void BM_ChartToPdfWithFee(benchmark::State &state)
{
    chartToPdfAlternated(state, true, false);
}
void BM_ChartToPdfWithoutFee(benchmark::State &state)
{
    chartToPdfAlternated(state, false, false);
}
void BM_ChartToPdfLongFiguresWithFee(benchmark::State &state)
{
    chartToPdfAlternated(state, true, true);
}
void BM_ChartToPdfLongFiguresWithoutFee(benchmark::State &state)
{
    chartToPdfAlternated(state, false, true);
}

// A change of the fee in an open preview, Germany to Turkey, until the page is drawn again: the card
// laid out and painted with the new figures.
void BM_FeeChangeRedrawsPreview(benchmark::State &state)
{
    const travamint::card::ChartData data = calculatedChart(true);
    travamint::card::ChartPreview preview(g_window, &g_window->fee());
    preview.setChart(data);
    preview.show();
    QCoreApplication::processEvents();
    int drawn = 0;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&drawn] { ++drawn; });
    int i = 0;
    for (auto _ : state) {
        g_window->fee().set(travamint::Fee{(i ^= 1) ? 250 : 300});
        QCoreApplication::processEvents();
    }
    if (drawn < int(state.iterations()))
        state.SkipWithError("a change of the fee did not redraw the preview");
    preview.hide();
    g_window->fee().set({});
}

// One keystroke in Convert's origin box until the destination box shows what the amount buys: a
// decimal typed and taken back in turn.
void BM_ConvertKeystroke(benchmark::State &state)
{
    pickPair();
    g_window->findChild<QAction *>(QStringLiteral("mnuConvert"))->trigger();
    auto *convert = g_window->findChild<QDialog *>(QStringLiteral("frmConvert"));
    auto *from = convert->findChild<QLineEdit *>(QStringLiteral("amountFrom"));
    auto *to = convert->findChild<QLineEdit *>(QStringLiteral("amountTo"));
    from->clear();
    QTest::keyClicks(from, QStringLiteral("37.5"));
    int i = 0;
    for (auto _ : state)
        QTest::keyClick(from, (i ^= 1) ? Qt::Key_0 : Qt::Key_Backspace);
    if (to->text() != QStringLiteral("1,460.10"))
        state.SkipWithError("Convert did not show what 37.50 AED buy");
    convert->hide();
}

void BM_ChartToPdf(benchmark::State &state)
{
    chartToPdf(state, false);
}
void BM_ChartToPdfLongFigures(benchmark::State &state)
{
    chartToPdf(state, true);
}

// "Save as picture" once the file is chosen: the card drawn at 1080 px and written as a PNG file.
void BM_SavePictureLongFigures(benchmark::State &state)
{
    const travamint::card::ChartData data = calculatedChart(true);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.png"));
    QString reason;
    for (auto _ : state)
        if (!travamint::card::writeChartPicture(travamint::card::chartPicture(data), path, &reason))
            state.SkipWithError(qPrintable(reason));
    // No counter for the file's size: the CSV the benchmark script reads wants the same in every run.
    if (!data.calculated || QImage(path).width() != travamint::card::ChartPictureWidth)
        state.SkipWithError("the picture saved is not the calculated card");
}

// The dialog from its construction until it has been shown and painted, as Alt+R opens it.
void BM_RatesDialogOpens(benchmark::State &state)
{
    bool shown = true;
    for (auto _ : state) {
        auto dialog = std::make_unique<travamint::rates::frmRates>(g_window, std::nullopt, nullptr);
        dialog->show();
        QCoreApplication::processEvents();
        shown = shown && dialog->isVisible();
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!shown)
        state.SkipWithError("the dialog did not show");
}

travamint::rates::BroughtRates broughtFrom(const char *name)
{
    QFile file(QStringLiteral(TRAVAMINT_RATES_DATA "/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const travamint::rates::RatesRead read = travamint::rates::readRates(bytes);
    return {read.rates.value_or(travamint::rates::TodaysRates{}), bytes, QLatin1String(name), {}};
}

// Rates brought in while Germany and Japan are picked: both sides looked up again with them, their
// boxes and saved rates rewritten and the amounts refilled. Two files in turn, so that each time the
// texts change.
void BM_ApplyTodaysRates(benchmark::State &state)
{
    list("List1")->setCurrentRow(rowOf(list("List1"), QStringLiteral("Germany")));
    list("List2")->setCurrentRow(rowOf(list("List2"), QStringLiteral("Japan")));
    const travamint::rates::BroughtRates files[] = {broughtFrom("eurofxref-daily.xml"),
                                                    broughtFrom("currency-api-usd.json")};
    int i = 0;
    for (auto _ : state)
        g_window->useTodaysRates(files[i ^= 1]);
    if (label("lblCodeFrom") != QStringLiteral("EUR") || label("lblCodeTo") != QStringLiteral("JPY"))
        state.SkipWithError("the sides did not take today's rates");
}

} // namespace

BENCHMARK(BM_OriginPick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OriginPickAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestinationPick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestinationPickAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorOriginPickAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorDestinationPickAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calculate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkDownAllOrigins)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdfLongFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdfWithFee)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdfWithoutFee)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdfLongFiguresWithFee)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdfLongFiguresWithoutFee)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeeChangeRedrawsPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePictureLongFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatesDialogOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyTodaysRates)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    // Each change of the fee is kept, as the program keeps it, in a home of the bench's own.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    QApplication app(argc, argv);
    travamint::platform::recordMessages(true);
    auto window = std::make_unique<frmconvertDemo>();
    window->show();
    QCoreApplication::processEvents();
    g_window = window.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
