// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the main window's table work on the real frmconvertDemo, offscreen: a pick on either
// side with all its cell writes, one Calculate, a walk with the Down arrow through every origin,
// the two-way wallet chart rendered into a PDF, the card saved as a phone picture, the Today's Rates
// dialog opened, and today's rates applied to both sides.

#include "app/frmconvertDemo.h"
#include "card/chartpicture.h"
#include "card/printchart.h"
#include "platform/messagebox.h"
#include "rates/ui/frmrates.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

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

void chartToPdf(benchmark::State &state, bool longFigures)
{
    const travamint::card::ChartData data = calculatedChart(longFigures);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            travamint::card::renderChart(&writer, data);
        }
        bytes = buffer.size();
    }
    if (bytes < 1000 || !data.calculated)
        state.SkipWithError("the chart wrote no calculated PDF");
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
BENCHMARK(BM_SavePictureLongFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatesDialogOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyTodaysRates)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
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
