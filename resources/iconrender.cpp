// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon into PNG files of the given sizes, at build time.
// usage: travamint_iconrender ICON.svg OUTDIR SIZE...
//
// Up to 24 px the SVG's coins, glyphs and thick diagonal arrows blur into one another, so those sizes
// get a simpler drawing of the same picture, laid on whole pixels: the tile with a one-pixel rim, two
// plain coins and thin arrows drawn without smoothing.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

constexpr int largestSimple = 24;

// The colours of the SVG.
const QColor tileTop(0x3f, 0xbf, 0x8f), tileBottom(0x12, 0x80, 0x5c), tileRim(0x0b, 0x5a, 0x40);
const QColor goldLight(0xff, 0xe2, 0x7a), goldDark(0xd9, 0xa2, 0x1b), goldRim(0x8a, 0x65, 0x08);
const QColor goldMark(0x7a, 0x56, 0x00);
const QColor silver(0xf4, 0xf4, 0xf4), silverRim(0x6d, 0x6d, 0x6d), euroMark(0xc0, 0x00, 0x00);

void drawSimple(QImage &image)
{
    const int s = image.width();
    // Places are given on a 16-pixel grid and rounded to whole pixels of the real size.
    const auto at = [s](double v) { return int(std::lround(v * s / 16.0)); };
    const int line = std::max(1, at(1)); // arrow and mark width
    QPainter p(&image);

    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, tileTop);
    fill.setColorAt(1, tileBottom);
    const double corner = s / 5.0;
    p.setPen(QPen(tileRim, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), corner, corner);

    // A coin: a disc with a one-pixel rim, its box on whole pixels.
    const auto coin = [&](int left, int top, int side, const QBrush &face, const QColor &rim) {
        p.setPen(QPen(rim, 1));
        p.setBrush(face);
        p.drawEllipse(QRectF(left + 0.5, top + 0.5, side - 1, side - 1));
    };
    const int side = at(7);
    const int goldAt = at(2), silverAt = s - at(2) - side;
    QLinearGradient gold(goldAt, goldAt, goldAt + side, goldAt + side);
    gold.setColorAt(0, goldLight);
    gold.setColorAt(1, goldDark);
    coin(goldAt, goldAt, side, gold, goldRim);
    coin(silverAt, silverAt, side, silver, silverRim);

    // The marks and arrows stay sharp: no smoothing, whole pixels only.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const int mark = at(3);
    // The dollar's stroke, upright in the middle of its coin.
    p.setBrush(goldMark);
    p.drawRect(goldAt + (side - line) / 2, goldAt + (side - mark) / 2, line, mark);
    // The euro's two bars, one line apart.
    p.setBrush(euroMark);
    const int bars = silverAt + (side - 3 * line) / 2;
    p.drawRect(silverAt + (side - mark) / 2, bars, mark, line);
    p.drawRect(silverAt + (side - mark) / 2, bars + 2 * line, mark, line);

    // Two arrows in the free corners: the head's two arms and a diagonal shaft.
    p.setBrush(Qt::white);
    const int arm = at(4);
    const int near = at(2), far = s - at(2) - line;
    // Upper right, pointing up and right.
    p.drawRect(far - arm + line, near, arm, line);
    p.drawRect(far, near, line, arm);
    // Lower left, pointing down and left.
    p.drawRect(near, far, arm, line);
    p.drawRect(near, far - arm + line, line, arm);
    for (int i = 1; i < arm; ++i) {
        p.drawRect(far - i, near + i, line, line);
        p.drawRect(near + i, far - i, line, line);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // A private runtime folder (QTemporaryDir makes it 0700) keeps Qt quiet in build logs.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (size <= largestSimple) {
            drawSimple(image);
        } else {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        const QString file = QStringLiteral("%1/travamint-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!image.save(file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
