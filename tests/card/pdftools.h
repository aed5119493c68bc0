// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Runs a command-line tool (poppler's, here) to its end and returns what it printed. A tool that
// fails warns, which fails the test, and gives an empty text with *ok false.
QByteArray runTool(const QString &program, const QStringList &args, bool *ok = nullptr);

// A word as `pdftotext -bbox` places it: its text and its box in points from the page's top-left.
struct PdfWord {
    QString text;
    QRectF points;
};

QList<PdfWord> pdfWords(const QString &pdf);
