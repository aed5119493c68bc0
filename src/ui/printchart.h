#pragma once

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
    QString rateText;        // the rate as used, in the user's locale form, e.g. "3.6727"
    bool builtInRate = true; // false when the user typed it
};

// What the chart shows: the two sides, the date it was printed and the table's cells as shown.
struct ChartData {
    ChartSide origin;
    ChartSide destination;
    bool calculated = false; // the equivalents are filled
    QDate printed;
    std::array<std::array<QString, TableColumns>, TableRows> cells; // row 0 is the header row
};

// Where the card lands on a page: its rectangle in millimetres from the paper's top-left corner.
// Two 85 x 55 mm panels side by side, or one above the other when the page is too narrow for that,
// shrunk only when neither fits. Cut and fold marks lie outside it, within a few millimetres.
QRectF chartRectMm(const QPagedPaintDevice *device);

// Draws the wallet-size chart onto any paged device (a printer or a PDF writer).
void renderChart(QPagedPaintDevice *device, const ChartData &data);

// Opens the print preview, with the print dialog behind it, for the chart.
void printChart(QWidget *owner, const ChartData &data);

} // namespace travamint::ui
