#pragma once

#include "ui/printchart.h"

#include <QString>

// One pair as a traveller would chart it: picked in the real main window, the rates typed in where
// given, Calculate chosen unless told otherwise.
struct PairRequest {
    QString origin; // left unpicked when empty
    QString destination;
    QString originRate;      // typed into the origin box when not empty
    QString destinationRate; // likewise for the destination box
    bool calculate = true;
};

// What Print would hand to the chart for the pair, under the default locale as it stands. On failure
// (a country not in the lists, a message from Calculate) the error says why.
travamint::ui::ChartData chartForPair(const PairRequest &request, QString *error);
