// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the kept rates: the rates of the last run brought in at start-up, with no
// word from the traveller and no network, and every side back on the built-in rates once forgotten.
#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "app/frmconvertDemo_texts.h"
#include "catalogue/catalogue.h"
#include "platform/hourglass.h"
#include "platform/messagebox.h"
#include "table/calculate.h"

#include <QDir>
#include <QLineEdit>

using namespace travamint;

namespace travamint::app {

void frmconvertDemo::bringInKeptRates()
{
    const rates::KeptRead read = rates::loadKeptRates(m_keeping.file);
    if (read.kept) {
        m_keeping.web = read.kept->web;
        // The sources are read again as any file is, the second filling in what the first lacks; from
        // here on the sides behave as if they had come in just now.
        useTodaysRates(read.kept->inUse());
        emit keptRatesInUse();
    } else if (!read.error.isEmpty()) {
        // The file stays as it is, to be looked into; the next rates kept take its place.
        platform::showNotice(this,
                             texts().keptUnusable.arg(isolated(QDir::toNativeSeparators(m_keeping.file)), read.error));
    }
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
