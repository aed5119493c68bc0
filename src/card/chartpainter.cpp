// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartpainter.h"

#include <QPainter>

namespace travamint::card {

// Draws laid-out parts through the caller's painter, in millimetres that at() shifts by m_origin
// and then scales by m_perMm. Both paint() overloads set m_origin first, since the draw()
// overloads place everything by it; std::visit picks the overload for the shape a part holds.
void ChartPainter::paint(const PanelLayout &panel, const QPointF &origin)
{
    m_origin = origin;
    for (const ChartPart &part : panel.parts)
        std::visit([this](const auto &shape) { draw(shape); }, part.shape);
}

void ChartPainter::paint(const CardMarks &marks)
{
    // Clears the origin the last panel left behind, which would otherwise shift the marks.
    m_origin = QPointF();
    p.setPen(QPen(marks.outlineColour, marks.outlineWidth * m_perMm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(marks.outline.topLeft()), marks.outline.size() * m_perMm));
    for (const ChartRule &r : marks.rules)
        draw(r);
}

void ChartPainter::draw(const ChartText &text)
{
    p.setFont(text.font);
    p.setPen(text.colour);
    p.drawText(at(text.origin), text.text);
}

void ChartPainter::draw(const ChartRule &rule)
{
    p.setPen(QPen(rule.colour, rule.width * m_perMm, rule.style, Qt::FlatCap));
    p.drawLine(at(rule.line.p1()), at(rule.line.p2()));
}

void ChartPainter::draw(const ChartFill &fill)
{
    // A pen left from an earlier rule would outline the rectangle and widen it by half the pen's
    // width.
    p.setPen(Qt::NoPen);
    p.setBrush(fill.colour);
    p.drawRect(QRectF(at(fill.rect.topLeft()), fill.rect.size() * m_perMm));
    p.setBrush(Qt::NoBrush);
}

} // namespace travamint::card
