// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartmeasure.h"

#include "drawing/fonts.h"

#include <QHash>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>

namespace travamint::card {

namespace {

// Where a text must show whole, it takes any size that does it.
constexpr double kWholeAtAnySize = 1.0;

// A font as a key: equal fonts measure alike. Qt's own hash of a font leaves its point size out, and
// the sizes a fitting tries differ in that alone.
struct FontKey {
    QFont font;
    bool operator==(const FontKey &other) const { return font == other.font; }
};

size_t qHash(const FontKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.font.pointSizeF(), key.font.pixelSize());
}

struct WrapKey {
    QString text;
    FontKey font;
    double width;
    bool operator==(const WrapKey &other) const = default;
};

size_t qHash(const WrapKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width);
}

} // namespace

struct ChartMeasure::Measured {
    struct Face {
        QFontMetricsF metrics;
        QHash<QString, double> widths; // mm
    };
    QHash<FontKey, Face> faces;
    QHash<WrapKey, QStringList> wrapped;

    Face &face(const QFont &font, const QPaintDevice *device)
    {
        auto found = faces.find(FontKey{font});
        if (found == faces.end())
            found = faces.insert(FontKey{font}, {QFontMetricsF(font, device), {}});
        return *found;
    }
};

QFont chartFont(double points, bool bold, bool italic)
{
    return drawing::layoutFont(QStringLiteral("Arial"), points, bold, italic);
}

ChartMeasure::ChartMeasure(const QPaintDevice &device)
    : m_device(&device), m_perMm(device.logicalDpiX() / 25.4), m_measured(std::make_unique<Measured>())
{
}

ChartMeasure::~ChartMeasure() = default;

QFontMetricsF ChartMeasure::metrics(const QFont &font) const
{
    return m_measured->face(font, m_device).metrics;
}

double ChartMeasure::width(const QString &s, const QFont &font) const
{
    Measured::Face &face = m_measured->face(font, m_device);
    auto found = face.widths.constFind(s);
    if (found == face.widths.cend())
        found = face.widths.insert(s, mm(face.metrics.horizontalAdvance(s)));
    return *found;
}

QStringList ChartMeasure::wrap(const QString &text, const QFont &font, double width) const
{
    const WrapKey key{text, {font}, width};
    if (const auto found = m_measured->wrapped.constFind(key); found != m_measured->wrapped.cend())
        return *found;
    QTextLayout layout(text, font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * m_perMm);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    m_measured->wrapped.insert(key, lines);
    return lines;
}

double ChartMeasure::fitWrapped(const QString &text, double points, double floor, double width, int maxLines,
                                bool bold) const
{
    // A line too many: the text is too large by at least as much as it overruns the lines it may
    // take end to end, and by a step in any case.
    const auto overflow = [&](const QFont &font) {
        if (wrap(text, font, width).size() <= maxLines)
            return 1.0;
        return std::max(1.01, this->width(text, font) / (maxLines * width));
    };
    return drawing::shrinkToFit(chartFont(points, bold), floor, overflow).pointSizeF();
}

double ChartMeasure::fitLine(const QString &text, const QFont &font, double width) const
{
    return drawing::shrinkToFit(font, kWholeAtAnySize, [&](const QFont &f) { return this->width(text, f) / width; })
        .pointSizeF();
}

QFont ChartMeasure::fitted(const QString &text, const QFont &font, double width) const
{
    QFont shown = font;
    shown.setPointSizeF(fitLine(text, font, width));
    return shown;
}

ChartText ChartMeasure::text(const QString &s, const QFont &font, const QColor &colour, double x, double baseline,
                             double width, Qt::Alignment align) const
{
    const QFontMetricsF m = metrics(font);
    const double advance = this->width(s, font);
    double left = x;
    if (align & Qt::AlignRight)
        left = x + width - advance;
    else if (align & Qt::AlignHCenter)
        left = x + (width - advance) / 2;
    return {s, font, colour, QPointF(left, baseline), advance, mm(m.ascent()), mm(m.descent())};
}

} // namespace travamint::card
