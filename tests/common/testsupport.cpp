// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QByteArray>
#include <QTest>

#include <cstdio>

namespace {

bool isKnownNoise(const QString &msg)
{
    static const char *const noise[] = {
        "This plugin does not support", // offscreen: propagateSizeHints, raise, grab...
        "QFont::setPointSizeF",
        "Fontconfig",
        "XDG_RUNTIME_DIR",
        "propagateSizeHints",
        // Qt trying every face for a script none of them has (Bengali digits with the project's fonts)
        "OpenType support missing for",
    };
    for (const char *n : noise)
        if (msg.contains(QLatin1String(n)))
            return true;
    return false;
}

void handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtDebugMsg || type == QtInfoMsg || isKnownNoise(msg)) {
        std::fprintf(stderr, "%s\n", qPrintable(msg));
        return;
    }
    std::fprintf(stderr, "unexpected Qt message: %s\n", qPrintable(msg));
    // QtTest's own handler records a failure for warnings when the test is running.
    QTest::qFail(qPrintable(QStringLiteral("unexpected Qt message: ") + msg), __FILE__, __LINE__);
}

} // namespace

void failOnQtWarnings()
{
    qInstallMessageHandler(handler);
}

bool isQtContext(const char *context)
{
    return context && context[0] == 'Q' && context[1] && (QChar(context[1]).isUpper() || context[1] == 't');
}
