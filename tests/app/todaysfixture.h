// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of today's rates in the main window share: the ECB fixture and its rates as the
// boxes show them, bringing it in as a traveller does, and the card's heading lines.

#include "card/chartlayout.h"
#include "catalogue/catalogue.h"
#include "modal.h"
#include "rates/resolve.h"
#include "core/numbers.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>

namespace todaysfixture {

using travamint::card::ChartPart;

inline const QString Fixture = QStringLiteral(TRAVAMINT_APP_DATA "/ecb-today.xml");
// The card's marks: the fixture's source and day, and no rates brought in.
inline const QString FromFile = QStringLiteral("ECB, 18 Dec 2026");
inline const QString BuiltIn = QStringLiteral("built-in rate (mid-2001)");

// The fixture's rates per dollar as a rate box writes them: units per euro over dollars per euro.
inline QString todays(double perEuro)
{
    return travamint::rates::rateBoxText(perEuro / 1.1650);
}

inline QString builtIn(const char *country)
{
    using namespace travamint;
    return localeRateText(catalogue::ratePerDollar(*catalogue::lookup(QString::fromLatin1(country))));
}

// Alt+R in window, "From a file…" answered with path, then Close; whileOpen runs in the rates window
// once the file is in. False when the rates window did not come up.
inline bool bringInRatesFile(QWidget *window, const QString &path, const std::function<void(QWidget *)> &whileOpen = {})
{
    const auto closed = onModal(QStringLiteral("frmRates"), [&](QWidget *dialog) {
        onModal(QStringLiteral("ratesFileDialog"), [&](QWidget *files) { answerFileDialog(files, path); });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdFile")), Qt::LeftButton);
        if (whileOpen)
            whileOpen(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
    });
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
    return *closed;
}

// A panel's heading texts in one role, line by line; the texts of one line (a rate and its mark) are
// joined with "|".
inline QStringList headingLines(const travamint::card::PanelLayout &panel, ChartPart::Role role)
{
    QStringList lines;
    double baseline = -1;
    for (const travamint::card::ChartText &t : panel.texts(role)) {
        if (!lines.isEmpty() && qAbs(t.origin.y() - baseline) < 1e-9)
            lines.last() += u'|' + t.text;
        else
            lines << t.text;
        baseline = t.origin.y();
    }
    return lines;
}

inline std::array<travamint::card::PanelLayout, 2> cardOf(const travamint::card::ChartData &data)
{
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    device.setDotsPerMeterY(qRound(1200 / 0.0254));
    return travamint::card::layoutPanels(data, device);
}

} // namespace todaysfixture
