// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of today's rates: what a lookup shows with them, and how rates brought in
// reach the sides already picked.
#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "catalogue/catalogue.h"
#include "platform/announce.h"
#include "platform/hourglass.h"
#include "rates/resolve.h"
#include "table/numbers.h"

#include <QLabel>
#include <QLineEdit>

using namespace travamint;

namespace travamint::app {

void frmconvertDemo::lookup(Side s)
{
    const SideWidgets w = side(s);
    const QString country = w.list->currentText();
    const catalogue::CurrencyEntry *entry = catalogue::lookup(country);
    if (!entry)
        return;
    // Without today's rates this is the catalogue's entry as it stands.
    const rates::TodaysRates *today = m_todaysRates ? &m_todaysRates->rates : nullptr;
    const rates::SideView view = rates::resolveSide(today, *entry, country);
    // A label's text changes with the pick; screen readers get it as the label's description.
    platform::showDescribedText(w.code, view.code);
    // The rate per dollar in the form the user reads and types here, in the digits the table shows:
    // "3,6727" where "," is the decimal point.
    w.rate->setText(view.rate ? rates::rateBoxText(*view.rate) : localeRateText(catalogue::ratePerDollar(*entry)));
    platform::showDescribedText(w.unit, view.unitLine);
    // What replaced the country's currency, where nothing moves for it: on the side's labels, and
    // read with the currency's name.
    platform::showDescribedText(w.name, view.name,
                                view.note.isEmpty() ? QString() : view.name + QStringLiteral(". ") + view.note);
    for (QLabel *label : {w.code, w.unit, w.name})
        label->setToolTip(view.note);
    m_rateOrigin[int(s)] = {view.rate ? rates::sourceLine(*today, view.rateCode) : QString(), view.note};
}

rates::AppliedRates frmconvertDemo::useTodaysRates(const rates::BroughtRates &brought)
{
    platform::Hourglass hourglass(this);
    m_todaysRates = brought;
    rates::AppliedRates applied;
    for (const Side s : {Side::Origin, Side::Destination}) {
        const SideWidgets w = side(s);
        QString &saved = s == Side::Origin ? RateFromDefault : RateToDefault;
        if (!catalogue::lookup(w.list->currentText()))
            continue; // not picked yet: its pick will show today's rates
        if (w.rate->text() != saved) {
            (s == Side::Origin ? applied.originKept : applied.destinationKept) = true;
            continue;
        }
        lookup(s);
        saved = w.rate->text();
        // The amounts follow the origin's rate as a pick writes them, unless equivalents stand beside
        // them: those stay with their amounts, dimmed, until the next Calculate.
        if (s == Side::Origin && !m_calculated)
            FillAmountColumns(saved);
    }
    return applied;
}

void frmconvertDemo::mnuRatesClick()
{
    rates::showTodaysRates(
        this, m_todaysRates, [this](const rates::BroughtRates &brought) { return useTodaysRates(brought); },
        m_keeping.file.isEmpty() ? nullptr : &m_keeping);
}

} // namespace travamint::app
