// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartheading.h"

#include "card/chartmeasure.h"
#include "drawing/fonts.h"
#include "core/carddate.h"
#include "core/numbers.h"
#include "core/ratesinsight.h"

#include <algorithm>

namespace travamint::card {

namespace {

const QColor kMuted(90, 90, 90);

// Nothing that reads at arm's length is smaller than the figures' floor: the date keeps it too. Only
// the countries' names may go below it, when the longest of them would otherwise be cut.
using drawing::FigureFloorPoints;
constexpr double kSmallestNamePoints = 6.0;

// "1 USD = 3.6727 AED", with the rate as read, or as typed when it could not be read.
QString rateLine(const ChartTexts &texts, const ChartSide &side, const QString &read)
{
    const QString rate = read.isEmpty() ? plainText(side.rateText) : read;
    return rate.isEmpty() ? texts.noRate : texts.rateLine.arg(figureText(1), rate, codeOf(side));
}

// A dollar side at one dollar: its line would read "1 USD = 1 USD", which tells nothing.
bool isTheDollar(const ChartSide &side, const QString &read)
{
    return codeOf(side) == u"USD" && read == figureText(1);
}

} // namespace

QString plainText(QString s)
{
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return s.trimmed();
}

QString codeOf(const ChartSide &side)
{
    return plainText(side.code);
}

bool chosen(const ChartSide &side)
{
    return !plainText(side.country).isEmpty();
}

// The codes, large, with the arrow of direction, and the date at the right.
double ChartHeading::codes(double y, const QDate &printed)
{
    const QString date = printed.isValid() ? texts.printed.arg(cardDate(printed)) : QString();
    const QFont dateFont = chartFont(FigureFloorPoints);
    const QString from = chosen(dir.from) ? codeOf(dir.from) : QStringLiteral("?");
    const QString to = chosen(dir.to) ? codeOf(dir.to) : QStringLiteral("?");
    // The codes give way to the date: they stay large at any size it leaves them.
    QFont codes = chartFont(11, true);
    codes.setPointSizeF(m.fitLine(from + texts.arrow + to, codes, inner.width() - m.width(date, dateFont) - 2));
    const double baseline = y + m.ascent(codes);
    double x = inner.left();
    for (const auto &[text, colour] :
         {std::pair{from, dir.fromColour}, std::pair{texts.arrow, QColor(Qt::black)}, std::pair{to, dir.toColour}}) {
        const ChartText placed = m.text(text, codes, colour, x, baseline);
        parts.append({ChartPart::Role::Codes, placed});
        x += placed.advance;
    }
    put(ChartPart::Role::Codes, date, dateFont, kMuted, baseline, Qt::AlignRight);
    return y + m.height(codes) + 0.4;
}

// The countries as the table's header row names them: on one line, else each on a line of its own,
// in the narrow face where that helps, smaller only where even that is too wide, and never cut.
double ChartHeading::countries(double y)
{
    const auto countryOf = [&](const ChartSide &side) {
        return chosen(side) ? plainText(side.country) : QStringLiteral("?");
    };
    const QString from = countryOf(dir.from);
    const QString to = countryOf(dir.to);
    const QList<QStringList> forms{{from + texts.arrow + to}, {from + texts.arrow.chopped(1), to}};
    QList<QFont> faces{chartFont(FigureFloorPoints)};
    if (!narrowFamily().isEmpty()) {
        faces << QFont(narrowFamily());
        faces.last().setPointSizeF(FigureFloorPoints);
    }
    const auto overflow = [&](const QStringList &lines, const QFont &font) {
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, m.width(line, font));
        return widest / inner.width();
    };
    const auto fits = [&](const QStringList &lines, const QFont &font) { return overflow(lines, font) <= 1; };
    QStringList lines = forms.last();
    QFont font = faces.last();
    bool placed = false;
    for (const QStringList &form : forms)
        for (const QFont &face : faces)
            if (!placed && fits(form, face)) {
                lines = form;
                font = face;
                placed = true;
            }
    if (!placed) {
        font = drawing::shrinkToFit(
            font, kSmallestNamePoints, [&](const QFont &f) { return overflow(lines, f); }, &placed);
    }
    if (!placed) {
        // A name wider than the card even so: it goes on as many lines as it takes.
        QStringList wrapped;
        for (const QString &line : lines)
            wrapped << m.wrap(line, font, inner.width());
        lines = wrapped;
    }
    for (const QString &text : lines) {
        put(ChartPart::Role::Countries, text, font, Qt::black, y + m.ascent(font));
        y += m.lineSpacing(font);
    }
    return y;
}

double ChartHeading::putWrapped(ChartPart::Role role, const QString &text, double points, double floor, bool bold,
                                const QColor &colour, double y)
{
    const QFont font = chartFont(m.fitWrapped(text, points, floor, inner.width(), 2, bold), bold);
    for (const QString &line : m.wrap(text, font, inner.width())) {
        put(role, line, m.fitted(line, font, inner.width()), colour, y + m.ascent(font));
        y += m.lineSpacing(font);
    }
    return y;
}

// The currencies' names, wrapped onto two lines at most, smaller when that is not enough.
double ChartHeading::names(double y)
{
    const auto nameOf = [&](const ChartSide &side) {
        const QString name = plainText(side.name);
        return !chosen(side) ? texts.notChosen : name.isEmpty() ? codeOf(side) : name;
    };
    return putWrapped(ChartPart::Role::Names, nameOf(dir.from) + texts.arrow + nameOf(dir.to), 7.5, 5.5, true,
                      Qt::black, y);
}

// Both rates as used, each marked where it came from; both lines at one size, the wider one fitting.
double ChartHeading::rates(double y)
{
    struct RateLine {
        QString rate;
        QString mark;
    };
    QList<RateLine> rates;
    for (const auto &[side, read] : {std::pair{&dir.from, dir.panel.fromRate}, std::pair{&dir.to, dir.panel.toRate}}) {
        if (!chosen(*side))
            continue;
        if (isTheDollar(*side, read)) {
            rates.append({texts.perDollar, QString()});
            continue;
        }
        const QString source = plainText(side->rateSource);
        const RateFrom from = rateFrom(plainText(side->rateText), side->builtInRate, source);
        // An empty box's line says "no rate" already.
        rates.append({rateLine(texts, *side, read),
                      from == RateFrom::NoRate ? QString() : rateMark(from, source)});
    }
    // Two dollar sides say it once.
    if (rates.size() == 2 && rates[0].rate == texts.perDollar && rates[1].rate == texts.perDollar)
        rates.removeLast();
    // In italics, or where the italic has no glyph for a mark's digits, in a face that has them.
    const auto markFontOf = [](const QString &mark, double points) {
        return drawing::faceDrawing(chartFont(points, false, true), mark);
    };
    const double gap = 1.5;
    double scale = 1.0;
    for (const RateLine &r : rates) {
        const double both = m.width(r.rate, chartFont(7)) + gap + m.width(r.mark, markFontOf(r.mark, 6.5));
        scale = std::min(scale, inner.width() / both * 0.99);
    }
    scale = std::max(scale, 0.8);
    const QFont rateFont = chartFont(7 * scale);
    for (const RateLine &r : rates) {
        const QFont markFont = markFontOf(r.mark, 6.5 * scale);
        const auto role = ChartPart::Role::Rate;
        const double baseline = y + m.ascent(rateFont);
        // Only a typed text runs wider than the panel on its own; it is drawn smaller, whole.
        const double width = put(role, r.rate, m.fitted(r.rate, rateFont, inner.width()), Qt::black, baseline);
        if (width + gap + m.width(r.mark, markFont) > inner.width()) {
            // A typed rate too long to share its line: the mark goes below it.
            y += m.lineSpacing(rateFont);
            put(role, r.mark, m.fitted(r.mark, markFont, inner.width()), kMuted, y + m.ascent(rateFont),
                Qt::AlignRight);
        } else {
            put(role, r.mark, markFont, kMuted, baseline, Qt::AlignRight);
        }
        y += m.lineSpacing(rateFont);
    }
    return y;
}

// Each side's note in small type, on two lines at most where one is not enough, set off a little
// from the direct rate below.
double ChartHeading::notes(double y)
{
    const double top = y;
    for (const ChartSide *side : {&dir.from, &dir.to}) {
        const QString note = plainText(side->note);
        if (!chosen(*side) || note.isEmpty())
            continue;
        y = putWrapped(ChartPart::Role::Replaced, note, 6, 5, false, kMuted, y);
    }
    return y > top ? y + 0.3 : y;
}

// What every figure below allows for, where a fee is charged on them.
double ChartHeading::fee(double y)
{
    if (dir.panel.fee.isEmpty())
        return y;
    const QString line = texts.feeIncluded.arg(dir.panel.fee);
    const QFont font = m.fitted(line, chartFont(7, true), inner.width());
    put(ChartPart::Role::Fee, line, font, Qt::black, y + m.ascent(font));
    return y + m.lineSpacing(font);
}

// The direct rate, or why there are no equivalents.
double ChartHeading::direct(double y)
{
    QString direct;
    if (dir.panel.state == ChartPanel::State::Calculated && !dir.panel.fee.isEmpty()) {
        // With the rate before the fee: too long for one line at the size of the figures, it takes two.
        const QString &sentence = dir.way == FeeWay::Buys ? texts.buysAfterFee : texts.costsAfterFee;
        return putWrapped(ChartPart::Role::Direct,
                          sentence.arg(QLocale().toString(1), codeOf(dir.from), dir.panel.directRate, codeOf(dir.to),
                                       dir.panel.fee, dir.panel.directBefore),
                          8, FigureFloorPoints, true, Qt::black, y);
    }
    if (dir.panel.state == ChartPanel::State::Calculated)
        direct = texts.direct.arg(figureText(1), codeOf(dir.from), dir.panel.directRate, codeOf(dir.to));
    else if (dir.panel.state == ChartPanel::State::NotCalculated)
        direct = texts.notCalculated;
    if (direct.isEmpty())
        return y;
    const QFont font = m.fitted(direct, chartFont(8, true), inner.width());
    put(ChartPart::Role::Direct, direct, font, Qt::black, y + m.ascent(font));
    return y + m.lineSpacing(font);
}

// A text on a baseline, aligned within the panel; returns its advance. An empty text takes no place.
double ChartHeading::put(ChartPart::Role role, const QString &text, const QFont &font, const QColor &colour,
                         double baseline, Qt::Alignment align)
{
    if (text.isEmpty())
        return 0;
    const ChartText placed = m.text(text, font, colour, inner.left(), baseline, inner.width(), align);
    parts.append({role, placed});
    return placed.advance;
}

} // namespace travamint::card
