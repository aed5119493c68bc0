// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QLocale>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace travamint::drawing {

namespace {

// The first of the candidates that is installed, looked up once per family. Naming an installed
// family spares the font matcher its fallback search, a good part of the start-up time.
QString installedFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(family);
    if (found != resolved.cend())
        return *found;
    QStringList candidates{family};
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif"))
        candidates << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    else if (family == QLatin1String("Comic Sans MS"))
        candidates << QStringLiteral("Comic Neue") << QStringLiteral("DejaVu Sans");
    // The plain list: hasFamily() would ask fontconfig to resolve every missing name as an alias.
    const QStringList installed = QFontDatabase::families();
    QString chosen = family;
    for (const QString &candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            chosen = candidate;
            break;
        }
    }
    resolved.insert(family, chosen);
    return chosen;
}

// The families of the faces that draw the text in the font, run by run as the device lays it out, and
// their styles when asked; empty when a part of it no installed face draws. Such a part comes from Qt's
// box engine, which has no font tables and no family either (asking it for one crashed), or as a real
// face's empty glyphs.
QStringList drawingFamilies(const QString &text, const QFont &font, const QPaintDevice *device,
                            QStringList *styles = nullptr)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (!raw.isValid() || raw.fontTable("cmap").isEmpty() || run.glyphIndexes().contains(0))
            return {};
        families << raw.familyName();
        if (styles)
            *styles << raw.styleName();
    }
    return families;
}

} // namespace

QFont layoutFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont font(installedFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont faceDrawing(const QFont &font, const QString &text)
{
    // Every face draws ASCII; what is in question is the rest, each character once.
    QList<char32_t> rest;
    for (const char32_t c : text.toUcs4())
        if (c >= 0x80 && !QChar::isSpace(c) && !rest.contains(c))
            rest << c;
    if (rest.isEmpty())
        return font;
    std::sort(rest.begin(), rest.end());
    const QString sample = QString::fromUcs4(rest.constData(), rest.size());
    // Empty: the font's own face draws them, or none does.
    struct Face {
        QString family;
        QString style;
        bool slanted = false;
    };
    static QHash<QString, Face> faces;
    const QString key =
        QStringList{font.family(), QString::number(font.weight()), QString::number(font.italic()), sample}.join(u'|');
    auto found = faces.constFind(key);
    if (found == faces.cend()) {
        Face face;
        QFont upright = font;
        upright.setItalic(false);
        QStringList styles;
        if (const QStringList families = drawingFamilies(sample, upright, nullptr, &styles);
            drawingFamilies(sample, font, nullptr).isEmpty() && !families.isEmpty()) {
            QFont candidate = upright;
            candidate.setFamily(families.first());
            candidate.setStyleName(styles.first());
            // Slanted where Qt can slant that face, upright where it cannot.
            for (const bool slanted : {font.italic(), false}) {
                candidate.setItalic(slanted);
                if (!drawingFamilies(sample, candidate, nullptr).isEmpty()) {
                    face = {candidate.family(), candidate.styleName(), slanted};
                    break;
                }
            }
        }
        found = faces.insert(key, face);
    }
    if (found->family.isEmpty())
        return font;
    QFont drawing = font;
    drawing.setFamily(found->family);
    drawing.setStyleName(found->style);
    drawing.setItalic(found->slanted);
    return drawing;
}

QString narrowFamily()
{
    static const QString family = [] {
        const QString narrow = QStringLiteral("Liberation Sans Narrow");
        return QFontDatabase::families().contains(narrow) ? narrow : QString();
    }();
    return family;
}

QList<QFont> figureFaces(const QFont &font, const QString &sample, const QPaintDevice *device)
{
    QList<QFont> faces{font};
    if (!narrowFamily().isEmpty()) {
        faces << font;
        faces.last().setFamily(narrowFamily());
    }
    const QString drawing = drawingFamilies(sample, faces.last(), device).value(0);
    if (!drawing.isEmpty() && drawing != faces.last().family()) {
        faces << font;
        faces.last().setFamily(drawing);
        faces.last().setStretch(QFont::Condensed);
    }
    return faces;
}

bool drawsDigits(const QLocale &locale)
{
    static QHash<QString, bool> drawn;
    const QString zero = locale.zeroDigit();
    const auto found = drawn.constFind(zero);
    if (found != drawn.cend())
        return *found;
    const char32_t first = zero.toUcs4().value(0);
    QString digits;
    for (char32_t digit = first; digit < first + 10; ++digit)
        digits += QString::fromUcs4(&digit, 1);
    const bool draws =
        first == U'0' || !drawingFamilies(digits, layoutFont(QStringLiteral("Arial"), 10), nullptr).isEmpty();
    drawn.insert(zero, draws);
    return draws;
}

QFont shrinkToFit(const QFont &font, double floorPoints, const std::function<double(const QFont &)> &overflow,
                  bool *fits)
{
    // A little below the proportional size, so that a text that widens a hair more than its font
    // still fits at the next try; each try shrinks the font, so the search ends.
    constexpr double margin = 0.98;
    QFont fitted = font;
    double over = overflow(fitted);
    if (fitted.pointSizeF() > 0) {
        for (; over > 1 && fitted.pointSizeF() > floorPoints; over = overflow(fitted))
            fitted.setPointSizeF(std::max(floorPoints, fitted.pointSizeF() * margin / over));
    } else {
        for (; over > 1 && fitted.pixelSize() > 1; over = overflow(fitted))
            fitted.setPixelSize(std::max(1, int(fitted.pixelSize() * margin / over)));
    }
    if (fits)
        *fits = over <= 1;
    return fitted;
}

} // namespace travamint::drawing
