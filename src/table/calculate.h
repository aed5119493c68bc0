// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace travamint {

// What Calculate reads from the window.
struct CalcInput {
    QString originCountry;      // current text of List1 (empty when nothing is picked)
    QString destinationCountry; // current text of List2
    QString originRate;         // text of MaskEntry
    QString destinationRate;    // text of MaskEntry2
    QString rateFromDefault;
    QString rateToDefault;
};

enum class RateBox { None, Origin, Destination };
enum class FocusTarget { Unchanged, MaskEntry, MaskEntry2 };

// What the window must do. Applied in this order: message, restore, focus, cells.
struct CalcOutcome {
    QString message;                 // shown as plain text when not empty
    RateBox restore = RateBox::None; // the box that gets restoreText
    QString restoreText;
    FocusTarget focus = FocusTarget::Unchanged;
    bool selectFocusedText = false; // select the text of the focused rate box
    bool fill = false;              // write the four columns below into rows 1..20
    QStringList column0, column1, column2, column3;
    double originRate = 0; // the rates the equivalents were computed with, when fill
    double destinationRate = 0;
};

// The whole Calculate decision, free of widgets.
CalcOutcome decideCalculate(const CalcInput &input, const QLocale &locale = QLocale());

// The rate above which no currency comes; every rate up to it has a tier of amounts.
inline constexpr double MaxUsableRate = 1e12;

// Past this an equivalent can no longer be shown to the cent in a double, nor read on a chart.
inline constexpr double MaxEquivalent = 1e13;

// A finite rate above 0 and at most MaxUsableRate.
bool isUsableRate(double rate);

// The rate a box's text holds, as Calculate reads it: none for a text that is no number, is
// ambiguous or is no usable rate.
std::optional<double> usableRate(const QString &text, const QLocale &locale = QLocale());

// The typed text as typed, in order: inside a first-strong isolate, so that it cannot reorder the
// message around it, and with each direction mark, embedding, override or isolate in it shown as
// its code point ("<U+202E>"), so that none can reorder the typed text itself: "\u202E051" reads
// as typed, not as 150.
QString isolated(const QString &typed);

} // namespace travamint
