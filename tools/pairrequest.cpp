// SPDX-License-Identifier: GPL-3.0-or-later
#include "pairrequest.h"

#include "app/frmconvertDemo.h"
#include "platform/messagebox.h"
#include "rates/todaysrates.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

using travamint::app::frmconvertDemo;

namespace {

// An empty country counts as success, while a missing list and an unknown name both come back as
// false. The match is exact, so "france" does not find "France".
bool pick(frmconvertDemo &window, const char *list, const QString &country)
{
    if (country.isEmpty())
        return true; // this side stays unpicked
    auto *l = window.findChild<QListWidget *>(QLatin1String(list));
    const QList<QListWidgetItem *> found = l ? l->findItems(country, Qt::MatchExactly) : QList<QListWidgetItem *>();
    if (found.isEmpty())
        return false;
    l->setCurrentItem(found.first());
    return true;
}

void type(frmconvertDemo &window, const char *box, const QString &rate)
{
    if (!rate.isEmpty())
        window.findChild<QLineEdit *>(QLatin1String(box))->setText(rate);
}

} // namespace

bool requestPair(frmconvertDemo &window, const PairRequest &request)
{
    if (!request.todaysRates.isEmpty()) {
        const travamint::rates::RatesRead read = travamint::rates::readRates(request.todaysRates);
        if (!read.rates)
            return false;
        window.useTodaysRates({*read.rates, request.todaysRates, QStringLiteral("rates"), {}});
    }
    if (!pick(window, "List1", request.origin) || !pick(window, "List2", request.destination))
        return false;
    type(window, "MaskEntry", request.originRate);
    type(window, "MaskEntry2", request.destinationRate);
    if (request.calculate)
        window.findChild<QAction *>(QStringLiteral("mnuCalculate"))->trigger();
    return true;
}

travamint::card::ChartData chartForPair(const PairRequest &request, QString *error)
{
    travamint::platform::recordMessages(true);
    // The result is dropped on purpose: messages left from an earlier call must not count against
    // this pair. This precedes the window, so anything recorded while it is built does count.
    travamint::platform::takeRecordedMessages();
    frmconvertDemo window;
    error->clear();
    if (!requestPair(window, request)) {
        *error = QStringLiteral("no such pair: %1 to %2").arg(request.origin, request.destination);
        return {};
    }
    const QStringList messages = travamint::platform::takeRecordedMessages();
    // A message does not stop the chart data from being returned, so callers must test the error,
    // not the data.
    if (!messages.isEmpty())
        *error = messages.join(u'\n');
    return window.chartData();
}
