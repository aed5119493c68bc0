// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace travamint::rates {

// The texts of the "Today's Rates" dialog and its file dialogs; a refusal's sentence comes from the
// readers, a fetch's reason from the fetch. Under the dialog's own class name, the context tr() asks
// for in frmRates itself and lupdate gives both.
struct RatesTexts {
    Q_DECLARE_TR_FUNCTIONS(travamint::rates::frmRates)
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
    // The web sources, named by who publishes them and how much they cover.
    const QString ecbSource = tr("European Central Bank: euro reference rates, about 30 currencies");
    const QString currencyApiSource = tr("Currency API (fawazahmed0): rates per US dollar, about 300 currencies");
    // One summary for each kind of publisher, so that each reads as a sentence of its own. A count
    // given picks the plural: of all the currencies, or of those still on the built-in rates.
    //: %1 is the day of the rates, "18 Dec 2026"; %2 how many currencies they reach, of all %3
    static QString summaryEcb(int all)
    {
        return tr("In use: ECB rates of %1, for %2 of the %3 currencies.", nullptr, all);
    }
    //: %1 is the day of the rates, "18 Dec 2026"; %2 how many currencies they reach, of all %3
    static QString summaryCurrencyApi(int all)
    {
        return tr("In use: currency-api rates of %1, for %2 of the %3 currencies.", nullptr, all);
    }
    //: %1 is the host of the service that published the rates, "exchangerate-api.com"; %2 their day,
    //: "18 Dec 2026"; %3 how many currencies they reach, of all %4
    static QString summaryHost(int all)
    {
        return tr("In use: %1 rates of %2, for %3 of the %4 currencies.", nullptr, all);
    }
    //: %1 is the code of the currency the file counts its rates in, "EUR"; %2 the day of the rates,
    //: "18 Dec 2026"; %3 how many currencies they reach, of all %4
    static QString summaryBase(int all)
    {
        return tr("In use: %1-based rates of %2, for %3 of the %4 currencies.", nullptr, all);
    }
    //: %1 is how old the rates are: "16 days old", "almost 10 years old"
    const QString stale = tr("Warning: these rates are %1.");
    const QString keptOrigin = tr("The origin rate box keeps the rate you typed; pick its country again for "
                                  "today's rate.");
    const QString keptDestination = tr("The destination rate box keeps the rate you typed; pick its country "
                                       "again for today's rate.");
    const QString keptBoth = tr("Both rate boxes keep the rates you typed; pick a country again for today's rate.");
    //: %1 is the address being fetched
    const QString fetching = tr("Fetching %1");
    const QString fetched = tr("Fetched");
    const QString notFetched = tr("Not fetched");
    const QString cancelled = tr("Fetch cancelled; the rates in use are unchanged.");
    const QString cancelledShort = tr("Cancelled");
    const QString unchanged = tr("The rates in use are unchanged.");
    //: %1 is the file, %2 the system's reason, "Permission denied"
    const QString unreadable = tr("%1 could not be read: %2.");
    // The file dialogs.
    const QString openTitle = tr("Bring in rates from a file");
    const QString saveTitle = tr("Save these rates");
    const QString filters = tr("Rates files (*.xml *.json)");
    const QString allFiles = tr("All files (*)");
    // The name a saved file is offered under, without its extension.
    //: A file's name: %1 is the day of the rates, "2026-12-18"
    const QString savedNameEcb = tr("ECB rates %1");
    //: A file's name: %1 is the day of the rates, "2026-12-18"
    const QString savedNameCurrencyApi = tr("currency-api rates %1");
    //: A file's name: %1 is the host of the service that published the rates, %2 their day, "2026-12-18"
    const QString savedNameHost = tr("%1 rates %2");
    //: A file's name: %1 is the code of the currency the file counts its rates in, %2 the day of the
    //: rates, "2026-12-18"
    const QString savedNameBase = tr("%1-based rates %2");
    //: %1 is the file the rates were saved as
    const QString saved = tr("Saved as %1");
    //: %1 is the file, %2 the system's reason, "Permission denied"
    const QString saveFailed = tr("The rates could not be saved as %1:\n%2");
    // The rates kept for the next start.
    const QString keep = tr("&Keep these rates for the next start");
    const QString keepName = tr("Keep these rates for the next start");
    const QString forget = tr("For&get these rates");
    const QString forgetName = tr("Forget these rates and the fee, and use the built-in rates");
    //: %1 is the file they are kept in
    const QString keptIn = tr("Rates brought in and the fee are kept for the next start in %1.");
    const QString notKept =
        tr("Rates brought in and the fee are not kept: the next start uses the built-in rates of mid-2001 "
           "and no fee.");
    //: %1 is the file they are kept in, %2 the system's reason, "Permission denied"
    const QString keepFailed = tr("The rates are in use, but could not be kept for the next start in %1:\n%2");
    //: %1 is the file they are kept in, %2 the system's reason, "Permission denied"
    const QString forgetFailed = tr("The kept rates could not be removed from %1:\n%2");
    const QString forgotten =
        tr("The rates and the fee are forgotten: the built-in rates of mid-2001 are in use, with no fee.");
    // The other built-in source: what it filled in, what is still on the built-in rates, and a fetch
    // from it in place of one that failed.
    //: %1 is the source and day of the rates filled in, "currency-api, 29 Sep 2026"; %2 how many more
    //: currencies they reach, of all %3
    static QString filled(int all) { return tr("Filled in from %1: %2 more of the %3.", nullptr, all); }
    //: %1 is how many currencies are still on the built-in rates, of all %2
    static QString stillBuiltIn(int all)
    {
        return tr("Still on the built-in rates of mid-2001: %1 of the %2 currencies.", nullptr, all);
    }
    //: %1 is how many currencies are still on the built-in rates
    static QString fill(int missing) { return tr("Fill the &other %1 from currency-api", nullptr, missing); }
    //: %1 is how many currencies are still on the built-in rates
    static QString fillName(int missing)
    {
        return tr("Fill the other %1 currencies from currency-api", nullptr, missing);
    }
    const QString otherEcb = tr("The other source, the ECB, may answer.");
    const QString otherCurrencyApi = tr("The other source, currency-api, may answer.");
    const QString fetchEcb = tr("Fetch from the ECB i&nstead");
    const QString fetchEcbName = tr("Fetch from the ECB instead");
    const QString fetchCurrencyApi = tr("Fetch from currency-api i&nstead");
    const QString fetchCurrencyApiName = tr("Fetch from currency-api instead");
};

// Made afresh at each use, so that a translator installed since is heard.
inline RatesTexts texts()
{
    return {};
}

} // namespace travamint::rates
