// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace travamint::rates {

// The texts of the "Today's Rates" dialog and its file dialogs. The web sources' names stand beside
// their addresses (frmrates_sources.cpp), and a refusal's reason comes from the readers or the fetch.
struct RatesTexts {
    Q_DECLARE_TR_FUNCTIONS(frmRates)
public:
    const QString title = tr("Today's Rates");
    const QString web = tr("From the web");
    const QString source = tr("&Source:");
    const QString sourceName = tr("Source");
    const QString address = tr("&Address:");
    const QString addressName = tr("Address");
    const QString fetch = tr("&Fetch");
    const QString fetchName = tr("Fetch");
    const QString cancel = tr("&Cancel");
    const QString cancelName = tr("Cancel the fetch");
    const QString progress = tr("Fetch progress");
    const QString file = tr("From a file");
    const QString fromFile = tr("From a f&ile\u2026");
    const QString fileHint = tr("A rates file saved before: the ECB's XML, or rates in JSON.");
    const QString save = tr("Sa&ve these rates\u2026");
    const QString saveName = tr("Save these rates");
    const QString close = tr("Close");
    const QString none = tr("No rates brought in: the built-in rates of mid-2001 are in use.");
    // One summary for each kind of publisher, so that each reads as a sentence of its own.
    const QString summaryEcb = tr("In use: ECB rates of %1, for %2 of the %3 currencies.");
    const QString summaryCurrencyApi = tr("In use: currency-api rates of %1, for %2 of the %3 currencies.");
    //: %1 is the host of the service that published the rates, "exchangerate-api.com"
    const QString summaryHost = tr("In use: %1 rates of %2, for %3 of the %4 currencies.");
    //: %1 is the code of the currency the file counts its rates in, "EUR"
    const QString summaryBase = tr("In use: %1-based rates of %2, for %3 of the %4 currencies.");
    const QString stale = tr("Warning: these rates are %1."); // "16 days old", "almost 10 years old"
    const QString keptOrigin = tr("The origin rate box keeps the rate you typed; pick its country again for "
                                  "today's rate.");
    const QString keptDestination = tr("The destination rate box keeps the rate you typed; pick its country "
                                       "again for today's rate.");
    const QString keptBoth = tr("Both rate boxes keep the rates you typed; pick a country again for today's rate.");
    const QString fetching = tr("Fetching %1");
    const QString fetched = tr("Fetched");
    const QString notFetched = tr("Not fetched");
    const QString cancelled = tr("Fetch cancelled; the rates in use are unchanged.");
    const QString cancelledShort = tr("Cancelled");
    const QString unchanged = tr("The rates in use are unchanged.");
    const QString refused = tr("%1 %2.");
    const QString unreadable = tr("%1 could not be read: %2.");
    // The file dialogs.
    const QString openTitle = tr("Bring in rates from a file");
    const QString saveTitle = tr("Save these rates");
    const QString filters = tr("Rates files (*.xml *.json)");
    const QString allFiles = tr("All files (*)");
    // The name a saved file is offered under, without its extension; the day as 2026-12-18.
    const QString savedNameEcb = tr("ECB rates %1");
    const QString savedNameCurrencyApi = tr("currency-api rates %1");
    const QString savedNameHost = tr("%1 rates %2");
    const QString savedNameBase = tr("%1-based rates %2");
    const QString saved = tr("Saved as %1");
    const QString saveFailed = tr("The rates could not be saved as %1:\n%2");
    // The rates kept for the next start.
    const QString keep = tr("&Keep these rates for the next start");
    const QString keepName = tr("Keep these rates for the next start");
    const QString forget = tr("For&get these rates");
    const QString forgetName = tr("Forget these rates and the fee, and use the built-in rates");
    const QString keptIn = tr("Rates brought in and the fee are kept for the next start in %1.");
    const QString notKept =
        tr("Rates brought in and the fee are not kept: the next start uses the built-in rates of mid-2001 "
           "and no fee.");
    const QString keepFailed = tr("The rates are in use, but could not be kept for the next start in %1:\n%2");
    const QString forgetFailed = tr("The kept rates could not be removed from %1:\n%2");
    const QString forgotten =
        tr("The rates and the fee are forgotten: the built-in rates of mid-2001 are in use, with no fee.");
    // The other built-in source: what it filled in, what is still on the built-in rates, and a fetch
    // from it in place of one that failed.
    //: %1 is the source and day of the rates filled in, "currency-api, 29 Sep 2026"
    const QString filled = tr("Filled in from %1: %2 more of the %3.");
    const QString stillBuiltIn = tr("Still on the built-in rates of mid-2001: %1 of the %2 currencies.");
    const QString fill = tr("Fill the &other %1 from currency-api");
    const QString fillName = tr("Fill the other %1 currencies from currency-api");
    const QString otherEcb = tr("The other source, the ECB, may answer.");
    const QString otherCurrencyApi = tr("The other source, currency-api, may answer.");
    const QString fetchEcb = tr("Fetch from the ECB i&nstead");
    const QString fetchEcbName = tr("Fetch from the ECB instead");
    const QString fetchCurrencyApi = tr("Fetch from currency-api i&nstead");
    const QString fetchCurrencyApiName = tr("Fetch from currency-api instead");
};

inline const RatesTexts &texts()
{
    static const RatesTexts t;
    return t;
}

} // namespace travamint::rates
