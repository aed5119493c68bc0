// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"

#include <QImage>
#include <QString>

// The card as a picture for a phone's screen.
namespace travamint::card {

// Pixels across: a phone's portrait screen at full resolution.
inline constexpr int ChartPictureWidth = 1080;

// zlib's level for the PNG file: Qt's default (6) takes half as long again for 5 % less.
inline constexpr int ChartPictureCompression = 4;

// The part of the two panels, one above the other, that the picture shows, in millimetres: their
// whole height, and across them their texts with a margin of a little over 4 % of the width on either
// side. A screen needs no room for cutting, and without it the figures come out as large as the
// phone's width and its corners allow.
QRectF chartPictureArea(const PanelLayout &panel);

// The front panel above the back, on white: the printed card's very layout, its panels stacked
// without cut or fold marks and scaled so that their texts span the picture's width. Its colours are
// those of the panels' parts and their blends over the grounds they stand on, no more than a palette
// holds.
QImage chartPicture(const ChartData &data);

// The same for panels laid out on pictureLayoutDevice().
QImage chartPicture(const std::array<PanelLayout, 2> &panels);

// What the picture's panels are measured on: the resolution of Print's PDF.
const QPaintDevice &pictureLayoutDevice();

// Writes the picture as a PNG file, whole or not at all, as writeWholeFile does.
bool writeChartPicture(const QImage &picture, const QString &path, QString *reason);

} // namespace travamint::card
