#include "ui/printchart.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "ui/chartpreview.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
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
    const QString title = tr("Travamint");
    const QString subtitle = tr("Wallet currency chart");
    const QString from = tr("From");
    const QString to = tr("To");
    const QString notChosen = tr("Not chosen yet");
    const QString rateLine = tr("1 USD = %1 %2");
    const QString noRate = tr("No rate");
    const QString builtIn = tr("built-in rate");
    const QString typed = tr("your rate");
    const QString printed = tr("Printed %1");
    const QString notCalculated = tr("Equivalents not calculated yet");
};

constexpr double kBodyPoints = 6.0; // the table's largest type size; it shrinks for wide numbers

// Card geometry, in millimetres.
constexpr double kPanelW = 85.0;
constexpr double kPanelH = 55.0;
constexpr double kMargin = 6.0; // printable corner to card: room for the cut marks
constexpr double kMarkGap = 1.0;
constexpr double kMarkLen = 3.0;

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
    return s;
}

class Painter {
public:
    Painter(QPainter &painter, QPaintDevice *device)
        : p(painter), m_device(device), m_perMm(device->logicalDpiX() / 25.4)
    {
    }

    double mm(double v) const { return v * m_perMm; }
    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, m_device); }

    static QFont font(double points, bool bold = false, bool italic = false)
    {
        return platform::layoutFont(QStringLiteral("Arial"), points, bold, italic);
    }

    // Breaks text at blanks into at most maxLines lines of the width, eliding what still does not fit.
    QStringList wrap(const QString &text, const QFont &font, double width, int maxLines) const
    {
        QTextLayout layout(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        while (lines.size() < maxLines) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            if (lines.size() == maxLines - 1) {
                lines << metrics(font).elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
                break;
            }
            lines << metrics(font).elidedText(text.mid(line.textStart(), line.textLength()).trimmed(), Qt::ElideRight,
                                              width);
        }
        layout.endLayout();
        return lines;
    }

    // One line on a baseline, aligned within [x, x + width].
    void text(const QString &s, const QFont &font, const QColor &color, double x, double baseline, double width,
              Qt::Alignment align = Qt::AlignLeft)
    {
        const double advance = metrics(font).horizontalAdvance(s);
        double left = x;
        if (align & Qt::AlignRight)
            left = x + width - advance;
        else if (align & Qt::AlignHCenter)
            left = x + (width - advance) / 2;
        if (measuring)
            return;
        p.setFont(font);
        p.setPen(color);
        p.drawText(QPointF(left, baseline), s);
    }

    void line(const QPointF &a, const QPointF &b, const QColor &color, double widthMm,
              Qt::PenStyle style = Qt::SolidLine)
    {
        QPen pen(color, mm(widthMm), style, Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(a, b);
    }

    QPainter &p;
    bool measuring = false; // lay out without drawing

private:
    QPaintDevice *m_device;
    double m_perMm;
};

void drawIcon(QPainter &p, const QRectF &box)
{
    static const QString path = QStringLiteral(":/travamint.svg");
    if (!QFile::exists(path))
        return;
    QSvgRenderer icon(path);
    if (icon.isValid())
        icon.render(&p, box);
}

// Draws one side's block and returns the y below it.
double drawSide(Painter &d, const ChartTexts &texts, const QString &label, const ChartSide &side, const QColor &accent,
                double x, double y, double width)
{
    QFont labelFont = Painter::font(5.5, true);
    labelFont.setCapitalization(QFont::AllUppercase);
    labelFont.setLetterSpacing(QFont::PercentageSpacing, 112);
    const QFontMetricsF labelMetrics = d.metrics(labelFont);
    d.text(label, labelFont, accent, x, y + labelMetrics.ascent(), width);
    y += labelMetrics.height() + d.mm(0.3);

    const QString country = plainText(side.country).trimmed();
    if (country.isEmpty()) {
        const QFont missing = Painter::font(8, false, true);
        d.text(texts.notChosen, missing, kMuted, x, y + d.metrics(missing).ascent(), width);
        return y + d.metrics(missing).height();
    }

    const QFont nameFont = Painter::font(9, true);
    const QFontMetricsF nameMetrics = d.metrics(nameFont);
    for (const QString &line : d.wrap(country, nameFont, width, 2)) {
        d.text(line, nameFont, accent, x, y + nameMetrics.ascent(), width);
        y += nameMetrics.lineSpacing();
    }
    y += d.mm(0.3);

    const QFont rateFont = Painter::font(7);
    const QFont markFont = Painter::font(6, false, true);
    const QFontMetricsF rateMetrics = d.metrics(rateFont);
    const QString rate = plainText(side.rateText).trimmed();
    const QString mark = rate.isEmpty() ? QString() : side.builtInRate ? texts.builtIn : texts.typed;
    const double markWidth = d.metrics(markFont).horizontalAdvance(mark);
    const QString rateLine = rate.isEmpty() ? texts.noRate : texts.rateLine.arg(rate, plainText(side.code).trimmed());
    const double baseline = y + rateMetrics.ascent();
    const double rateRoom = width - markWidth - d.mm(2);
    d.text(rateMetrics.elidedText(rateLine, Qt::ElideRight, rateRoom), rateFont, Qt::black, x, baseline, rateRoom);
    d.text(mark, markFont, kMuted, x, baseline, width, Qt::AlignRight);
    return y + rateMetrics.height();
}

void drawInfoPanel(Painter &d, const QRectF &panel, const ChartData &data)
{
    const ChartTexts texts;
    const QRectF inner = panel.adjusted(d.mm(4), d.mm(3.5), -d.mm(4), -d.mm(3));
    double y = inner.top();

    const double iconSize = d.mm(7.5);
    drawIcon(d.p, QRectF(inner.left(), y, iconSize, iconSize));
    const double textLeft = inner.left() + iconSize + d.mm(2.2);
    const double textWidth = inner.right() - textLeft;
    d.text(texts.title, Painter::font(14, true), Qt::black, textLeft, y + d.mm(4.6), textWidth);
    d.text(texts.subtitle, Painter::font(6.5), kMuted, textLeft, y + iconSize - d.mm(0.2), textWidth);
    y += iconSize + d.mm(1.8);
    d.line(QPointF(inner.left(), y), QPointF(inner.right(), y), kRule, 0.2);

    // The foot: the date, and a warning when the table is not complete yet.
    const QFont dateFont = Painter::font(6);
    const QFont noteFont = Painter::font(6.5, true);
    const QFontMetricsF dateMetrics = d.metrics(dateFont);
    const QString date =
        data.printed.isValid() ? texts.printed.arg(QLocale().toString(data.printed, QLocale::LongFormat)) : QString();
    const QString note = data.calculated ? QString() : texts.notCalculated;
    const double baseline = inner.bottom() - dateMetrics.descent();
    const double both = dateMetrics.horizontalAdvance(date) + d.metrics(noteFont).horizontalAdvance(note);
    const double noteBaseline = both + d.mm(3) <= inner.width() ? baseline : baseline - dateMetrics.lineSpacing();
    d.text(dateMetrics.elidedText(date, Qt::ElideRight, inner.width()), dateFont, kMuted, inner.left(), baseline,
           inner.width());
    d.text(note, noteFont, Qt::black, inner.left(), noteBaseline, inner.width(), Qt::AlignRight);
    const double footTop = noteBaseline - d.metrics(noteFont).ascent();

    // The two sides share out the room between the rule and the foot.
    const auto side = [&](const QString &label, const ChartSide &s, const QColor &accent, double top) {
        return drawSide(d, texts, label, s, accent, inner.left(), top, inner.width()) - top;
    };
    d.measuring = true;
    const double heights =
        side(texts.from, data.origin, OriginGreen, 0) + side(texts.to, data.destination, DestinationRed, 0);
    d.measuring = false;
    const double gap = std::clamp((footTop - y - heights) / 3, d.mm(1.5), d.mm(4.5));
    y += gap;
    y += side(texts.from, data.origin, OriginGreen, y) + gap;
    side(texts.to, data.destination, DestinationRed, y);
}

// Column widths that show every cell whole: the body font shrinks until the widest numbers fit.
struct TableFit {
    double points = kBodyPoints;
    std::array<double, TableColumns> widths{};
};

TableFit fitTable(const Painter &d, const ChartData &data, double width, double pad)
{
    const double minWidth = d.mm(13);
    TableFit fit;
    std::array<double, TableColumns> natural{};
    for (double points = kBodyPoints; points >= 4.0; points -= 0.25) {
        const QFontMetricsF m = d.metrics(Painter::font(points));
        double total = 0;
        for (int c = 0; c < TableColumns; ++c) {
            natural[c] = 2 * pad;
            for (std::size_t r = 1; r < data.cells.size(); ++r)
                natural[c] = std::max(natural[c], m.horizontalAdvance(plainText(data.cells[r][c])) + 2 * pad);
            natural[c] = std::max(natural[c], minWidth);
            fit.widths[c] = natural[c];
            total += fit.widths[c];
        }
        fit.points = points;
        if (total <= width) {
            for (double &w : fit.widths)
                w += (width - total) / TableColumns;
            return fit;
        }
    }
    // Still too wide at the smallest legible size: columns that fit keep their width, the widest share
    // what is left and elide.
    std::array<bool, TableColumns> settled{};
    double left = width;
    int open = TableColumns;
    for (bool changed = true; changed && open > 0;) {
        changed = false;
        for (int c = 0; c < TableColumns; ++c) {
            if (!settled[c] && natural[c] <= left / open) {
                fit.widths[c] = natural[c];
                settled[c] = true;
                left -= natural[c];
                --open;
                changed = true;
            }
        }
    }
    for (int c = 0; c < TableColumns; ++c)
        if (!settled[c])
            fit.widths[c] = left / open;
    return fit;
}

void drawTablePanel(Painter &d, const QRectF &panel, const ChartData &data)
{
    const QRectF inner = panel.adjusted(d.mm(2.5), d.mm(2.8), -d.mm(2.5), -d.mm(2.5));
    const double pad = d.mm(0.8);
    const TableFit fit = fitTable(d, data, inner.width(), pad);
    std::array<double, TableColumns + 1> edges{inner.left()};
    for (int c = 0; c < TableColumns; ++c)
        edges[c + 1] = edges[c] + fit.widths[c];
    const auto sideOf = [&](int c) -> const ChartSide & { return c % 2 == 0 ? data.origin : data.destination; };
    const auto accentOf = [](int c) { return c % 2 == 0 ? OriginGreen : DestinationRed; };

    // Header: the country over its columns, wrapped onto two lines at most, its code beneath.
    const QFont headFont = Painter::font(5.5, true);
    const QFont codeFont = Painter::font(5.5);
    const QFontMetricsF headMetrics = d.metrics(headFont);
    std::array<QStringList, TableColumns> heads;
    qsizetype headLines = 1;
    for (int c = 0; c < TableColumns; ++c) {
        const QString name = plainText(data.cells[0][c]).trimmed();
        heads[c] = name.isEmpty() ? QStringList() : d.wrap(name, headFont, fit.widths[c] - 2 * pad, 2);
        headLines = std::max(headLines, heads[c].size());
    }
    const double codeTop = inner.top() + headLines * headMetrics.lineSpacing();
    for (int c = 0; c < TableColumns; ++c) {
        const double x = edges[c] + pad;
        const double w = fit.widths[c] - 2 * pad;
        // Bottom-aligned, so a one-line name sits right above its code.
        double baseline = codeTop - (heads[c].size() - 1) * headMetrics.lineSpacing() - headMetrics.descent();
        for (const QString &line : heads[c]) {
            d.text(line, headFont, accentOf(c), x, baseline, w, Qt::AlignRight);
            baseline += headMetrics.lineSpacing();
        }
        const QString code = plainText(sideOf(c).code).trimmed();
        const QString shown = d.metrics(codeFont).elidedText(code, Qt::ElideRight, w);
        d.text(shown, codeFont, kMuted, x, codeTop + d.metrics(codeFont).ascent(), w, Qt::AlignRight);
    }
    const double ruleY = codeTop + d.metrics(codeFont).height() + d.mm(0.5);
    for (int c = 0; c < TableColumns; ++c)
        d.line(QPointF(edges[c] + pad / 2, ruleY), QPointF(edges[c + 1] - pad / 2, ruleY), accentOf(c), 0.35);

    // Body: 20 rows, every other one shaded, numbers right-aligned.
    const double bodyTop = ruleY + d.mm(0.6);
    const int rows = int(data.cells.size()) - 1;
    const double pitch = (inner.bottom() - bodyTop) / rows;
    const QFont bodyFont = Painter::font(fit.points);
    const QFontMetricsF bodyMetrics = d.metrics(bodyFont);
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(kShade);
    for (int r = 1; r <= rows; r += 2)
        d.p.drawRect(QRectF(inner.left(), bodyTop + (r - 1) * pitch, inner.width(), pitch));
    d.p.setBrush(Qt::NoBrush);
    for (int r = 1; r <= rows; ++r) {
        // Centre the digits, which have no descenders, rather than the font's full height.
        const double baseline = bodyTop + (r - 1) * pitch + (pitch + bodyMetrics.capHeight()) / 2;
        for (int c = 0; c < TableColumns; ++c) {
            const double w = fit.widths[c] - 2 * pad;
            const QString cell = bodyMetrics.elidedText(plainText(data.cells[r][c]).trimmed(), Qt::ElideRight, w);
            d.text(cell, bodyFont, Qt::black, edges[c] + pad, baseline, w, Qt::AlignRight);
        }
    }
    // The two series side by side: a thin line keeps them apart.
    d.line(QPointF(edges[2], inner.top()), QPointF(edges[2], inner.bottom()), kRule, 0.15);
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

    const QSizeF panel(d.mm(kPanelW), d.mm(kPanelH));
    const QRectF info(QPointF(0, 0), panel);
    const QRectF table(place.stacked ? QPointF(0, panel.height()) : QPointF(panel.width(), 0), panel);
    drawInfoPanel(d, info, data);
    drawTablePanel(d, table, data);
    drawMarks(d, info.united(table), place.stacked);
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
