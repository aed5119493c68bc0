// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch as a loadable module, so that the program starts without Qt Network.

#include "rates/fetch/fetchentry.h"
#include "rates/fetch/ratesfetch.h"

extern "C" Q_DECL_EXPORT travamint::rates::AbstractRatesFetch *travamint_createRatesFetch(QObject *parent)
{
    return new travamint::rates::RatesFetch(parent);
}

// Fails to compile when the export and the type the program calls it through drift apart.
[[maybe_unused]] static constexpr travamint::rates::CreateRatesFetchEntry entryCheck = &travamint_createRatesFetch;
