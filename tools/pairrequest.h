// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"

#include <QString>

namespace travamint::app {
class frmconvertDemo;
}

// One pair as a traveller would chart it: picked in the real main window, the rates typed in where
// given, Calculate chosen unless told otherwise.
struct PairRequest {
    QString origin; // left unpicked when empty
    QString destination;
    QString originRate;      // typed into the origin box when not empty
    QString destinationRate; // likewise for the destination box
    bool calculate = true;
};

// Picks the pair in a main window, types the rates and chooses Calculate, as the request says; false
// when a country is not in the lists.
bool requestPair(travamint::app::frmconvertDemo &window, const PairRequest &request);

// What Print would hand to the chart for the pair, under the default locale as it stands. On failure
// (a country not in the lists, a message from Calculate) the error says why.
travamint::card::ChartData chartForPair(const PairRequest &request, QString *error);
