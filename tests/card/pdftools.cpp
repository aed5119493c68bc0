// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdftools.h"

#include <QProcess>
#include <QRegularExpression>

// Runs a tool to its end and, for pdftotext, turns the bounding-box markup it prints into words
// with their boxes; a failed run gives empty output and so an empty list.
QByteArray runTool(const QString &program, const QStringList &args, bool *ok)
{
    QProcess p;
    p.start(program, args);
    // A tool that can't start, or is still running after 30 seconds, fails the wait.
    const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    if (!done) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return p.readAllStandardOutput();
}

QList<PdfWord> pdfWords(const QString &pdf)
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> found;
    for (const auto &m : word.globalMatch(QString::fromUtf8(runTool("pdftotext", {"-bbox", pdf, "-"})))) {
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
        // The ampersand is decoded last: "&amp;lt;" has to end as the text "&lt;", not as "<".
        found << PdfWord{text.replace("&amp;", "&"), QRectF(a, b)};
    }
    return found;
}
