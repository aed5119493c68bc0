// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculate.h"
#include "core/fee.h"
#include "core/tiers.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <variant>

class QPageLayout;
class QPaintDevice;

// The wallet chart as values: where the card goes on a page, and what each panel shows where, in
// millimetres and points. Nothing here paints; ChartPainter walks the result onto any device.
namespace travamint::card {

// One side of the chart, as the main window knows it.
struct ChartSide {
    QString country;         // empty when the side has not been picked
    QString code;            // e.g. "AED"
    QString name;            // the currency's name, e.g. "UAE Dirhams"
    QString rateText;        // the rate as used, in the user's locale form, e.g. "3.6727"
    bool builtInRate = true; // false when the user typed it
    // Where a rate that is not typed came from, "ECB, 18 Dec 2026" (empty for the built-in one), and how
    // the country's currency changed since 2001, when it did: in the card's English, as
    // Wording::Card words them, whatever the window shows.
    QString rateSource;
    QString note;
};

// What the chart shows: the two sides, the date it was printed, the table's cells as shown and what
// Calculate read, from which both directions are charted.
struct ChartData {
    ChartSide origin;
    ChartSide destination;
    bool calculated = false; // the equivalents are filled
    QDate printed;
    std::array<std::array<QString, 4>, TableRows> cells; // row 0 is the header row
    CalcInput input; // of the last calculation, or the window as it stands when there was none
    QString notice;  // how the card differs from the rate boxes as they stand; shown by the preview, never printed
    Fee fee;         // charged on every equivalent and the direct rate; none leaves the card as the table has it
};

// An upright bank-card panel, in millimetres.
inline constexpr double ChartPanelWidth = 55.0;
inline constexpr double ChartPanelHeight = 85.0;

// One text on one line, placed: what a painter needs and what a check of the layout reads.
struct ChartText {
    QString text;
    QFont font; // the face, and the point size it is drawn at
    QColor colour;
    QPointF origin;     // mm from the panel's top-left: the text's left end, on its baseline
    double advance = 0; // mm, from the origin rightwards
    double ascent = 0;  // mm above the baseline, and below it, of the font
    double descent = 0;

    QRectF box() const { return QRectF(origin.x(), origin.y() - ascent, advance, ascent + descent); }
};

// A straight line: a rule, a cut mark, the fold.
struct ChartRule {
    QLineF line; // mm
    QColor colour;
    double width = 0; // mm
    Qt::PenStyle style = Qt::SolidLine;
};

// A filled rectangle without an outline: the shading of every other row.
struct ChartFill {
    QRectF rect; // mm
    QColor colour;
};

// One thing drawn on a panel, and what it is. A panel is the list of its parts in the order they are
// painted: the printer and the picture paint that list and nothing else, the picture takes its
// colours from it, and the tests read it. A new part is one more entry, printed, pictured and
// checked like the rest.
struct ChartPart {
    enum class Role {
        Codes,     // the two codes with the arrow between them, and the date
        Countries, // the countries picked, as the table's header row names them; one line or more
        Names,     // the currencies' names, one or two lines
        Rate,      // a rate as used with where it came from; the mark may stand on a line of its own
        Replaced,  // the currency a country uses today in place of the one of 2001
        Fee,       // the fee the figures allow for, where one is charged
        Direct,    // the direct rate, or why there are no equivalents
        Note,      // why there is no table, in its place
        Head,      // the code over a column of the table
        HeadRule,  // the rule under it
        Shading,   // behind every other row
        Figure,    // an amount or an equivalent
        Divider,   // between the two series
    };
    Role role;
    std::variant<ChartText, ChartRule, ChartFill> shape;
    int column = -1; // of the table, for a head, its rule and a figure: equivalents are in 1 and 3

    const ChartText *text() const { return std::get_if<ChartText>(&shape); }
    QColor colour() const;
    // A fill is a ground that texts and rules are drawn over; they are the inks.
    bool isGround() const { return std::holds_alternative<ChartFill>(shape); }
};

// One panel, in millimetres from its own top-left corner: the same for a printed card and any other
// picture of it.
struct PanelLayout {
    QRectF inner; // where texts go: the panel less its margins
    QList<ChartPart> parts;

    // The parts' texts in the order they are painted: all of them, or those in one role.
    QList<ChartText> texts() const;
    QList<ChartText> texts(ChartPart::Role role) const;
};

// The two panels: the front reads from the origin to the destination, the back the other way round.
// Measured with the fonts as the device will draw them (its resolution changes them a little); a
// device is only measured, never painted.
std::array<PanelLayout, 2> layoutPanels(const ChartData &data, const QPaintDevice &measure);

// Where the card lands on a page: two panels side by side, or one above the other when the page is
// too narrow for that, shrunk only when neither fits.
struct CardPlacement {
    QRectF onPaper;   // mm from the paper's top-left, as printed
    QPointF inDevice; // mm: where the card's corner lies in a painter's coordinates on the page
    bool stacked = false;
    double scale = 1.0; // of the whole card: panels and marks are laid out at full size

    // A panel's top-left, in millimetres on the full-size card; the front (0) comes first.
    QPointF panelOrigin(int panel) const;
};

CardPlacement placeCard(const QPageLayout &page);

// The card's thin outline, its cut marks outside the corners and its fold, in millimetres on the
// full-size card.
struct CardMarks {
    QRectF outline;
    QColor outlineColour;
    double outlineWidth = 0; // mm
    QList<ChartRule> rules;  // cut marks, the fold and its ticks
};

CardMarks cardMarks(bool stacked);

// The name a saved chart is suggested under, e.g. "Travamint AED-ALL 2026-12-18.pdf" for "pdf": the
// codes of the sides picked and the date printed, so that one card does not overwrite another. Without
// an extension, the name alone.
QString chartFileName(const ChartData &data, const QString &extension);

} // namespace travamint::card
