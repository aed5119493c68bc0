// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartpainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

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

// Where the text holds a blank its font's own face has no glyph for, those blanks' places; none in a
// text that reads right to left in part. Qt takes such a blank from a face it falls back on, which a
// PDF embeds whole for a glyph that draws nothing: French groups digits with the narrow no-break
// space, which Liberation Sans lacks and DejaVu Sans has.
QList<qsizetype> blanksFromAnotherFace(const QString &text, const QFont &font)
{
    const auto foreign = [](QChar c) { return c.isSpace() && c != u' ' && c != QChar::Nbsp; };
    if (std::none_of(text.cbegin(), text.cend(), foreign) || std::any_of(text.cbegin(), text.cend(), pullsRightToLeft))
        return {};
    const QRawFont own = QRawFont::fromFont(font);
    QList<qsizetype> blanks;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (foreign(text[i]) && !own.supportsCharacter(text[i]))
            blanks << i;
    return blanks;
}

} // namespace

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
    const QPointF origin = at(text.origin);
    const QList<qsizetype> blanks = blanksFromAnotherFace(text.text, text.font);
    if (blanks.isEmpty()) {
        p.drawText(origin, numbersIsolated(text.text));
        return;
    }
    // Drawn around those blanks, each piece where it lies in the whole line: the look is the same, and
    // the face is left out.
    const QFontMetricsF metrics(text.font, p.device());
    qsizetype start = 0;
    for (const qsizetype end : blanks + QList<qsizetype>{text.text.size()}) {
        if (end > start)
            p.drawText(origin + QPointF(metrics.horizontalAdvance(text.text.left(start)), 0),
                       text.text.mid(start, end - start));
        start = end + 1;
    }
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
