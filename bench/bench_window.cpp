// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the main window's table work on the real frmconvertDemo, offscreen: a pick on either
// side with all its cell writes, one Calculate, a walk with the Down arrow through every origin,
// the two-way wallet chart rendered into a PDF, with a fee and without in turn, the card saved as a
// phone picture, the Today's Rates dialog opened, today's rates applied to both sides, a keystroke in
// Convert and a change of the fee redrawing the print preview.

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
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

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

// Picks alternate between two countries of different tiers, so every pick writes new texts.
void pickBetween(benchmark::State &state, const char *listName, const char *codeLabel, bool paint)
{
    QListWidget *l = list(listName);
    const int rows[] = {rowOf(l, QStringLiteral("United Arab Emirates")), rowOf(l, QStringLiteral("Albania"))};
    int i = 0;
    for (auto _ : state) {
        l->setCurrentRow(rows[i ^= 1]);
        if (paint)
            QCoreApplication::processEvents(); // lets the window repaint what the pick changed
    }
    if (label(codeLabel) != (i ? QStringLiteral("ALL") : QStringLiteral("AED")))
        state.SkipWithError("the pick did not show the country's code");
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
