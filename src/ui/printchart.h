#pragma once

#include <QDate>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QWidget;

namespace travamint::ui {

// One side of the chart, as the main window knows it.
struct ChartSide {
    QString country;   // empty when the side has not been picked
    QString code;      // e.g. "AED"
    QString rateText;  // the rate as used, in the user's locale form, e.g. "3.6727"
    bool builtInRate = true; // false when the user typed it
};

// What the chart shows: the two sides, the date it was printed and the table's cells as shown.
struct ChartData {
    ChartSide origin;
    ChartSide destination;
    bool calculated = false; // the equivalents are filled
    QDate printed;
    std::array<std::array<QString, 4>, 21> cells; // row 0 is the header row
};

// Draws the wallet-size chart onto any paged device (a printer or a PDF writer).
void renderChart(QPagedPaintDevice *device, const ChartData &data);

// Opens the print preview, with the print dialog behind it, for the chart.
void printChart(QWidget *owner, const ChartData &data);

} // namespace travamint::ui
