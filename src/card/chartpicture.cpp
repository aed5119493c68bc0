// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartpicture.h"

#include "card/chartpainter.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace travamint::card {

namespace {

// Qt takes the PNG level as a "quality" from 0 (level 9) to 100 (level 0).
constexpr int qualityForLevel(int level)
{
    return 100 - (level * 91 + 8) / 9;
}
static_assert((100 - qualityForLevel(ChartPictureCompression)) * 9 / 91 == ChartPictureCompression);

// The card is measured and drawn at the resolution of Print's PDF. Qt sets a font in whole pixels
// per em, so measured at the picture's own resolution (about 500 dpi) a 6 pt text comes out 1 %
// wider than printed, and a right-aligned one starts 4 px further left.
constexpr double kLayoutDpi = 1200;

// Room on either side of the texts, as a share of the picture's width: clear of a phone's rounded
// corners and of the gestures along its edges. The shading of the rows runs on into it.
constexpr double kScreenMarginShare = 0.043;

void setDotsPerMm(QImage &image, double perMm)
{
    image.setDotsPerMeterX(std::lround(perMm * 1000));
    image.setDotsPerMeterY(std::lround(perMm * 1000));
}

// The card's inks and the grounds under them, as its parts say which is which, and between each ink
// and ground the steps its antialiased edges blend through: a palette that keeps the picture as drawn
// to the eye, and leaves a third of the data to compress.
QList<QRgb> cardColours(const std::array<PanelLayout, 2> &panels)
{
    QList<QColor> inks;
    QList<QColor> grounds{Qt::white};
    for (const PanelLayout &panel : panels)
        for (const ChartPart &part : panel.parts) {
            QList<QColor> &kind = part.isGround() ? grounds : inks;
            if (!kind.contains(part.colour()))
                kind << part.colour();
        }
    const qsizetype steps = std::max<qsizetype>(2, 256 / (inks.size() * grounds.size()));
    QList<QRgb> palette;
    for (const QColor &ground : grounds)
        for (const QColor &c : inks)
            for (qsizetype k = 0; k < steps; ++k) {
                const double t = double(k) / (steps - 1);
                const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a * t + b * (1 - t))); };
                const QRgb blend =
                    qRgb(mix(c.red(), ground.red()), mix(c.green(), ground.green()), mix(c.blue(), ground.blue()));
                if (!palette.contains(blend))
                    palette << blend;
            }
    return palette;
}

} // namespace

QRectF chartPictureArea(const PanelLayout &panel)
{
    const double margin = panel.inner.width() * kScreenMarginShare / (1 - 2 * kScreenMarginShare);
    return QRectF(panel.inner.left() - margin, 0, panel.inner.width() + 2 * margin, 2 * ChartPanelHeight);
}

const QPaintDevice &pictureLayoutDevice()
{
    static const QImage measure = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        setDotsPerMm(image, kLayoutDpi / 25.4);
        return image;
    }();
    return measure;
}

QImage chartPicture(const ChartData &data)
{
    return chartPicture(layoutPanels(data, pictureLayoutDevice()));
}

QImage chartPicture(const std::array<PanelLayout, 2> &panels)
{
    const double layoutPerMm = kLayoutDpi / 25.4;
    const QRectF area = chartPictureArea(panels[0]);
    const double perMm = ChartPictureWidth / area.width();

    QImage picture(ChartPictureWidth, static_cast<int>(std::ceil(area.height() * perMm)), QImage::Format_RGB32);
    // Fonts take their pixel sizes from the resolution the painter works at.
    setDotsPerMm(picture, layoutPerMm);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(perMm / layoutPerMm, perMm / layoutPerMm);
        painter.translate(-area.topLeft() * layoutPerMm);
        ChartPainter paint(painter, layoutPerMm);
        // Stacked as on a narrow page, without the cut and fold marks: nothing is cut out of a screen.
        paint.paint(panels[0], QPointF(0, 0));
        paint.paint(panels[1], QPointF(0, ChartPanelHeight));
    }
    QImage few = picture.convertToFormat(QImage::Format_Indexed8, cardColours(panels), Qt::ThresholdDither);
    // The file then gives the card's true size.
    setDotsPerMm(few, perMm);
    return few;
}

bool writeChartPicture(const QImage &picture, const QString &path, QString *reason)
{
    // Encoded first, so that a failure on the disk is told as the disk tells it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(qualityForLevel(ChartPictureCompression));
    if (!writer.write(picture)) {
        *reason = writer.errorString();
        return false;
    }
    return platform::writeWholeFile(path, png, reason);
}

} // namespace travamint::card
