// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartpainter.h"

#include <QPainter>

namespace travamint::card {

void ChartPainter::paint(const PanelLayout &panel, const QPointF &origin)
{
    m_origin = origin;
    for (const ChartLine &line : panel.heading)
        for (const ChartText &t : line.texts)
            text(t);
    const ChartBody &body = panel.body;
    if (body.rows.isEmpty()) {
        for (const ChartText &t : body.note)
            text(t);
        return;
    }
    for (int c = 0; c < TableColumns; ++c) {
        text(body.heads[c]);
        rule(body.headRules[c]);
    }
    p.setPen(Qt::NoPen);
    for (const ChartFill &fill : body.shading) {
        p.setBrush(fill.colour);
        p.drawRect(QRectF(at(fill.rect.topLeft()), fill.rect.size() * m_perMm));
    }
    p.setBrush(Qt::NoBrush);
    for (const auto &row : body.rows)
        for (const ChartText &t : row)
            text(t);
    rule(body.divider);
}

void ChartPainter::paint(const CardMarks &marks)
{
    m_origin = QPointF();
    p.setPen(QPen(marks.outlineColour, marks.outlineWidth * m_perMm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(marks.outline.topLeft()), marks.outline.size() * m_perMm));
    for (const ChartRule &r : marks.rules)
        rule(r);
}

void ChartPainter::text(const ChartText &text)
{
    p.setFont(text.font);
    p.setPen(text.colour);
    p.drawText(at(text.origin), text.text);
}

void ChartPainter::rule(const ChartRule &rule)
{
    p.setPen(QPen(rule.colour, rule.width * m_perMm, rule.style, Qt::FlatCap));
    p.drawLine(at(rule.line.p1()), at(rule.line.p2()));
}

} // namespace travamint::card
