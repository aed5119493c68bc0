// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"
#include "drawing/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <memory>

class QPaintDevice;

namespace travamint::card {

// The chart's face: Arial, or the nearest installed equivalent.
QFont chartFont(double points, bool bold = false, bool italic = false);

using drawing::narrowFamily;

// Text measured in millimetres, with the fonts as a device draws them. Only measures: it never paints.
// Each text is measured once in each font: fitting a line asks for the same widths again and again.
class ChartMeasure {
public:
    explicit ChartMeasure(const QPaintDevice &device);
    ~ChartMeasure();
    ChartMeasure(const ChartMeasure &) = delete;
    ChartMeasure &operator=(const ChartMeasure &) = delete;

    const QPaintDevice &device() const { return *m_device; }
    QFontMetricsF metrics(const QFont &font) const;
    double mm(double deviceUnits) const { return deviceUnits / m_perMm; }
    double width(const QString &s, const QFont &font) const;
    double ascent(const QFont &font) const { return mm(metrics(font).ascent()); }
    double height(const QFont &font) const { return mm(metrics(font).height()); }
    double lineSpacing(const QFont &font) const { return mm(metrics(font).lineSpacing()); }
    double capHeight(const QFont &font) const { return mm(metrics(font).capHeight()); }

    // Breaks text at blanks into lines of the width; a word longer than the width gets a line of its own.
    QStringList wrap(const QString &text, const QFont &font, double width) const;

    // The largest size up to points, and not below floor, at which text wraps into at most maxLines.
    double fitWrapped(const QString &text, double points, double floor, double width, int maxLines,
                      bool bold = false) const;

    // The largest size up to the font's at which one line fits the width, however small.
    double fitLine(const QString &text, const QFont &font, double width) const;

    // The font at that size.
    QFont fitted(const QString &text, const QFont &font, double width) const;

    // One line on a baseline, aligned within [x, x + width].
    ChartText text(const QString &s, const QFont &font, const QColor &colour, double x, double baseline,
                   double width = 0, Qt::Alignment align = Qt::AlignLeft) const;

private:
    struct Measured;

    const QPaintDevice *m_device;
    double m_perMm;
    std::unique_ptr<Measured> m_measured;
};

} // namespace travamint::card
