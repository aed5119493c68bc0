#pragma once

#include "ui/printchart.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace travamint::ui {

namespace detail {
// Comes first among the bases so that the printer outlives the preview built on it.
struct ChartPrinter {
    QPrinter m_printer{QPrinter::HighResolution};
};
} // namespace detail

// The print preview of the chart; its print button leads on to the print dialog. It works from the
// keyboard alone: Print and Page setup are the first stops of the Tab key and Print has the focus
// when the preview opens, Ctrl+P prints, Enter presses the focused toolbar button, Esc closes.
class ChartPreview : private detail::ChartPrinter, public QPrintPreviewDialog {
    Q_DECLARE_TR_FUNCTIONS(ChartPreview)

public:
    explicit ChartPreview(QWidget *owner);

    // The preview the window already has, if any.
    static ChartPreview *of(QWidget *owner);

    // Shows this chart from now on.
    void setChart(const ChartData &data);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpKeyboard();

    ChartData m_data;
    QWidget *m_printButton = nullptr;
};

} // namespace travamint::ui
