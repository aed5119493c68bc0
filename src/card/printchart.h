// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"

#include <QPageSize>

class QLocale;
class QPagedPaintDevice;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace travamint {
class FeeSetting;
}

namespace travamint::card {

// Draws the wallet-size chart onto any paged device (a printer or a PDF writer).
void renderChart(QPagedPaintDevice *device, const ChartData &data);
// The same for panels laid out on that device.
void renderChart(QPagedPaintDevice *device, const std::array<PanelLayout, 2> &panels);

// Writes the chart as a PDF file on the printer's page (its paper, orientation and margins) at its
// resolution, whole or not at all: see writeWholeFile. QPrinter cannot be asked that: printing into a
// full disk, its painter ends well all the same.
bool writeChartPdf(const QPrinter &printer, const QString &path, const ChartData &data, QString *reason);

// Qt's PDF engine, on which a print queue's engine is built, writes nothing more once one of its
// writes has failed (into a full temporary folder, for a queue), to any file. Gives a printer set to a
// queue fresh engines, with its settings and its queue kept.
void renewQueueEngine(QPrinter &printer);

// Opens the print preview, with the print dialog behind it, for the chart; its fee box sets the fee,
// the window's own when one is given.
void printChart(QWidget *owner, const ChartData &data, FeeSetting *fee = nullptr);

// The paper a PDF of the chart is written on: US Letter where the locale measures the US way, A4
// everywhere else.
QPageSize pdfPaper(const QLocale &locale);

// Keeps a printer's paper to where the chart goes: a queue's own default paper, or the PDF paper of
// the locale. The paper changes only with the destination, so that one picked in Page setup stays.
class ChartPaper {
public:
    explicit ChartPaper(QPrinter &printer);

    // Follows the destination the dialog has picked, now and whenever the user picks another.
    void follow(QPrintDialog &dialog);

private:
    void fit();

    QPrinter &m_printer;
    bool m_fitted = false;
    QString m_destination; // the queue the paper was fitted to, empty for a PDF file
};

// Suggests the chart's own PDF name in the dialog's file field, in the folder the field names.
void suggestFileName(QPrintDialog &dialog, const ChartData &data);

} // namespace travamint::card
