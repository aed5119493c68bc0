// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartlayout.h"

#include "card/chartheading.h"
#include "card/chartmeasure.h"
#include "drawing/colours.h"
#include "drawing/fonts.h"

#include <QPageLayout>

#include <algorithm>
#include <optional>

namespace travamint::card {

namespace {

constexpr double kMargin = 6.0; // printable corner to card: room for the cut marks
constexpr double kMarkGap = 1.0;
constexpr double kMarkLen = 3.0;

// The figures: never below drawing::FigureFloorPoints, unless a typed rate makes a figure too wide
// for the card at all.
using drawing::FigureFloorPoints;
constexpr double kMaxFigurePoints = 10.0;
constexpr double kNarrowBelowPoints = 7.5;

using drawing::DestinationRed;
using drawing::OriginGreen;
const QColor kShade(236, 236, 236);
const QColor kRule(150, 150, 150);

// One value for each of the table's four columns, and one for each gap between them.
using Widths = std::array<double, 4>;
using Columns = std::array<QStringList, 4>;
using Gaps = std::array<double, 3>;

// Between the columns, and wider between the two series, where the divider runs. When the figures
// would otherwise go below 7 pt the gaps narrow first, down to the least.
constexpr Gaps kGaps{1.8, 3.2, 1.8};
constexpr Gaps kLeastGaps{1.0, 2.0, 1.0};

double sum(const Gaps &gaps)
{
    return gaps[0] + gaps[1] + gaps[2];
}

// The figures' face and size, the columns' widths and the gaps between them, for the widest figures of a panel.
struct BodyFit {
    QFont font;
    Widths widths{};
    Gaps gaps = kGaps;
};

// faceHeightPoints is the height the figures would have without a fee's lines in the heading, which
// choose the face; heightPoints the height they have.
BodyFit fitBody(const ChartMeasure &m, const Columns &columns, const Widths &minimum, double width, double heightPoints,
                double faceHeightPoints)
{
    const auto widthsAt = [&](const QFont &font) {
        Widths widths = minimum;
        for (int c = 0; c < 4; ++c)
            for (const QString &s : columns[c])
                widths[c] = std::max(widths[c], m.width(s, font));
        return widths;
    };
    const auto total = [](const Widths &w) { return w[0] + w[1] + w[2] + w[3]; };
    const double top = std::clamp(faceHeightPoints, FigureFloorPoints, kMaxFigurePoints);
    const double height = std::clamp(heightPoints, FigureFloorPoints, kMaxFigurePoints);
    const QList<QFont> faces =
        drawing::figureFaces(chartFont(FigureFloorPoints), columns[0].value(columns[0].size() - 1), &m.device());
    BodyFit fit;
    const auto finish = [&] {
        // Room to spare goes to the equivalents, whose figures vary most in length.
        const double spare = width - sum(fit.gaps) - total(fit.widths);
        if (spare > 0) {
            fit.widths[1] += spare / 2;
            fit.widths[3] += spare / 2;
        }
        return fit;
    };
    // From the largest size down, the first at which every figure fits, in each face in turn. The
    // chart's own face gives way to the narrow one early: larger narrow digits read better.
    const double room = width - sum(kGaps);
    for (const QFont &face : faces) {
        const double floor = &face == &faces.first() && faces.size() > 1 ? kNarrowBelowPoints : FigureFloorPoints;
        if (top < floor)
            continue;
        fit.font = face;
        fit.font.setPointSizeF(height);
        if (height >= floor)
            fit.font =
                drawing::shrinkToFit(fit.font, floor, [&](const QFont &f) { return total(widthsAt(f)) / room; });
        fit.widths = widthsAt(fit.font);
        // A fee's lines leave the figures smaller, in the face they have without them: below
        // kNarrowBelowPoints the narrow face's digits would be no larger, and one face more to embed.
        // Whether they would fit that face at the floor is told from their widths here, which grow with
        // the size.
        if (height < floor && total(fit.widths) * floor / height > room)
            continue;
        if (total(fit.widths) <= room)
            return finish();
    }
    // At the smallest size the gaps give way, each in proportion, before any figure shrinks.
    std::optional<BodyFit> narrowest;
    for (const QFont &face : faces) {
        fit.font = face;
        fit.font.setPointSizeF(FigureFloorPoints);
        fit.widths = widthsAt(fit.font);
        const double room = width - total(fit.widths);
        if (room >= sum(kLeastGaps)) {
            const double share = (room - sum(kLeastGaps)) / (sum(kGaps) - sum(kLeastGaps));
            for (int g = 0; g < 3; ++g)
                fit.gaps[g] = kLeastGaps[g] + (kGaps[g] - kLeastGaps[g]) * share;
            return finish();
        }
        if (!narrowest || total(fit.widths) < total(narrowest->widths))
            narrowest = fit;
    }
    // Still too wide, as only a typed rate makes it: the columns share the room, and a figure wider
    // than its column is drawn smaller, whole.
    fit = *narrowest;
    fit.gaps = kLeastGaps;
    const double scale = (width - sum(fit.gaps)) / total(fit.widths);
    for (double &w : fit.widths)
        w *= scale;
    return fit;
}

// No figures rather than wrong ones: the note says why, centred below the heading.
void layoutNote(const ChartMeasure &m, const ChartTexts &texts, const QRectF &area, QList<ChartPart> &parts)
{
    const QFont font = chartFont(8, true);
    double y = area.top() + 4;
    for (const QString &line : m.wrap(texts.refused, font, area.width())) {
        parts.append({ChartPart::Role::Note,
                      m.text(line, font, Qt::black, area.left(), y + m.ascent(font), area.width(), Qt::AlignHCenter)});
        y += m.lineSpacing(font);
    }
}

// The table under the heading, or the note that stands in its place.
void layoutBody(const ChartMeasure &m, const ChartTexts &texts, const PanelDirection &dir, const QRectF &area,
                double topWithoutFee, const Columns &columns, QList<ChartPart> &parts)
{
    using Role = ChartPart::Role;
    if (dir.panel.state == ChartPanel::State::Refused || columns[0].isEmpty()) {
        if (dir.panel.state == ChartPanel::State::Refused)
            layoutNote(m, texts, area, parts);
        return;
    }
    const auto accentOf = [&](int c) { return c % 2 == 0 ? dir.fromColour : dir.toColour; };
    const auto codeOfColumn = [&](int c) { return codeOf(c % 2 == 0 ? dir.from : dir.to); };

    // The codes over their columns.
    const QFont headFont = chartFont(7, true);
    const double headBaseline = area.top() + m.ascent(headFont);
    const double ruleY = area.top() + m.height(headFont) + 0.3;
    const double bodyTop = ruleY + 0.5;
    const double pitch = (area.bottom() - bodyTop) / AmountRows;
    // Digits have no descenders: most of the pitch can go to their height.
    const double heightPoints = pitch / (25.4 / 72);
    const double faceHeightPoints = heightPoints + (area.top() - topWithoutFee) / AmountRows / (25.4 / 72);
    Widths minimum{};
    for (int c = 0; c < 4; ++c)
        minimum[c] = m.width(codeOfColumn(c), headFont);
    const BodyFit fit = fitBody(m, columns, minimum, area.width(), heightPoints, faceHeightPoints);

    std::array<double, 5> edges{area.left()}; // where each column starts, and where the last ends
    for (int c = 0; c < 4; ++c)
        edges[c + 1] = edges[c] + fit.widths[c] + (c < 3 ? fit.gaps[c] : 0);
    const auto right = [&](int c) { return edges[c] + fit.widths[c]; };
    for (int c = 0; c < 4; ++c) {
        QFont font = headFont;
        font.setPointSizeF(m.fitLine(codeOfColumn(c), headFont, fit.widths[c]));
        parts.append({Role::Head,
                      m.text(codeOfColumn(c), font, accentOf(c), edges[c], headBaseline, fit.widths[c], Qt::AlignRight),
                      c});
        parts.append({Role::HeadRule, ChartRule{QLineF(edges[c], ruleY, right(c), ruleY), accentOf(c), 0.35}, c});
    }

    for (int r = 0; r < AmountRows; r += 2)
        parts.append({Role::Shading,
                      ChartFill{QRectF(area.left() - 0.8, bodyTop + r * pitch, area.width() + 1.6, pitch), kShade}});
    const double capHeight = m.capHeight(fit.font);
    for (int r = 0; r < AmountRows; ++r) {
        // Centre the digits, which have no descenders, rather than the font's full height.
        const double baseline = bodyTop + r * pitch + (pitch + capHeight) / 2;
        for (int c = 0; c < 4; ++c) {
            const QString figure = columns[c].value(r);
            parts.append({Role::Figure,
                          m.text(figure, m.fitted(figure, fit.font, fit.widths[c]), Qt::black, edges[c], baseline,
                                 fit.widths[c], Qt::AlignRight),
                          c});
        }
    }
    // The two series side by side: a thin line keeps them apart.
    const double between = (right(1) + edges[2]) / 2;
    parts.append({Role::Divider, ChartRule{QLineF(between, area.top(), between, area.bottom()), kRule, 0.15}});
}

PanelLayout layoutPanel(const ChartMeasure &m, const ChartTexts &texts, const PanelDirection &dir, const QDate &printed,
                        const Columns &columns)
{
    PanelLayout panel;
    panel.inner = QRectF(0, 0, ChartPanelWidth, ChartPanelHeight).adjusted(2.6, 2.6, -2.6, -2.4);
    ChartHeading heading(m, texts, dir, panel.inner);
    double y = heading.codes(panel.inner.top(), printed);
    y = heading.countries(y) + 0.2;
    y = heading.names(y) + 0.6;
    y = heading.rates(y) + 0.3;
    y = heading.notes(y);
    // Where the figures would start without the fee's lines: its own and the direct rate's second.
    double withoutFee = y;
    if (!dir.panel.fee.isEmpty()) {
        PanelDirection plain = dir;
        plain.panel.fee.clear();
        plain.panel.directRate = dir.panel.directBefore;
        withoutFee = ChartHeading(m, texts, plain, panel.inner).direct(y) + 0.6;
    }
    y = heading.fee(y);
    y = heading.direct(y) + 0.6;
    if (dir.panel.fee.isEmpty())
        withoutFee = y;
    panel.parts = heading.parts;
    layoutBody(m, texts, dir, QRectF(panel.inner.left(), y, panel.inner.width(), panel.inner.bottom() - y), withoutFee,
               columns, panel.parts);
    return panel;
}

// The front's amounts before Calculate are the ones the window shows.
Columns tableColumns(const ChartData &data)
{
    Columns columns;
    for (int c = 0; c < 4; ++c)
        for (int r = 1; r < TableRows; ++r)
            columns[c] << plainText(data.cells[r][c]);
    if (std::all_of(columns[0].cbegin(), columns[0].cend(), [](const QString &s) { return s.isEmpty(); }))
        columns[0].clear();
    return columns;
}

} // namespace

std::array<PanelLayout, 2> layoutPanels(const ChartData &data, const QPaintDevice &device)
{
    const ChartMeasure m(device);
    const ChartTexts texts;
    // The front says what the origin's money buys, the back what the destination's prices cost.
    const PanelDirection front{
        data.origin,
        data.destination,
        OriginGreen,
        DestinationRed,
        chartPanel(data.input, data.calculated, QLocale(), Equivalents::AsTable, data.fee, FeeWay::Buys),
        FeeWay::Buys};
    const PanelDirection back{data.destination,
                              data.origin,
                              DestinationRed,
                              OriginGreen,
                              chartPanel(swapSides(data.input), data.calculated, QLocale(),
                                         Equivalents::SignificantBelowOne, data.fee, FeeWay::Costs),
                              FeeWay::Costs};
    return {layoutPanel(m, texts, front, data.printed, data.calculated ? front.panel.columns : tableColumns(data)),
            layoutPanel(m, texts, back, data.printed, back.panel.columns)};
}

QColor ChartPart::colour() const
{
    return std::visit([](const auto &drawn) { return drawn.colour; }, shape);
}

QList<ChartText> PanelLayout::texts() const
{
    QList<ChartText> all;
    for (const ChartPart &part : parts)
        if (const ChartText *t = part.text())
            all << *t;
    return all;
}

QList<ChartText> PanelLayout::texts(ChartPart::Role role) const
{
    QList<ChartText> found;
    for (const ChartPart &part : parts)
        if (const ChartText *t = part.text(); t && part.role == role)
            found << *t;
    return found;
}

QPointF CardPlacement::panelOrigin(int panel) const
{
    if (panel == 0)
        return QPointF(0, 0);
    return stacked ? QPointF(0, ChartPanelHeight) : QPointF(ChartPanelWidth, 0);
}

CardPlacement placeCard(const QPageLayout &page)
{
    // A full-page printer paints from the paper's corner, but its margins still say where ink can go.
    const QRectF printable =
        page.fullRect(QPageLayout::Millimeter).marginsRemoved(page.margins(QPageLayout::Millimeter));
    const QPointF deviceOrigin = page.mode() == QPageLayout::FullPageMode ? printable.topLeft() : QPointF();

    const QSizeF wide(2 * ChartPanelWidth, ChartPanelHeight);
    const QSizeF tall(ChartPanelWidth, 2 * ChartPanelHeight);
    const QSizeF room(printable.width() - 2 * kMargin, printable.height() - 2 * kMargin);
    const auto fit = [&](const QSizeF &s) {
        return std::min({1.0, room.width() / s.width(), room.height() / s.height()});
    };
    const double wideScale = fit(wide);
    const double tallScale = fit(tall);
    CardPlacement p;
    p.stacked = wideScale < 1.0 && tallScale > wideScale;
    // A page too small for anything still gets a visible chart rather than none.
    p.scale = std::max(p.stacked ? tallScale : wideScale, 0.1);
    const QRectF card(QPointF(kMargin, kMargin), (p.stacked ? tall : wide) * p.scale);
    p.onPaper = card.translated(printable.topLeft());
    p.inDevice = deviceOrigin + card.topLeft();
    return p;
}

CardMarks cardMarks(bool stacked)
{
    const QRectF card(0, 0, stacked ? ChartPanelWidth : 2 * ChartPanelWidth,
                      stacked ? 2 * ChartPanelHeight : ChartPanelHeight);
    CardMarks marks{card, QColor(185, 185, 185), 0.1, {}};
    const auto add = [&](const QPointF &a, const QPointF &b, const QColor &colour, double width,
                         Qt::PenStyle style = Qt::SolidLine) {
        marks.rules.append({QLineF(a, b), colour, width, style});
    };
    const double gap = kMarkGap;
    const double len = kMarkLen;
    for (const QPointF &corner : {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()}) {
        const double sx = corner.x() == card.left() ? -1 : 1;
        const double sy = corner.y() == card.top() ? -1 : 1;
        add(corner + QPointF(sx * gap, 0), corner + QPointF(sx * (gap + len), 0), Qt::black, 0.15);
        add(corner + QPointF(0, sy * gap), corner + QPointF(0, sy * (gap + len)), Qt::black, 0.15);
    }
    // The fold: dashed across the card, ticks outside it.
    const QPointF a = stacked ? QPointF(card.left(), card.center().y()) : QPointF(card.center().x(), card.top());
    const QPointF b = stacked ? QPointF(card.right(), card.center().y()) : QPointF(card.center().x(), card.bottom());
    const QPointF out = stacked ? QPointF(1, 0) : QPointF(0, 1);
    add(a, b, QColor(160, 160, 160), 0.12, Qt::DashLine);
    add(a - out * gap, a - out * (gap + len), Qt::black, 0.15);
    add(b + out * gap, b + out * (gap + len), Qt::black, 0.15);
    return marks;
}

QString chartFileName(const ChartData &data, const QString &extension)
{
    // Only the code's ASCII letters and digits: safe in a file name on any system.
    const auto code = [](const ChartSide &side) {
        QString kept;
        if (chosen(side))
            for (const QChar c : side.code)
                if (c.isLetterOrNumber() && c.unicode() < 0x80)
                    kept += c;
        return kept;
    };
    QStringList codes{code(data.origin), code(data.destination)};
    codes.removeAll(QString());
    QStringList parts{QStringLiteral("Travamint")};
    if (!codes.isEmpty())
        parts << codes.join(u'-');
    if (data.printed.isValid())
        parts << data.printed.toString(Qt::ISODate); // sorts by date, and reads alike everywhere
    const QString name = parts.join(u' ');
    return extension.isEmpty() ? name : name + u'.' + extension;
}

} // namespace travamint::card
