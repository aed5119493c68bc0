// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartpainter.h"

#include <QPainter>

#include <algorithm>

namespace travamint::card {

namespace {

// Whether a character takes the right-to-left side: a letter of such a script, or an Arabic-Indic
// digit, which reads left to right itself but pulls the blanks and brackets beside it along.
bool pullsRightToLeft(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
}

// The card's lines read left to right, as its words do. Drawn as it stands, a line cut from a longer
// sentence loses the closing bracket that kept a number's neighbours in place, and "since ٢٠٠٢ (١"
// comes out as "since ١) ٢٠٠٢". Each word that holds a digit is isolated instead, as a unit read left
// to right, so that nothing around it moves on any line. Whole words: a PDF reader takes the marks'
// empty glyphs for blanks.
QString numbersIsolated(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), pullsRightToLeft))
        return text;
    QString isolated;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        bool number = false;
        while (end < text.size() && !text[end].isSpace())
            number = text[end++].isDigit() || number;
        // A figure on its own has nothing to keep in place.
        if (number && i == 0 && end == text.size())
            return text;
        if (number)
            isolated += QChar(0x2066) + text.mid(i, end - i) + QChar(0x2069); // left-to-right isolate ... pop
        else
            isolated += text.mid(i, end - i);
        for (i = end; i < text.size() && text[i].isSpace(); ++i)
            isolated += text[i];
    }
    return isolated;
}

} // namespace

void ChartPainter::paint(const PanelLayout &panel, const QPointF &origin)
{
    m_origin = origin;
    for (const ChartPart &part : panel.parts)
        std::visit([this](const auto &shape) { draw(shape); }, part.shape);
}

void ChartPainter::paint(const CardMarks &marks)
{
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
    p.drawText(at(text.origin), numbersIsolated(text.text));
}

void ChartPainter::draw(const ChartRule &rule)
{
    p.setPen(QPen(rule.colour, rule.width * m_perMm, rule.style, Qt::FlatCap));
    p.drawLine(at(rule.line.p1()), at(rule.line.p2()));
}

void ChartPainter::draw(const ChartFill &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill.colour);
    p.drawRect(QRectF(at(fill.rect.topLeft()), fill.rect.size() * m_perMm));
    p.setBrush(Qt::NoBrush);
}

} // namespace travamint::card
