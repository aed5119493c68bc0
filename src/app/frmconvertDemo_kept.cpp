// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the kept rates: the rates and fee of the last run brought in at start-up,
// with no word from the traveller and no network, the fee kept at each change, and every side back on
// the built-in rates and the fee back to none once forgotten.
#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "app/frmconvertDemo_texts.h"
#include "catalogue/catalogue.h"
#include "platform/hourglass.h"
#include "platform/messagebox.h"
#include "core/calculate.h"

#include <QDir>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace travamint;

namespace travamint::app {

void frmconvertDemo::bringInKeptRates()
{
    const rates::KeptRead read = rates::loadKeptRates(m_keeping.file);
    if (read.kept) {
        m_keeping.web = read.kept->web;
        // The sources are read again as any file is, the second filling in what the first lacks; from
        // here on the sides behave as if they had come in just now. A file may hold only a fee.
        if (!read.kept->sources.isEmpty()) {
            useTodaysRates(read.kept->inUse());
            emit keptRatesInUse();
        }
        // Not written back: the file holds it already.
        const QScopedValueRollback bringingIn(m_feeBroughtIn, true);
        m_fee.set(read.kept->fee);
    } else if (!read.error.isEmpty()) {
        // The file stays as it is, to be looked into; the next rates or fee kept take its place.
        platform::showNotice(this,
                             texts().keptUnusable.arg(read.refusal.sentence(QDir::toNativeSeparators(m_keeping.file))));
    }
}

void frmconvertDemo::keepFee(Fee fee)
{
    if (!m_keeping.keep || m_keeping.file.isEmpty() || m_feeBroughtIn)
        return;
    // Written whole with the rates in use, so that the file never holds a rate and a fee of different
    // moments; a fee alone when no rates were brought in.
    rates::KeptRates kept{{}, m_keeping.web, fee};
    if (m_todaysRates)
        kept.sources = m_todaysRates->sources();
    QString reason;
    const bool done = rates::keepRates(m_keeping.file, kept, &reason);
    // Once, not at every keystroke of a fee that cannot be kept.
    if (!done && !m_feeUnkept)
        platform::showNotice(this, texts().feeUnkept.arg(isolated(QDir::toNativeSeparators(m_keeping.file)), reason));
    m_feeUnkept = !done;
}

void frmconvertDemo::forgetKept()
{
    // The rates first: the fee's change then keeps nothing.
    if (m_todaysRates)
        forgetTodaysRates();
    m_fee.set(Fee{});
}

void frmconvertDemo::forgetTodaysRates()
{
    platform::Hourglass hourglass(this);
    const SightChange sight(this);
    m_todaysRates.reset();
    // As if no rates had come in: every side picked shows its built-in rate, a typed one too.
    for (const Side s : {Side::Origin, Side::Destination}) {
        const SideWidgets w = side(s);
        if (!catalogue::lookup(w.list->currentText()))
            continue;
        lookup(s);
        QString &saved = s == Side::Origin ? RateFromDefault : RateToDefault;
        saved = w.rate->text();
        if (s == Side::Origin && !m_calculated)
            FillAmountColumns(saved);
    }
}

} // namespace travamint::app
