#include "ui/printchart.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "table/chartpanels.h"
#include "ui/chartpreview.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace travamint::ui {

namespace {

// The chart's own texts.
struct ChartTexts {
    Q_DECLARE_TR_FUNCTIONS(ChartTexts)

public:
    const QString arrow = QStringLiteral(" \u2192 ");
    const QString notChosen = tr("not chosen yet");
    const QString rateLine = tr("%1 USD = %2 %3"); // one, in the locale's digits, like the figures
    const QString noRate = tr("no rate");
    const QString builtIn = tr("built-in rate (mid-2001)");
    const QString typed = tr("your rate");
    const QString direct = tr("%1 %2 = %3 %4");
    const QString printed = tr("Printed %1");
    const QString notCalculated = tr("Equivalents not calculated yet");
    const QString refused = tr("These rates give figures too large to chart this way round.");
};

// Card geometry, in millimetres: two upright bank-card panels.
constexpr double kPanelW = 55.0;
constexpr double kPanelH = 85.0;
constexpr double kMargin = 6.0; // printable corner to card: room for the cut marks
constexpr double kMarkGap = 1.0;
constexpr double kMarkLen = 3.0;

// The figures: never below the smallest size that still reads at arm's length, unless a typed rate
// makes a figure too wide for the card at all.
constexpr double kMinFigurePoints = 7.0;
constexpr double kMaxFigurePoints = 10.0;

using platform::DestinationRed;
using platform::OriginGreen;
const QColor kShade(236, 236, 236);
const QColor kRule(150, 150, 150);
const QColor kMuted(90, 90, 90);

struct Placement {
    QRectF card;          // mm, from the printable area's top-left
    bool stacked = false; // panels one above the other
    double scale = 1.0;
};

Placement placeCard(const QSizeF &area)
{
    const QSizeF wide(2 * kPanelW, kPanelH);
    const QSizeF tall(kPanelW, 2 * kPanelH);
    const QSizeF room(area.width() - 2 * kMargin, area.height() - 2 * kMargin);
    const auto fit = [&](const QSizeF &s) {
        return std::min({1.0, room.width() / s.width(), room.height() / s.height()});
    };
    const double wideScale = fit(wide);
    const double tallScale = fit(tall);
    Placement p;
    p.stacked = wideScale < 1.0 && tallScale > wideScale;
    // A page too small for anything still gets a visible chart rather than none.
    p.scale = std::max(p.stacked ? tallScale : wideScale, 0.1);
    p.card = QRectF(QPointF(kMargin, kMargin), (p.stacked ? tall : wide) * p.scale);
    return p;
}

// The printable area in millimetres, and where it starts in the painter's coordinates. A full-page
// printer paints from the paper's corner, but its margins still say where ink can go.
struct PrintableArea {
    QRectF onPaper;
    QPointF deviceOrigin;
};

PrintableArea printableArea(const QPagedPaintDevice *device)
{
    const QPageLayout layout = device->pageLayout();
    const QRectF printable =
        layout.fullRect(QPageLayout::Millimeter).marginsRemoved(layout.margins(QPageLayout::Millimeter));
    const bool fromPaperCorner = layout.mode() == QPageLayout::FullPageMode;
    return {printable, fromPaperCorner ? printable.topLeft() : QPointF()};
}

// Typed text is drawn as it stands; only control characters would upset a one-line layout.
QString plainText(QString s)
{
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return s.trimmed();
}

// The narrow cut of the figures' face, for pairs whose figures are too long for the regular one.
QString narrowFamily()
{
    static const QString family = [] {
        const QString narrow = QStringLiteral("Liberation Sans Narrow");
        return QFontDatabase::families().contains(narrow) ? narrow : QString();
    }();
    return family;
}

class Painter {
public:
    Painter(QPainter &painter, QPaintDevice *device)
        : p(painter), m_device(device), m_perMm(device->logicalDpiX() / 25.4)
    {
    }

    double mm(double v) const { return v * m_perMm; }
    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, m_device); }
    double width(const QString &s, const QFont &font) const { return metrics(font).horizontalAdvance(s); }

    static QFont font(double points, bool bold = false, bool italic = false)
    {
        return platform::layoutFont(QStringLiteral("Arial"), points, bold, italic);
    }

    // Breaks text at blanks into lines of the width; a word longer than the width gets a line of its own.
    QStringList wrap(const QString &text, const QFont &font, double width) const
    {
        QTextLayout layout(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }

    // The largest size up to points, and not below floor, at which text wraps into at most maxLines.
    double fitWrapped(const QString &text, double points, double floor, double width, int maxLines,
                      bool bold = false) const
    {
        for (; points > floor; points -= 0.25)
            if (wrap(text, font(points, bold), width).size() <= maxLines)
                return points;
        return floor;
    }

    // The largest size up to points at which one line fits the width.
    double fitLine(const QString &text, const QFont &font, double width) const
    {
        const double advance = this->width(text, font);
        if (advance <= width)
            return font.pointSizeF();
        return font.pointSizeF() * width / advance * 0.995;
    }

    // One line on a baseline, aligned within [x, x + width]; returns its advance.
    double text(const QString &s, const QFont &font, const QColor &color, double x, double baseline, double width = 0,
                Qt::Alignment align = Qt::AlignLeft)
    {
        const double advance = this->width(s, font);
        double left = x;
        if (align & Qt::AlignRight)
            left = x + width - advance;
        else if (align & Qt::AlignHCenter)
            left = x + (width - advance) / 2;
        p.setFont(font);
        p.setPen(color);
        p.drawText(QPointF(left, baseline), s);
        return advance;
    }

    void line(const QPointF &a, const QPointF &b, const QColor &color, double widthMm,
              Qt::PenStyle style = Qt::SolidLine)
    {
        QPen pen(color, mm(widthMm), style, Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(a, b);
    }

    QPainter &p;

private:
    QPaintDevice *m_device;
    double m_perMm;
};

// One panel's direction: its sides in reading order and what the core made of them.
struct Direction {
    const ChartSide &from;
    const ChartSide &to;
    QColor fromColour;
    QColor toColour;
    ChartPanel panel;
};

QString codeOf(const ChartSide &side)
{
    return plainText(side.code);
}

bool chosen(const ChartSide &side)
{
    return !plainText(side.country).isEmpty();
}

// "1 USD = 3.6727 AED", with the rate as read, or as typed when it could not be read.
QString rateLine(const ChartTexts &texts, const ChartSide &side, const QString &read)
{
    const QString rate = read.isEmpty() ? plainText(side.rateText) : read;
    return rate.isEmpty() ? texts.noRate : texts.rateLine.arg(QLocale().toString(1), rate, codeOf(side));
}

// Draws the heading and returns the y below it.
double drawHeading(Painter &d, const ChartTexts &texts, const Direction &dir, const QDate &printed, const QRectF &inner)
{
    double y = inner.top();
    // The date in a form that reads alike in every language and cannot be taken for another day.
    const QString date =
        printed.isValid() ? texts.printed.arg(QLocale::c().toString(printed, QStringLiteral("d MMM yyyy"))) : QString();
    const QFont dateFont = Painter::font(6);
    const double dateWidth = d.width(date, dateFont);

    // The codes, large, with the arrow of direction.
    const QString from = chosen(dir.from) ? codeOf(dir.from) : QStringLiteral("?");
    const QString to = chosen(dir.to) ? codeOf(dir.to) : QStringLiteral("?");
    QFont codes = Painter::font(12, true);
    codes.setPointSizeF(std::min(12.0, d.fitLine(from + texts.arrow + to, codes, inner.width() - dateWidth - d.mm(2))));
    const QFontMetricsF codeMetrics = d.metrics(codes);
    const double codeBaseline = y + codeMetrics.ascent();
    double x = inner.left();
    x += d.text(from, codes, dir.fromColour, x, codeBaseline);
    x += d.text(texts.arrow, codes, Qt::black, x, codeBaseline);
    d.text(to, codes, dir.toColour, x, codeBaseline);
    d.text(date, dateFont, kMuted, inner.left(), codeBaseline, inner.width(), Qt::AlignRight);
    y += codeMetrics.height() + d.mm(0.4);

    // The currencies' names, wrapped onto two lines at most, smaller when that is not enough.
    const auto nameOf = [&](const ChartSide &side) {
        const QString name = plainText(side.name);
        return !chosen(side) ? texts.notChosen : name.isEmpty() ? codeOf(side) : name;
    };
    const QString names = nameOf(dir.from) + texts.arrow + nameOf(dir.to);
    const QFont nameFont = Painter::font(d.fitWrapped(names, 7.5, 5.5, inner.width(), 2, true), true);
    const QFontMetricsF nameMetrics = d.metrics(nameFont);
    for (const QString &line : d.wrap(names, nameFont, inner.width())) {
        QFont shown = nameFont;
        shown.setPointSizeF(d.fitLine(line, nameFont, inner.width()));
        d.text(line, shown, Qt::black, inner.left(), y + nameMetrics.ascent());
        y += nameMetrics.lineSpacing();
    }
    y += d.mm(0.6);

    // Both rates as used, each marked where it came from; both lines at one size, the wider one fitting.
    struct RateLine {
        QString rate;
        QString mark;
    };
    QList<RateLine> rates;
    for (const auto &[side, read] : {std::pair{&dir.from, dir.panel.fromRate}, std::pair{&dir.to, dir.panel.toRate}})
        if (chosen(*side))
            rates.append({rateLine(texts, *side, read), plainText(side->rateText).isEmpty() ? QString()
                                                        : side->builtInRate                 ? texts.builtIn
                                                                                            : texts.typed});
    const double gap = d.mm(1.5);
    double scale = 1.0;
    for (const RateLine &r : rates) {
        const double both = d.width(r.rate, Painter::font(7)) + gap + d.width(r.mark, Painter::font(6.5, false, true));
        scale = std::min(scale, inner.width() / both * 0.99);
    }
    scale = std::max(scale, 0.8);
    const QFont rateFont = Painter::font(7 * scale);
    const QFont markFont = Painter::font(6.5 * scale, false, true);
    const QFontMetricsF rateMetrics = d.metrics(rateFont);
    for (const RateLine &r : rates) {
        const double baseline = y + rateMetrics.ascent();
        // Only a typed text runs wider than the panel on its own; it is drawn smaller, whole.
        QFont lineFont = rateFont;
        lineFont.setPointSizeF(d.fitLine(r.rate, rateFont, inner.width()));
        const double lineWidth = d.text(r.rate, lineFont, Qt::black, inner.left(), baseline);
        if (lineWidth + gap + d.width(r.mark, markFont) > inner.width()) {
            // A typed rate too long to share its line: the mark goes below it.
            y += rateMetrics.lineSpacing();
            QFont font = markFont;
            font.setPointSizeF(d.fitLine(r.mark, markFont, inner.width()));
            d.text(r.mark, font, kMuted, inner.left(), y + rateMetrics.ascent(), inner.width(), Qt::AlignRight);
        } else {
            d.text(r.mark, markFont, kMuted, inner.left(), baseline, inner.width(), Qt::AlignRight);
        }
        y += rateMetrics.lineSpacing();
    }
    y += d.mm(0.3);

    // The direct rate, or why there are no equivalents.
    QString direct;
    if (dir.panel.state == ChartPanel::State::Calculated)
        direct = texts.direct.arg(QLocale().toString(1), codeOf(dir.from), dir.panel.directRate, codeOf(dir.to));
    else if (dir.panel.state == ChartPanel::State::NotCalculated)
        direct = texts.notCalculated;
    if (!direct.isEmpty()) {
        QFont font = Painter::font(8, true);
        font.setPointSizeF(d.fitLine(direct, font, inner.width()));
        const QFontMetricsF m = d.metrics(font);
        d.text(direct, font, Qt::black, inner.left(), y + m.ascent());
        y += m.lineSpacing();
    }
    return y + d.mm(0.6);
}

// The figures' face and size, and the columns' widths, for the widest figures of a panel.
struct BodyFit {
    QFont font;
    std::array<double, TableColumns> widths{};
};

BodyFit fitBody(const Painter &d, const std::array<QStringList, TableColumns> &columns,
                const std::array<double, TableColumns> &minimum, double width,
                const std::array<double, TableColumns - 1> &gaps, double heightPoints)
{
    const double room = width - gaps[0] - gaps[1] - gaps[2];
    const auto widthsAt = [&](const QFont &font) {
        std::array<double, TableColumns> widths = minimum;
        for (int c = 0; c < TableColumns; ++c)
            for (const QString &s : columns[c])
                widths[c] = std::max(widths[c], d.width(s, font));
        return widths;
    };
    const auto total = [](const std::array<double, TableColumns> &w) { return w[0] + w[1] + w[2] + w[3]; };
    const double top = std::clamp(heightPoints, kMinFigurePoints, kMaxFigurePoints);
    QStringList families{Painter::font(top).family()};
    if (!narrowFamily().isEmpty())
        families << narrowFamily();
    BodyFit fit;
    bool fits = false;
    for (const QString &family : families) {
        fit.font = QFont(family);
        // From the largest size down, the first at which every figure fits.
        for (double points = top; points >= kMinFigurePoints && !fits; points -= 0.25) {
            fit.font.setPointSizeF(points);
            fit.widths = widthsAt(fit.font);
            fits = total(fit.widths) <= room;
        }
        if (fits)
            break;
    }
    // Still too wide at the smallest size: the columns share the room, and a figure wider than its
    // column is drawn smaller, whole.
    if (!fits) {
        fit.font.setPointSizeF(kMinFigurePoints);
        fit.widths = widthsAt(fit.font);
        const double sum = total(fit.widths);
        for (double &w : fit.widths)
            w *= room / sum;
    }
    // Room to spare goes to the equivalents, whose figures vary most in length.
    const double spare = room - total(fit.widths);
    if (spare > 0) {
        fit.widths[1] += spare / 2;
        fit.widths[3] += spare / 2;
    }
    return fit;
}

void drawBody(Painter &d, const ChartTexts &texts, const Direction &dir, const QRectF &area,
              const std::array<QStringList, TableColumns> &columns)
{
    const auto accentOf = [&](int c) { return c % 2 == 0 ? dir.fromColour : dir.toColour; };
    const auto codeOfColumn = [&](int c) { return codeOf(c % 2 == 0 ? dir.from : dir.to); };

    if (dir.panel.state == ChartPanel::State::Refused || columns[0].isEmpty()) {
        // No figures rather than wrong ones.
        const QString note = dir.panel.state == ChartPanel::State::Refused ? texts.refused : QString();
        if (note.isEmpty())
            return;
        const QFont font = Painter::font(8, true);
        const QFontMetricsF m = d.metrics(font);
        double y = area.top() + d.mm(4);
        for (const QString &line : d.wrap(note, font, area.width())) {
            d.text(line, font, Qt::black, area.left(), y + m.ascent(), area.width(), Qt::AlignHCenter);
            y += m.lineSpacing();
        }
        return;
    }

    // The codes over their columns.
    const QFont headFont = Painter::font(7, true);
    const QFontMetricsF headMetrics = d.metrics(headFont);
    const double headBaseline = area.top() + headMetrics.ascent();
    const double ruleY = area.top() + headMetrics.height() + d.mm(0.3);
    const double bodyTop = ruleY + d.mm(0.5);
    const double pitch = (area.bottom() - bodyTop) / AmountRows;
    // Digits have no descenders: most of the pitch can go to their height.
    const double heightPoints = pitch * 0.95 / d.mm(25.4 / 72);
    const std::array<double, TableColumns - 1> gaps{d.mm(1.8), d.mm(3.2), d.mm(1.8)};
    std::array<double, TableColumns> minimum{};
    for (int c = 0; c < TableColumns; ++c)
        minimum[c] = d.width(codeOfColumn(c), headFont);
    const BodyFit fit = fitBody(d, columns, minimum, area.width(), gaps, heightPoints);

    std::array<double, TableColumns + 1> edges{area.left()};
    for (int c = 0; c < TableColumns; ++c)
        edges[c + 1] = edges[c] + fit.widths[c] + (c < TableColumns - 1 ? gaps[c] : 0);
    const auto right = [&](int c) { return edges[c] + fit.widths[c]; };
    for (int c = 0; c < TableColumns; ++c) {
        QFont font = headFont;
        font.setPointSizeF(std::min(7.0, d.fitLine(codeOfColumn(c), headFont, fit.widths[c])));
        d.text(codeOfColumn(c), font, accentOf(c), edges[c], headBaseline, fit.widths[c], Qt::AlignRight);
        d.line(QPointF(edges[c], ruleY), QPointF(right(c), ruleY), accentOf(c), 0.35);
    }

    d.p.setPen(Qt::NoPen);
    d.p.setBrush(kShade);
    for (int r = 0; r < AmountRows; r += 2)
        d.p.drawRect(QRectF(area.left() - d.mm(0.8), bodyTop + r * pitch, area.width() + d.mm(1.6), pitch));
    d.p.setBrush(Qt::NoBrush);
    const QFontMetricsF bodyMetrics = d.metrics(fit.font);
    for (int r = 0; r < AmountRows; ++r) {
        // Centre the digits, which have no descenders, rather than the font's full height.
        const double baseline = bodyTop + r * pitch + (pitch + bodyMetrics.capHeight()) / 2;
        for (int c = 0; c < TableColumns; ++c) {
            const QString figure = columns[c].value(r);
            QFont font = fit.font;
            font.setPointSizeF(d.fitLine(figure, fit.font, fit.widths[c]));
            d.text(figure, font, Qt::black, edges[c], baseline, fit.widths[c], Qt::AlignRight);
        }
    }
    // The two series side by side: a thin line keeps them apart.
    const double between = (right(1) + edges[2]) / 2;
    d.line(QPointF(between, area.top()), QPointF(between, area.bottom()), kRule, 0.15);
}

void drawPanel(Painter &d, const QRectF &panel, const Direction &dir, const QDate &printed,
               const std::array<QStringList, TableColumns> &columns)
{
    const ChartTexts texts;
    const QRectF inner = panel.adjusted(d.mm(2.6), d.mm(2.6), -d.mm(2.6), -d.mm(2.4));
    const double y = drawHeading(d, texts, dir, printed, inner);
    drawBody(d, texts, dir, QRectF(inner.left(), y, inner.width(), inner.bottom() - y), columns);
}

void drawMarks(Painter &d, const QRectF &card, bool stacked)
{
    const double gap = d.mm(kMarkGap);
    const double len = d.mm(kMarkLen);
    d.p.setPen(QPen(QColor(185, 185, 185), d.mm(0.1)));
    d.p.setBrush(Qt::NoBrush);
    d.p.drawRect(card);
    for (const QPointF &corner : {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()}) {
        const double sx = corner.x() == card.left() ? -1 : 1;
        const double sy = corner.y() == card.top() ? -1 : 1;
        d.line(corner + QPointF(sx * gap, 0), corner + QPointF(sx * (gap + len), 0), Qt::black, 0.15);
        d.line(corner + QPointF(0, sy * gap), corner + QPointF(0, sy * (gap + len)), Qt::black, 0.15);
    }
    // The fold: dashed across the card, ticks outside it.
    const QPointF a = stacked ? QPointF(card.left(), card.center().y()) : QPointF(card.center().x(), card.top());
    const QPointF b = stacked ? QPointF(card.right(), card.center().y()) : QPointF(card.center().x(), card.bottom());
    const QPointF out = stacked ? QPointF(1, 0) : QPointF(0, 1);
    d.line(a, b, QColor(160, 160, 160), 0.12, Qt::DashLine);
    d.line(a - out * gap, a - out * (gap + len), Qt::black, 0.15);
    d.line(b + out * gap, b + out * (gap + len), Qt::black, 0.15);
}

// The front's amounts before Calculate are the ones the window shows.
std::array<QStringList, TableColumns> tableColumns(const ChartData &data)
{
    std::array<QStringList, TableColumns> columns;
    for (int c = 0; c < TableColumns; ++c)
        for (int r = 1; r < TableRows; ++r)
            columns[c] << plainText(data.cells[r][c]);
    if (std::all_of(columns[0].cbegin(), columns[0].cend(), [](const QString &s) { return s.isEmpty(); }))
        columns[0].clear();
    return columns;
}

} // namespace

QRectF chartRectMm(const QPagedPaintDevice *device)
{
    const PrintableArea area = printableArea(device);
    return placeCard(area.onPaper.size()).card.translated(area.onPaper.topLeft());
}

void renderChart(QPagedPaintDevice *device, const ChartData &data)
{
    const PrintableArea area = printableArea(device);
    const Placement place = placeCard(area.onPaper.size());
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    Painter d(painter, device);
    painter.translate(d.mm(area.deviceOrigin.x() + place.card.left()), d.mm(area.deviceOrigin.y() + place.card.top()));
    painter.scale(place.scale, place.scale);

    const Direction front{data.origin, data.destination, OriginGreen, DestinationRed,
                          chartPanel(data.input, data.calculated)};
    const Direction back{data.destination, data.origin, DestinationRed, OriginGreen,
                         chartPanel(swapSides(data.input), data.calculated)};
    const std::array<QStringList, TableColumns> frontColumns =
        data.calculated ? front.panel.columns : tableColumns(data);

    const QSizeF panel(d.mm(kPanelW), d.mm(kPanelH));
    const QRectF first(QPointF(0, 0), panel);
    const QRectF second(place.stacked ? QPointF(0, panel.height()) : QPointF(panel.width(), 0), panel);
    drawPanel(d, first, front, data.printed, frontColumns);
    drawPanel(d, second, back, data.printed, back.panel.columns);
    drawMarks(d, first.united(second), place.stacked);
}

void printChart(QWidget *owner, const ChartData &data)
{
    ChartPreview *preview = ChartPreview::of(owner);
    std::unique_ptr<ChartPreview> orphan;
    if (!preview) {
        preview = new ChartPreview(owner);
        if (!owner)
            orphan.reset(preview);
    }
    preview->setChart(data);
    preview->exec();
}

} // namespace travamint::ui
