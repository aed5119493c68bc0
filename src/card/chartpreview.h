// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/printchart.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

class QLabel;

namespace travamint {
class FeeSetting;
}

namespace travamint::card {

class FeeBox;

namespace detail {
// Comes first among the bases so that the printer outlives the preview built on it.
struct ChartPrinter {
    QPrinter m_printer{QPrinter::HighResolution};
    ChartPaper m_paper{m_printer};
};
} // namespace detail

// The print preview of the chart; its print button leads on to the print dialog. It works from the
// keyboard alone: Print, Page setup and Save as picture are the first stops of the Tab key and Print
// has the focus when the preview opens, Ctrl+P prints, Ctrl+Shift+S saves the picture, Enter presses
// the focused toolbar button, Esc closes. The fee box after Save as picture (Alt+E) sets the fee the
// card's figures allow for, and the card is drawn afresh at each change. Where the card differs from
// the rate boxes, a notice above
// the page says so; it is not printed, and a screen reader reads it with the window, as its
// description, while the focus lands on Print. Once the picture is saved, a line below the page says
// where it went until the next command, and a screen reader is told.
class ChartPreview : private detail::ChartPrinter, public QPrintPreviewDialog {
    Q_DECLARE_TR_FUNCTIONS(ChartPreview)

public:
    // The fee is the window's, shared with its other fee boxes; without one the preview keeps its own.
    explicit ChartPreview(QWidget *owner, FeeSetting *fee = nullptr);

    // The preview the window already has, if any.
    static ChartPreview *of(QWidget *owner);

    // Shows this chart from now on, with its fee as the fee box's.
    void setChart(const ChartData &data);

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpNotice();
    void setUpKeyboard();
    void showSaved(const QString &path);
    void printThroughDialog();
    void chargeFee(Fee fee);
    bool printToFile(const QString &path);

    ChartData m_data;
    FeeSetting *m_fee;
    FeeBox *m_feeBox = nullptr;
    QWidget *m_printButton = nullptr;
    QLabel *m_notice = nullptr;
    QWidget *m_abovePage = nullptr; // the notice's area, where a refused fee's reason goes too
    QLabel *m_saved = nullptr;      // where the picture went, in the page's status bar
};

} // namespace travamint::card
