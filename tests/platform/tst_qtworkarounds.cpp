// SPDX-License-Identifier: GPL-3.0-or-later
// The program works around Qt 6.4 in the places docs/architecture.md lists under "Qt 6.4 workarounds".
// Built with a later Qt, or run on one, this fails until someone has re-checked that list: each
// entry says how to tell whether Qt still needs it. Then raise the version here to the one checked.
#include "testsupport.h"

#include <QTest>
#include <QVersionNumber>

namespace {

// The newest Qt the list was checked against: any 6.4 release.
const QVersionNumber CheckedUpTo(6, 4);

QByteArray recheck(const char *which, const QString &version)
{
    return QStringLiteral("%1 is Qt %2, newer than the %3 the Qt workarounds were checked against: re-check "
                          "each entry of docs/architecture.md's \"Qt 6.4 workarounds\", drop those Qt no "
                          "longer needs, and raise CheckedUpTo in this test")
        .arg(QLatin1String(which), version, CheckedUpTo.toString())
        .toUtf8();
}

} // namespace

class tst_QtWorkarounds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void builtWithTheQtTheListWasCheckedAgainst()
    {
        const QVersionNumber built = QVersionNumber::fromString(QLatin1String(QT_VERSION_STR));
        QVERIFY2(QVersionNumber(built.majorVersion(), built.minorVersion()) <= CheckedUpTo,
                 recheck("The build", built.toString()).constData());
    }

    void runsOnTheQtTheListWasCheckedAgainst()
    {
        const QVersionNumber running = QVersionNumber::fromString(QLatin1String(qVersion()));
        QVERIFY2(QVersionNumber(running.majorVersion(), running.minorVersion()) <= CheckedUpTo,
                 recheck("The run", running.toString()).constData());
    }
};

QTEST_GUILESS_MAIN(tst_QtWorkarounds)
#include "tst_qtworkarounds.moc"
