// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/frmconvertDemo.h"

#include <QString>

namespace travamint::app {

// The texts the window itself shows or tells a screen reader. The rest come from where they are made:
// the status-bar hints (src/ui/hints.cpp), a rate box's note on a refused paste (ratebox.cpp), the
// grid's spoken cells (flexgrid.cpp), and Calculate's messages and the rates line (the core). Read
// afresh each time, so that they are the catalogue's loaded by then.
struct Texts {
    QString caption = frmconvertDemo::tr("Travamint");
    QString list1 = frmconvertDemo::tr("Select Country to convert from:");
    QString list2 = frmconvertDemo::tr("Select Country to convert to:");
    QString usd = frmconvertDemo::tr("1 USD =");
    QString rateTip1 = frmconvertDemo::tr("Origin Country Exchange Rate versus 1 USD. Enter changes to Rate here.");
    QString rateTip2 =
        frmconvertDemo::tr("Destination Country Exchange Rate versus 1 USD. Enter changes to Rate here.");
    QString calculate = frmconvertDemo::tr("&Calculate");
    QString databank = frmconvertDemo::tr("Internet &Databank");
    QString todaysRates = frmconvertDemo::tr("Today's &Rates\u2026");
    QString convert = frmconvertDemo::tr("Con&vert\u2026");
    QString print = frmconvertDemo::tr("&Print");
    QString help = frmconvertDemo::tr("&Help");
    QString helpTopics = frmconvertDemo::tr("&Help Topics");
    QString about = frmconvertDemo::tr("&About Travamint");
    QString exit = frmconvertDemo::tr("E&xit");
    // The status bar's panels.
    QString num = frmconvertDemo::tr("NUM");
    QString numTip = frmconvertDemo::tr("Indicates if Num Lock key is on or off");
    QString numOn = frmconvertDemo::tr("Num Lock is on");
    QString numOff = frmconvertDemo::tr("Num Lock is off");
    QString dateName = frmconvertDemo::tr("Today's date");
    QString hintName = frmconvertDemo::tr("Hint");
    // Accessible names.
    QString countries = frmconvertDemo::tr("Countries");
    QString rates = frmconvertDemo::tr("Rates");
    QString origin = frmconvertDemo::tr("Country to convert from");
    QString destination = frmconvertDemo::tr("Country to convert to");
    QString codeFrom = frmconvertDemo::tr("Origin currency code");
    QString codeTo = frmconvertDemo::tr("Destination currency code");
    QString unitFrom = frmconvertDemo::tr("Origin currency units");
    QString unitTo = frmconvertDemo::tr("Destination currency units");
    QString rateFrom = frmconvertDemo::tr("Origin rate per 1 US dollar");
    QString rateTo = frmconvertDemo::tr("Destination rate per 1 US dollar");
    QString nameFrom = frmconvertDemo::tr("Origin currency name");
    QString nameTo = frmconvertDemo::tr("Destination currency name");
    QString table = frmconvertDemo::tr("Conversion table");
    QString statusBar = frmconvertDemo::tr("Status bar");
    // Told a screen reader once Calculate has filled the table: its first row, e.g. "1 AED = 38.94 ALL".
    QString filled = frmconvertDemo::tr("Table filled: %1 %2 = %3 %4");
    // Said once at start-up when the rates kept from the last run cannot be used.
    //: %1 says why, a sentence that names the file: "kept-rates.json is damaged."
    QString keptUnusable = frmconvertDemo::tr(
        "The rates kept from the last run could not be used: %1 The built-in rates of mid-2001 are in use.");
    // What a screen reader reads of a side's currency name where a note says what replaced the
    // currency.
    //: %1 is the currency's name, %2 the note, as "Germany has used the euro since 2002 (1 EUR = 1.95583 DEM)"
    QString nameWithNote = frmconvertDemo::tr("%1. %2");
    // Said once a change of the fee cannot be kept: the file and why.
    QString feeUnkept = frmconvertDemo::tr("The fee is in use, but could not be kept for the next start in %1:\n%2");
};

inline Texts texts()
{
    return {};
}

} // namespace travamint::app
