#include "ui/chartpreview.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QScreen>

namespace travamint::ui {

ChartPreview::ChartPreview(QWidget *owner) : QPrintPreviewDialog(&m_printer, owner)
{
    setObjectName(QStringLiteral("chartPreview"));
    setWindowTitle(tr("Print Travamint chart"));
    setAccessibleName(tr("Print preview of the currency chart"));
    m_printer.setDocName(tr("Travamint chart"));
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { renderChart(target, m_data); });

    // The card is small on a whole page: open wide enough to read it, at the page's full width.
    const QSize room = screen() ? screen()->availableSize() * 0.85 : QSize(960, 760);
    resize(room.boundedTo(QSize(960, 760)));
    if (auto *fitWidth = findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
}

ChartPreview *ChartPreview::of(QWidget *owner)
{
    if (!owner)
        return nullptr;
    for (QObject *child : owner->children())
        if (auto *preview = dynamic_cast<ChartPreview *>(child))
            return preview;
    return nullptr;
}

void ChartPreview::setChart(const ChartData &data)
{
    m_data = data;
    // The preview draws itself once when first shown; a later chart needs a fresh drawing.
    if (auto *widget = findChild<QPrintPreviewWidget *>())
        widget->updatePreview();
}

} // namespace travamint::ui
