// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/decisions/chartnotice.h"

#include "core/calculate.h"
#include "core/rateformat.h"

#include <QCoreApplication>

namespace travamint {

namespace {

// Every notice, in one place. A rate the box holds is written as the card writes rates; a text that
// is no rate is shown as typed, isolated from the sentence around it.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChartNotice)

public:
    QString notCalculated = tr("This card shows the amounts only: the table has not been calculated yet. Close "
                               "this preview and choose Calculate to fill in the equivalents.");
    //: %1 is the rate the origin's box holds; %2 the rate the card was calculated with
    QString originDiffers = tr("The origin box holds %1; this card was calculated with %2. Close this preview "
                               "and choose Calculate to use %1.");
    //: %1 is the rate the destination's box holds; %2 the rate the card was calculated with
    QString destinationDiffers = tr("The destination box holds %1; this card was calculated with %2. Close this "
                                    "preview and choose Calculate to use %1.");
    //: %1 and %2 are the rates the origin's and the destination's boxes hold; %3 and %4 those the card
    //: was calculated with
    QString bothDiffer = tr("The origin box holds %1 and the destination box %2; this card was calculated with "
                            "%3 and %4. Close this preview and choose Calculate to use them.");
    //: %1 is what the origin's box holds, as typed; %2 the rate the card was calculated with
    QString originUnreadable = tr("The origin box holds %1, which is not a rate Calculate can use; this card was "
                                  "calculated with %2. Close this preview, correct the rate and choose Calculate.");
    //: %1 is what the destination's box holds, as typed; %2 the rate the card was calculated with
    QString destinationUnreadable =
        tr("The destination box holds %1, which is not a rate Calculate can use; this card was calculated with "
           "%2. Close this preview, correct the rate and choose Calculate.");
    //: %1 is the rate the card was calculated with
    QString originEmpty = tr("The origin box is empty; this card was calculated with %1. Close this preview, "
                             "type a rate and choose Calculate.");
    //: %1 is the rate the card was calculated with
    QString destinationEmpty = tr("The destination box is empty; this card was calculated with %1. Close this "
                                  "preview, type a rate and choose Calculate.");
};

struct Box {
    BoxState state = BoxState::Same;
    QString typed;
    QString rate;         // what it holds, as the card writes rates; empty when unreadable
    QString calculatedAs; // the rate the table used, as the card writes it
};

Box compare(const QString &typed, std::optional<double> calculated, const QLocale &locale)
{
    Box box;
    box.typed = typed;
    const std::optional<double> rate = usableRate(typed, locale);
    if (rate)
        box.rate = formatRate(*rate, locale);
    if (calculated)
        box.calculatedAs = formatRate(*calculated, locale);
    if (!rate)
        box.state = BoxState::Unreadable;
    else if (!calculated || *rate != *calculated)
        box.state = BoxState::Differs;
    return box;
}

QString unreadableText(const Box &box, const QString &unreadable, const QString &empty)
{
    if (box.typed.isEmpty())
        return empty.arg(box.calculatedAs);
    // Both parts in one arg() call, so a "%2" typed into the box stays as typed.
    return unreadable.arg(isolated(box.typed), box.calculatedAs);
}

} // namespace

ChartNotice chartNotice(const QString &originText, const QString &destinationText,
                        const std::optional<CalculatedRates> &calculated, const QLocale &locale)
{
    const auto used = [&](double CalculatedRates::*side) {
        return calculated ? std::optional<double>((*calculated).*side) : std::nullopt;
    };
    const Box origin = compare(originText, used(&CalculatedRates::origin), locale);
    const Box destination = compare(destinationText, used(&CalculatedRates::destination), locale);
    const Texts texts;

    ChartNotice notice;
    notice.origin = origin.state;
    notice.destination = destination.state;
    notice.calculated = calculated.has_value();
    // A box that cannot be read is the one to correct, the origin's first, as Calculate checks them;
    // once it holds a rate, the next Calculate uses both boxes anyway.
    if (!calculated)
        notice.text = texts.notCalculated;
    else if (origin.state == BoxState::Unreadable)
        notice.text = unreadableText(origin, texts.originUnreadable, texts.originEmpty);
    else if (destination.state == BoxState::Unreadable)
        notice.text = unreadableText(destination, texts.destinationUnreadable, texts.destinationEmpty);
    else if (origin.state == BoxState::Differs && destination.state == BoxState::Differs)
        notice.text =
            texts.bothDiffer.arg(origin.rate, destination.rate, origin.calculatedAs, destination.calculatedAs);
    else if (origin.state == BoxState::Differs)
        notice.text = texts.originDiffers.arg(origin.rate, origin.calculatedAs);
    else if (destination.state == BoxState::Differs)
        notice.text = texts.destinationDiffers.arg(destination.rate, destination.calculatedAs);
    return notice;
}

} // namespace travamint
