// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/printchart.h"

#include "card/chartpainter.h"
#include "card/chartpreview.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace travamint::card {

void renderChart(QPagedPaintDevice *device, const ChartData &data)
{
    renderChart(device, layoutPanels(data, *device));
}

void renderChart(QPagedPaintDevice *device, const std::array<PanelLayout, 2> &panels)
{
    const CardPlacement place = placeCard(device->pageLayout());
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    const double perMm = device->logicalDpiX() / 25.4;
    painter.translate(place.inDevice.x() * perMm, place.inDevice.y() * perMm);
    painter.scale(place.scale, place.scale);
    ChartPainter paint(painter, perMm);
    for (int i = 0; i < 2; ++i)
        paint.paint(panels[i], place.panelOrigin(i));
    paint.paint(cardMarks(place.stacked));
}

bool writeChartPdf(const QPrinter &printer, const QString &path, const ChartData &data, QString *reason)
{
    // Made in memory first: a QPdfWriter writing straight to a file lets a failed write go unseen.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        renderChart(&writer, data);
    }
    return platform::writeWholeFile(path, pdf, reason);
}

void renewQueueEngine(QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    const QString queue = printer.printerName();
    // Qt makes new engines when the output format changes, and hands them the settings made so far.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue);
}

void printChart(QWidget *owner, const ChartData &data, FeeSetting *fee)
{
    ChartPreview *preview = ChartPreview::of(owner);
    std::unique_ptr<ChartPreview> orphan;
    if (!preview) {
        preview = new ChartPreview(owner, fee);
        if (!owner)
            orphan.reset(preview);
    }
    preview->setChart(data);
    preview->exec();
}

QPageSize pdfPaper(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

ChartPaper::ChartPaper(QPrinter &printer) : m_printer(printer)
{
    fit();
}

void ChartPaper::follow(QPrintDialog &dialog)
{
    // A new dialog may already have turned the printer to the default queue.
    fit();
    // The dialog's list of destinations has no public face; without it the paper stays as it is.
    if (auto *destinations = dialog.findChild<QComboBox *>(QStringLiteral("printers")))
        QObject::connect(destinations, &QComboBox::currentIndexChanged, &dialog, [this] { fit(); });
}

void ChartPaper::fit()
{
    const bool pdf = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString destination = pdf ? QString() : m_printer.printerName();
    if (m_fitted && destination == m_destination)
        return;
    m_fitted = true;
    m_destination = destination;
    if (pdf) {
        m_printer.setPageSize(pdfPaper(QLocale()));
    } else {
        // Qt keeps the paper of the destination before when the queue has it too: the queue's own wins.
        const QPageSize own = QPrinterInfo(m_printer).defaultPageSize();
        if (own.isValid())
            m_printer.setPageSize(own);
    }
}

void suggestFileName(QPrintDialog &dialog, const ChartData &data)
{
    // Qt fills the field once per dialog, from the document's name only under X11, and afterwards
    // from the last file written: the name is set here for every chart.
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!field)
        return;
    const QString shown = field->text();
    const QString folder = shown.isEmpty()        ? QDir::homePath()
                           : shown.endsWith(u'/') ? shown
                                                  : QFileInfo(shown).absolutePath();
    field->setText(QDir(folder).filePath(chartFileName(data, QStringLiteral("pdf"))));
}

} // namespace travamint::card
