// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's line of the rates in use: which rates, of which day and how old, and each side
// whose rate is not of them, in the menu bar's free corner, where nothing else moves for it.
#include "app/frmconvertDemo.h"

#include "app/cornerline.h"
#include "app/countrylist.h"
#include "platform/announce.h"
#include "drawing/fonts.h"
#include "rates/ui/ratesfiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>

using namespace travamint;

namespace travamint::app {

namespace {

// Who published the rates, as the rates window names them.
RatesInUse ratesInUse(const rates::TodaysRates &today)
{
    const rates::RatesPublisher publisher = rates::publisherOf(today);
    RatesInUse inUse{RatesInUse::Ecb, publisher.name, today.date};
    switch (publisher.kind) {
    case rates::RatesPublisher::Ecb:
        break;
    case rates::RatesPublisher::CurrencyApi:
        inUse.publisher = RatesInUse::CurrencyApi;
        break;
    case rates::RatesPublisher::Host:
        inUse.publisher = RatesInUse::Host;
        break;
    case rates::RatesPublisher::Base:
        inUse.publisher = RatesInUse::Base;
        break;
    }
    return inUse;
}

} // namespace

void frmconvertDemo::buildRatesInSight()
{
    // In the labels' face, which sets it apart from the commands and holds more of it.
    lblRatesInUse = new CornerLine(menuBar(), drawing::layoutFont(QStringLiteral("Arial"), 8.25));
    lblRatesInUse->setObjectName(QStringLiteral("lblRatesInUse"));
    // A box typed into changes its side's mark: shown at once, but not told, as the typing is heard.
    for (QLineEdit *box : {MaskEntry, MaskEntry2})
        connect(box, &QLineEdit::textChanged, this, &frmconvertDemo::showRatesInSight);
    // The rates' age counts from today, which may have changed while the program was away.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &frmconvertDemo::showRatesInSight);
    showRatesInSight();
}

RatesInSight frmconvertDemo::ratesInSight() const
{
    const RatesInUse inUse = m_todaysRates ? ratesInUse(m_todaysRates->rates) : RatesInUse{};
    std::array<SideInSight, 2> sides;
    for (const Side s : {Side::Origin, Side::Destination}) {
        const card::ChartSide shown = chartSide(s);
        sides[std::size_t(s)] = {shown.country, rateFrom(shown.rateText, shown.builtInRate, shown.rateSource),
                                 shown.rateSource};
    }
    return travamint::ratesInSight(inUse, QDate::currentDate(), sides);
}

void frmconvertDemo::showRatesInSight()
{
    // Halfway through a pick or a restore the box and its saved rate disagree: wait for the end.
    if (m_sightChanges > 0)
        return;
    m_inSight = ratesInSight();
    lblRatesInUse->setLine(m_inSight.line(), {m_inSight.shortLine(), m_inSight.briefLine()});
}

frmconvertDemo::SightChange::SightChange(frmconvertDemo *window) : m_window(window), m_before(window->m_inSight)
{
    ++m_window->m_sightChanges;
}

frmconvertDemo::SightChange::~SightChange()
{
    --m_window->m_sightChanges;
    m_window->showRatesInSight();
    // Rates brought in through the rates window are told there, with what they cover.
    const QString news = ratesInSightNews(m_before, m_window->m_inSight);
    if (!news.isEmpty() && !QApplication::activeModalWidget())
        platform::announce(m_window, news);
}

} // namespace travamint::app
