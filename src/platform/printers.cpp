// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printers.h"

namespace travamint::platform {

namespace {
std::function<std::optional<bool>()> &probe()
{
    static std::function<std::optional<bool>()> p;
    return p;
}
} // namespace

std::optional<bool> printerInstalled()
{
    if (probe())
        return probe()();
    // The print dialog always offers "Print to File (PDF)", so a traveller without a printer
    // can still save the chart and print it elsewhere.
    return true;
}

void setPrinterProbe(std::function<std::optional<bool>()> p)
{
    probe() = std::move(p);
}

} // namespace travamint::platform
