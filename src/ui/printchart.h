#pragma once

#include "table/calculate.h"
#include "table/tiers.h"

#include <QDate>
#include <QRectF>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QWidget;

namespace travamint::ui {

// One side of the chart, as the main window knows it.
struct ChartSide {
    QString country;         // empty when the side has not been picked
    QString code;            // e.g. "AED"
    QString name;            // the currency's name, e.g. "UAE Dirhams"
    QString rateText;        // the rate as used, in the user's locale form, e.g. "3.6727"
    bool builtInRate = true; // false when the user typed it
};

// What the chart shows: the two sides, the date it was printed, the table's cells as shown and what
// Calculate read, from which both directions are charted.
struct ChartData {
    ChartSide origin;
    ChartSide destination;
    bool calculated = false; // the equivalents are filled
    QDate printed;
    std::array<std::array<QString, TableColumns>, TableRows> cells; // row 0 is the header row
    CalcInput input; // of the last calculation, or the window as it stands when there was none
};

// Where the card lands on a page: its rectangle in millimetres from the paper's top-left corner.
// Two upright 55 x 85 mm panels side by side, or one above the other when the page is too narrow for
// that, shrunk only when neither fits. Cut and fold marks lie outside it, within a few millimetres.
QRectF chartRectMm(const QPagedPaintDevice *device);

// Draws the wallet-size chart onto any paged device (a printer or a PDF writer).
void renderChart(QPagedPaintDevice *device, const ChartData &data);

// Opens the print preview, with the print dialog behind it, for the chart.
void printChart(QWidget *owner, const ChartData &data);

} // namespace travamint::ui
