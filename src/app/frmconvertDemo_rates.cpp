// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of today's rates: what a lookup shows with them, and how rates brought in
// reach the sides already picked.
#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "app/frmconvertDemo_texts.h"
#include "catalogue/catalogue.h"
#include "platform/announce.h"
#include "platform/hourglass.h"
#include "rates/resolve.h"
#include "core/numbers.h"

#include <QLabel>
#include <QLineEdit>

using namespace travamint;

namespace travamint::app {

namespace {

// What a pick of the country shows with these rates (none: the catalogue's entry as it stands), with
// its rate as the box writes it: in the user's number form and the table's digits, "3,6727" where ","
// is the decimal point.
struct Picked {
    rates::SideView view;
    QString rateText;
    QString cardNote; // the view's note in the card's English
};

std::optional<Picked> picked(const rates::TodaysRates *today, const QString &country)
{
    const catalogue::CurrencyEntry *entry = catalogue::lookup(country);
    if (!entry)
        return std::nullopt;
    rates::SideView view = rates::resolveSide(today, *entry, country);
    QString rateText = view.rate ? rates::rateBoxText(*view.rate) : localeRateText(catalogue::ratePerDollar(*entry));
    QString cardNote = view.note.isEmpty() ? QString() : rates::resolveSide(today, *entry, country, Wording::Card).note;
    return Picked{std::move(view), std::move(rateText), std::move(cardNote)};
}

} // namespace

void frmconvertDemo::lookup(Side s, bool writeRate)
{
    const SideWidgets w = side(s);
    const rates::TodaysRates *today = m_todaysRates ? &m_todaysRates->rates : nullptr;
    const std::optional<Picked> shown = picked(today, w.list->currentText());
    if (!shown)
        return;
    const rates::SideView &view = shown->view;
    // A label's text changes with the pick; screen readers get it as the label's description.
    platform::showDescribedText(w.code, view.code);
    if (writeRate)
        w.rate->setText(shown->rateText);
    platform::showDescribedText(w.unit, view.unitLine);
    // What replaced the country's currency, where nothing moves for it: on the side's labels, and
    // read with the currency's name.
    platform::showDescribedText(w.name, view.name,
                                view.note.isEmpty() ? QString() : texts().nameWithNote.arg(view.name, view.note));
    for (QLabel *label : {w.code, w.unit, w.name})
        label->setToolTip(view.note);
    m_rateOrigin[int(s)] = {view.rate ? rates::sourceLine(*today, view.rateCode) : QString(), view.note,
                            view.rate ? rates::sourceLine(*today, view.rateCode, Wording::Card) : QString(),
                            shown->cardNote};
}

void frmconvertDemo::restoreRate(Side s, const QString &text)
{
    side(s).rate->setText(text);
    // A box typed over before today's rates came in still shows the labels of before; the rate put
    // back is today's, and its labels and the card's mark follow it.
    if (m_todaysRates)
        lookup(s, false);
}

rates::AppliedRates frmconvertDemo::useTodaysRates(const rates::BroughtRates &brought)
{
    platform::Hourglass hourglass(this);
    const SightChange sight(this);
    m_todaysRates = brought;
    rates::AppliedRates applied;
    for (const Side s : {Side::Origin, Side::Destination}) {
        const SideWidgets w = side(s);
        QString &saved = s == Side::Origin ? RateFromDefault : RateToDefault;
        const std::optional<Picked> today = picked(&brought.rates, w.list->currentText());
        if (!today)
            continue; // not picked yet: its pick will show today's rates
        if (w.rate->text() != saved) {
            // The typed rate stays, with the labels it was typed against; refused, it comes back as
            // today's rate, not as the rate of before.
            (s == Side::Origin ? applied.originKept : applied.destinationKept) = true;
            saved = today->rateText;
            continue;
        }
        lookup(s);
        saved = w.rate->text();
        // The amounts follow the origin's rate as a pick writes them, unless equivalents stand beside
        // them: those stay with their amounts, dimmed, until the next Calculate.
        if (s == Side::Origin && !m_calculated)
            FillAmountColumns(saved);
    }
    updateConvert();
    return applied;
}

void frmconvertDemo::mnuRatesClick()
{
    rates::showTodaysRates(
        this, m_todaysRates, [this](const rates::BroughtRates &brought) { return useTodaysRates(brought); },
        m_keeping.file.isEmpty() ? nullptr : &m_keeping);
}

} // namespace travamint::app
