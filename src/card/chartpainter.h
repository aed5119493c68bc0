// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"

class QPainter;

namespace travamint::card {

// Paints a laid-out chart: each of a panel's parts where the layout put it, and nothing else.
class ChartPainter {
public:
    // perMm: the painter's units in a millimetre. Fonts keep their point sizes, so this is the
    // device's own resolution; a picture at another size scales the painter, not this.
    ChartPainter(QPainter &painter, double perMm) : p(painter), m_perMm(perMm) {}

    // A panel with its top-left corner at origin, in millimetres.
    void paint(const PanelLayout &panel, const QPointF &origin);
    void paint(const CardMarks &marks);

private:
    QPointF at(const QPointF &mm) const { return (m_origin + mm) * m_perMm; }
    void draw(const ChartText &text);
    void draw(const ChartRule &rule);
    void draw(const ChartFill &fill);

    QPainter &p;
    double m_perMm;
    QPointF m_origin;
};

} // namespace travamint::card
